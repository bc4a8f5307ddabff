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
        body = p.bodyHeight();
        footerTop = bodyTop + body;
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
// are kept on a strip where sheet k's body covers [k × body, (k + 1) × body);
// objects are emitted at their place across the band, the page's left
// margin is added once the page they land on is known.
class BodyFlow {
public:
    BodyFlow(const Sheet& sheet, const ExpressionContext& context) : sheet_(sheet), context_(context) {}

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

    // The sheets something was printed on, in order: a sheet that only a
    // stretch of the band with nothing in it crosses is no page of the report.
    std::vector<PreparedPage> takeSheets()
    {
        std::vector<PreparedPage> printed;
        for (PreparedPage& sheet : sheets_)
            if (hasContent(sheet))
                printed.push_back(std::move(sheet));
        return printed;
    }

private:
    int sheetOf(double position) const
    {
        return std::max(0, static_cast<int>(std::floor((position + epsilon) / sheet_.body)));
    }

    double sheetTop(double position) const { return sheetOf(position) * sheet_.body; }

    // One object of the band with its layout.
    struct Item {
        const ReportObject* object;
        std::unique_ptr<LaidOutObject> layout;
    };

    // Where an object ends up on the strip.
    struct Placement {
        double flowed = 0;        // the height it takes, page breaks inside it included
        double firstBlockTop = 0; // where its first and last blocks stand
        double lastBlockTop = 0;
        double printedBottom = 0; // where what it prints ends
    };

    // How far down the objects placed so far reach on the strip.
    struct Above {
        double printed; // what they print
        double boxes;   // their boxes, empty space included

        Above with(const LaidOutObject& object, double top, const Placement& placed) const
        {
            const bool prints = !object.blocks.empty() || object.boxPrints;
            return {prints ? std::max(printed, placed.printedBottom) : printed,
                    std::max(boxes, top + placed.flowed)};
        }
    };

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
        std::vector<Item> items;
        for (const ReportObject* object : order)
            if (auto laidOut = layoutObject(*object, options, context_))
                items.push_back({object, std::move(laidOut)});

