/*
 * Prints the pages of a prepared report that fall in the printer's chosen range, each one scaled
 * uniformly to fit the paper.
 */
#include "platform/report/printing.h"

#include "platform/errors.h"
#include "platform/report/render.h"

#include <QPainter>
#include <QPrinter>

#include <algorithm>

namespace platform::report {

void printReport(const PreparedReport& report, QPrinter& printer)
{
    if (report.pages.empty())
        throw Error(QStringLiteral("Raport nie ma żadnej strony do wydrukowania"));
    const int count = report.pageCount();
    // A range of 0 means all pages, and the bounds are kept inside the report. With 5 pages, from
    // 7 gives first = 5; from 4 to 3 gives clamp(3, 4, 5) = 4, so only page 4 prints.
    const int first = printer.fromPage() > 0 ? std::min(printer.fromPage(), count) : 1;
    const int last = printer.toPage() > 0 ? std::clamp(printer.toPage(), first, count) : count;
    // In full-page mode painting starts at the paper's corner, which is the same origin the
    // prepared pages use.
    printer.setFullPage(true);
    QPainter painter;
    if (!painter.begin(&printer))
        throw Error(QStringLiteral("Nie można rozpocząć drukowania"));
    for (int number = first; number <= last; ++number) {
        // A new page is started only between pages; otherwise the first sheet would come out
        // blank.
        if (number > first)
            printer.newPage();
        // The paper size is read again for every page, after newPage.
        const QRectF paper = printer.paperRect(QPrinter::DevicePixel);
        renderPage(report.pages[static_cast<std::size_t>(number - 1)], painter,
                   QRectF(QPointF(0, 0), paper.size()));
    }
    painter.end();
}

} // namespace platform::report
