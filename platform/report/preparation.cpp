#include "platform/report/preparation.h"

#include "platform/errors.h"
#include "platform/report/objectlayout.h"
#include "platform/report/page.h"
#include "platform/report/variables.h"

#include <algorithm>
#include <cmath>

namespace platform::report {

namespace {

constexpr double epsilon = 1e-6;
// A page whose body would be shorter than this is a broken template.
constexpr double minimumBody = 10.0;

double bandHeight(const Band* band)
{
    return band && band->visible ? band->height : 0.0;
}

bool hasContent(const PreparedPage& page)
{
    return !page.texts.empty() || !page.images.empty() || !page.lines.empty();
}

void append(PreparedPage& to, PreparedPage&& from)
{
    std::move(from.texts.begin(), from.texts.end(), std::back_inserter(to.texts));
    std::move(from.images.begin(), from.images.end(), std::back_inserter(to.images));
    std::move(from.lines.begin(), from.lines.end(), std::back_inserter(to.lines));
}

// The geometry of the sheets one report page prints on.
struct Sheet {
    const Page& page;
    QSizeF paper;
    double headerTop = 0;
    double bodyTop = 0;
    double footerTop = 0;
    double body = 0; // height of the body on one sheet

    explicit Sheet(const Page& p) : page(p), paper(p.paperWidth * unitsPerMm, p.paperHeight * unitsPerMm)
    {
        headerTop = p.topMargin * unitsPerMm;
        bodyTop = headerTop + bandHeight(p.pageHeader());
        footerTop = paper.height() - p.bottomMargin * unitsPerMm - bandHeight(p.pageFooter());
        body = footerTop - bodyTop;
        if (body < minimumBody)
            throw Error(
                QStringLiteral("Na stronie „%1” szablonu raportu nie ma miejsca na treść").arg(p.name()));
    }

    double left(int pageNumber) const
    {
        const bool swapped = page.mirrorMargins && pageNumber % 2 == 0;
        return (swapped ? page.rightMargin : page.leftMargin) * unitsPerMm;
    }
};

// Flows the master-data bands of one report page over its sheets. Positions
// are kept on a strip where sheet k's body covers [k × body, (k + 1) × body).
class BodyFlow {
public:
    BodyFlow(const Sheet& sheet, int firstPageNumber, const ExpressionContext& context)
        : sheet_(sheet), firstPageNumber_(firstPageNumber), context_(context)
    {
    }

    void flowBands()
    {
        double start = 0;
        bool first = true;
        for (const auto& band : sheet_.page.bands()) {
            if (band->kind() != BandKind::MasterData || !band->visible)
                continue;
            if (band->startNewPage && !first)
                start = (std::floor((start - epsilon) / sheet_.body) + 1) * sheet_.body;
            start = flowBand(*band, start);
            first = false;
        }
    }

    std::vector<PreparedPage> takeSheets() { return std::move(sheets_); }

private:
    int sheetOf(double position) const
    {
        return std::max(0, static_cast<int>(std::floor((position + epsilon) / sheet_.body)));
    }

    // Returns where the band ends on the strip.
    double flowBand(const Band& band, double start)
    {
        std::vector<const ReportObject*> order;
        for (const auto& object : band.objects())
            order.push_back(object.get());
        std::stable_sort(order.begin(), order.end(),
                         [](const ReportObject* a, const ReportObject* b) { return a->top < b->top; });

        shifts_.clear();
        const LayoutOptions options{sheet_.page.bandWidth(), band.stretched, sheet_.body};
        double end = start + band.height + shiftAt(band.height);
        for (const ReportObject* object : order) {
            const auto laidOut = layoutObject(*object, options, context_);
            if (!laidOut)
                continue;
            const double top = start + object->top + shiftAt(object->top);
            const double flowed = place(*laidOut, top);
            if (flowed - laidOut->designHeight > epsilon)
                shifts_.push_back({object->top + laidOut->designHeight, flowed - laidOut->designHeight});
            end = std::max(end, top + flowed);
        }
        return end;
    }

    double shiftAt(double designTop) const
    {
        double sum = 0;
        for (const auto& [at, amount] : shifts_)
            if (at <= designTop + epsilon)
                sum += amount;
        return sum;
    }