        double end = start + band.height;
        Above above{start, start};
        for (std::size_t i = 0; i < items.size(); ++i) {
            const ReportObject& object = *items[i].object;
            const LaidOutObject& laidOut = *items[i].layout;
            double top = start + object.top + shiftAt(object.top);
            if (object.startsSheet)
                top = moveTo(object, top, sheetOpening(start + object.top, above.printed));
            if (object.keepWithNext && i + 1 < items.size())
                top = moveTo(object, top, top + headingMove(items[i], top, items[i + 1], start, above));
            top = moveTo(object, top, top - pullUp(laidOut, top, above));
            const Placement placed = place(laidOut, top, true);
            if (placed.flowed - laidOut.designHeight > epsilon)
                shifts_.push_back({object.top + laidOut.designHeight, placed.flowed - laidOut.designHeight});
            end = std::max(end, top + placed.flowed);
            above = above.with(laidOut, top, placed);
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

    // Moves the object from top to wanted, and everything below it with it.
    double moveTo(const ReportObject& object, double top, double wanted)
    {
        if (std::abs(wanted - top) > epsilon)
            shifts_.push_back({object.top, wanted - top});
        return wanted;
    }

    // The top of an object that opens a sheet: its offset within its share
    // of the strip, on the first sheet below what the objects above print.
    double sheetOpening(double designTop, double printed) const
    {
        const double share = std::floor((designTop + epsilon) / sheet_.body) * sheet_.body;
        const double free = std::ceil((printed - epsilon) / sheet_.body) * sheet_.body;
        return std::max(share, free) + designTop - share;
    }

    // How far the object standing at top moves up so that its leading blocks
    // (its first one and those it heads), which would cross the end of their
    // sheet, fit on it; 0 when they fit already or there is no room.
    double pullUp(const LaidOutObject& object, double top, const Above& above) const
    {
        if (object.blocks.empty())
            return 0;
        const Block& last = object.blocks[std::min(object.headingBlocks, object.blocks.size() - 1)];
        return upIntoEmptySpace(top, top + object.blocks.front().top, top + last.top + last.height, above);
    }

    // How far what stands from top (its first block from firstBlock) to
    // bottom moves up so as to end on the sheet it starts on rather than move
    // to the next one: as far as it needs, into the empty space above it.
    // On a sheet with nothing printed yet that is all the space up to the
    // sheet's top, so no sheet is left holding nothing; below what is printed
    // it is the empty rest of the boxes above, which gives way here as it
    // does to a page break inside its own object, while the distance between
    // the objects stays.
    double upIntoEmptySpace(double top, double firstBlock, double bottom, const Above& above) const
    {
        const double sheetStart = sheetTop(firstBlock);
        const double overflow = bottom - (sheetStart + sheet_.body);
        const bool sheetEmpty = above.printed <= sheetStart + epsilon;
        const double room = sheetEmpty ? firstBlock - sheetStart : std::min(top, above.boxes) - above.printed;
        return overflow > epsilon && overflow <= room + epsilon ? overflow : 0.0;
    }

    // How far a heading standing at top must move so that the first block of
    // the object after it shares its sheet: up into the empty space above the
    // heading when that makes room, else down to the top of the block's
    // sheet; nowhere when they share one already or the heading already
    // opens its sheet.
    double headingMove(const Item& heading, double top, const Item& next, double start, const Above& above)
    {
        const LaidOutObject& own = *heading.layout;
        const LaidOutObject& following = *next.layout;
        if (own.blocks.empty() || following.blocks.empty())
            return 0;
        const Placement placed = place(own, top, false);
        double nextTop = start + next.object->top + shiftAt(next.object->top);
        if (next.object->top + epsilon >= heading.object->top + own.designHeight)
            nextTop += std::max(placed.flowed - own.designHeight, 0.0);
        nextTop -= pullUp(following, nextTop, above.with(own, top, placed));
        const int nextSheet = sheetOf(place(following, nextTop, false).firstBlockTop);
        const int headingSheet = sheetOf(placed.lastBlockTop);
        if (nextSheet <= headingSheet)
            return 0;
        const Block& first = following.blocks.front();
        const double together = nextTop + first.top + first.height;
        if (const double up = upIntoEmptySpace(top, top + own.blocks.front().top, together, above); up > 0)
            return -up;
        const bool opensSheet = top <= sheetTop(top) + epsilon;
        return opensSheet ? 0 : nextSheet * sheet_.body - top;
    }

    // Places the object with its top at top on the strip, moving every block
    // that would be cut to the next sheet (headed there by the object's
    // repeated blocks); emits it unless only asked where it would go. The
    // height it takes grows only by what its empty space below the content
    // cannot take.
    Placement place(const LaidOutObject& object, double top, bool emit)
    {
        Placement placement;
        double offset = 0;
        double from = 0;
        for (std::size_t i = 0; i < object.blocks.size(); ++i) {
            const Block& block = object.blocks[i];
            const double blockTop = top + offset + block.top;
            const int k = sheetOf(blockTop);
            const double sheetEnd = (k + 1) * sheet_.body;
            const bool atSheetTop = blockTop <= k * sheet_.body + epsilon;
            if (blockTop + block.height > sheetEnd + epsilon && !atSheetTop) {
                if (i <= object.headingBlocks) {
                    // Nothing shown yet, or only what heads the rest: the whole object moves.
                    offset += sheetEnd - (top + offset);
                    placement.firstBlockTop = top + offset + object.blocks.front().top;
                } else {
                    if (emit)
                        emitSegment(object, top + offset, from, block.top);
                    offset += sheetEnd - blockTop;
                    const double heading =
                        object.repeatedBlocks > 0 ? object.blocks[object.repeatedBlocks].top : 0.0;
                    if (emit && heading > 0)
                        emitSegment(object, sheetEnd, 0, heading);
                    offset += heading;
                    from = block.top;
                }
            }
            if (i == 0)
                placement.firstBlockTop = top + offset + block.top;
            placement.lastBlockTop = top + offset + block.top;
        }
        placement.flowed = std::max(object.height, object.contentBottom + offset);
        placement.printedBottom = top + (object.boxPrints ? placement.flowed : offset + object.contentBottom);
        if (emit)
            emitSegment(object, top + offset, from, placement.flowed - offset);
        return placement;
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
                const QPointF origin(object.left, sheet_.bodyTop + top - k * sheet_.body);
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
        BodyFlow flow(sheets.back(), context);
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
            page.translate(QPointF(left, 0));
            emitBand(sheet.page.pageHeader(), sheet.headerTop, left, width, context, page);
            emitBand(sheet.page.pageFooter(), sheet.footerTop, left, width, context, page);
        }
    }
    report.unresolved.removeDuplicates();
    return report;
}

} // namespace platform::report
