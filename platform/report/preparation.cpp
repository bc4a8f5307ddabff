/*
 * Turns the report's pages into prepared pages in two passes. The first pass skips data pages and
 * hidden pages. For each remaining page it builds a Sheet, lets flowBody spread the body over as
 * many prepared pages as it needs, and records where that page's run begins. Only after this pass
 * is the total page count known. The second pass then shifts each prepared page to its left margin
 * and lays out the page header and footer, with the page number and total in the expression
 * context; unresolved expressions from both passes share one list.
 */
#include "platform/report/preparation.h"

#include "platform/errors.h"
#include "platform/report/bodyflow.h"
#include "platform/report/objectlayout.h"
#include "platform/report/page.h"
#include "platform/report/variables.h"

namespace platform::report {

namespace {

// A page whose body would be shorter than this is a broken template.
constexpr double minimumBody = 10.0;

// An absent or hidden band takes no height, so the body starts right at the top margin.
double bandHeight(const Band* band)
{
    return band && band->visible ? band->height : 0.0;
}

// The geometry of the sheets one report page prints on.
struct Sheet {
    const Page& page;
    QSizeF paper;
    double headerTop = 0;
    double bodyTop = 0;
    double footerTop = 0;
    double body = 0; // height of the body on one sheet

    // Vertical layout of one sheet: header at the top margin, body directly under the header,
    // footer directly under the body. For example, a 10 mm top margin and a 20-unit header give
    // headerTop 37.7953 and bodyTop 57.7953.
    explicit Sheet(const Page& p) : page(p), paper(p.paperWidth * unitsPerMm, p.paperHeight * unitsPerMm)
    {
        headerTop = p.topMargin * unitsPerMm;
        bodyTop = headerTop + bandHeight(p.pageHeader());
        body = p.bodyHeight();
        footerTop = bodyTop + body;
        // The check runs after every field is set, and the page's name goes into the message.
        if (body < minimumBody)
            throw Error(
                QStringLiteral("Na stronie „%1” szablonu raportu nie ma miejsca na treść").arg(p.name()));
    }

    double left(int pageNumber) const
    {
        // Page numbers are 1-based across the whole prepared report, so with mirrored margins page
        // 2 uses the right margin as its left edge and page 3 uses the left margin again.
        const bool swapped = page.mirrorMargins && pageNumber % 2 == 0;
        return (swapped ? page.rightMargin : page.leftMargin) * unitsPerMm;
    }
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
    // sheets and firstOf are parallel: entry s of each describes the same report page.
    std::vector<Sheet> sheets; // one per printed report page
    std::vector<int> firstOf;  // index of its first prepared page
    for (const auto& page : pages) {
        if (page->isDataPage() || !page->visible)
            continue;
        sheets.emplace_back(*page);
        firstOf.push_back(report.pageCount());
        const Sheet& sheet = sheets.back();
        // Page number and total are 0 here, because the sheet count is not known until every body
        // has flowed.
        const ExpressionContext context{variables, 0, 0, &report.unresolved};
        std::vector<PreparedPage> body = flowBody(*page, {sheet.paper, sheet.bodyTop, sheet.body}, context);
        // A page whose body yields no sheet still gets one blank sheet of its paper size, so its
        // header and footer are printed.
        if (body.empty())
            body.push_back(PreparedPage{sheets.back().paper, {}, {}, {}});
        std::move(body.begin(), body.end(), std::back_inserter(report.pages));
    }

    const int total = report.pageCount();
    for (std::size_t s = 0; s < sheets.size(); ++s) {
        // A page's run ends where the next page's run begins, and the last run ends at the total.
        // For example, firstOf {0, 3} with total 5 gives sheets 0–2 and 3–4.
        const int last = s + 1 < sheets.size() ? firstOf[s + 1] : total;
        for (int index = firstOf[s]; index < last; ++index) {
            const Sheet& sheet = sheets[s];
            const ExpressionContext context{variables, index + 1, total, &report.unresolved};
            PreparedPage& page = report.pages[static_cast<std::size_t>(index)];
            const double left = sheet.left(index + 1);
            const double width = sheet.page.bandWidth();
            // The body came from flowBody without a left offset, so it is moved here. The header
            // and footer are emitted afterwards with an explicit left, so they are not shifted
            // twice.
            page.translate(QPointF(left, 0));
            emitBand(sheet.page.pageHeader(), sheet.headerTop, left, width, context, page);
            emitBand(sheet.page.pageFooter(), sheet.footerTop, left, width, context, page);
        }
    }
    // Header and footer expressions are evaluated once per sheet, so the same unresolved name can
    // be added many times.
    report.unresolved.removeDuplicates();
    return report;
}

} // namespace platform::report