    // Places the object with its top at top on the strip, moving every block
    // that would be cut to the next sheet; returns the height it then takes,
    // which grows only by what its empty space below the content cannot take.
    double place(const LaidOutObject& object, double top)
    {
        double offset = 0;
        double from = 0;
        for (const Block& block : object.blocks) {
            const double blockTop = top + offset + block.top;
            const int k = sheetOf(blockTop);
            const double sheetEnd = (k + 1) * sheet_.body;
            const bool atSheetTop = blockTop <= k * sheet_.body + epsilon;
            if (blockTop + block.height <= sheetEnd + epsilon || atSheetTop)
                continue;
            if (&block == &object.blocks.front()) {
                offset += sheetEnd - (top + offset); // nothing shown yet: the whole object moves
                continue;
            }
            emitSegment(object, top + offset, from, block.top);
            offset += sheetEnd - blockTop;
            from = block.top;
        }
        const double flowed = std::max(object.height, object.contentBottom + offset);
        emitSegment(object, top + offset, from, flowed - offset);
        return flowed;
    }

    // Emits [from, to) of the object, whose top stands at top on the strip,
    // cut at the sheet ends it crosses.
    void emitSegment(const LaidOutObject& object, double top, double from, double to)
    {
        double a = from;
        do {
            const int k = sheetOf(top + a);
            const double b = std::min(to, (k + 1) * sheet_.body - top);
            if (b - a > epsilon || to - from <= epsilon) {
                const QPointF origin(sheet_.left(firstPageNumber_ + k) + object.left,
                                     sheet_.bodyTop + top - k * sheet_.body);
                PreparedPage part;
                object.emit(part, origin, a, b);
                if (hasContent(part))
                    append(sheet(k), std::move(part));
            }
            a = std::max(b, a + epsilon);
        } while (a < to - epsilon);
    }

    PreparedPage& sheet(int k)
    {
        while (static_cast<int>(sheets_.size()) <= k)
            sheets_.push_back(PreparedPage{sheet_.paper, {}, {}, {}});
        return sheets_[static_cast<std::size_t>(k)];
    }

    const Sheet& sheet_;
    int firstPageNumber_;
    const ExpressionContext& context_;
    std::vector<std::pair<double, double>> shifts_; // (design y, amount) of the band being flowed
    std::vector<PreparedPage> sheets_;
};

// Header and footer objects are laid out per sheet, at their own size.
void emitBand(const Band* band, double top, double left, double width, const ExpressionContext& context,
              PreparedPage& page)
{
    if (!band || !band->visible)
        return;
    const LayoutOptions options{width, false, 0};
    for (const auto& object : band->objects())
        if (const auto laidOut = layoutObject(*object, options, context))
            laidOut->emit(page, QPointF(left + laidOut->left, top + object->top), 0, laidOut->height);
}

} // namespace

PreparedReport prepareReport(const std::vector<std::unique_ptr<Page>>& pages, const Variables& variables)
{
    PreparedReport report;
    std::vector<Sheet> sheets; // one per printed report page
    std::vector<int> firstOf;  // index of its first prepared page
    for (const auto& page : pages) {
        if (page->isDataPage() || !page->visible)
            continue;
        sheets.emplace_back(*page);
        firstOf.push_back(report.pageCount());
        const ExpressionContext context{variables, 0, 0, &report.unresolved};
        BodyFlow flow(sheets.back(), report.pageCount() + 1, context);
        flow.flowBands();
        std::vector<PreparedPage> body = flow.takeSheets();
        if (body.empty())
            body.push_back(PreparedPage{sheets.back().paper, {}, {}, {}});
        std::move(body.begin(), body.end(), std::back_inserter(report.pages));
    }

    const int total = report.pageCount();
    for (std::size_t s = 0; s < sheets.size(); ++s) {
        const int last = s + 1 < sheets.size() ? firstOf[s + 1] : total;
        for (int index = firstOf[s]; index < last; ++index) {
            const Sheet& sheet = sheets[s];
            const ExpressionContext context{variables, index + 1, total, &report.unresolved};
            PreparedPage& page = report.pages[static_cast<std::size_t>(index)];
            const double left = sheet.left(index + 1);
            const double width = sheet.page.bandWidth();
            emitBand(sheet.page.pageHeader(), sheet.headerTop, left, width, context, page);
            emitBand(sheet.page.pageFooter(), sheet.footerTop, left, width, context, page);
        }
    }
    report.unresolved.removeDuplicates();
    return report;
}

} // namespace platform::report
