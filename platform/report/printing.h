#pragma once
// Printing of a prepared report on a QPrinter: each report page is scaled to
// the printer's paper; the printer's page range (fromPage/toPage, 1-based,
// 0 for all) chooses the pages.

#include "platform/report/prepared.h"

class QPrinter;

namespace platform::report {

// Raises platform::Error with a Polish message when printing cannot start.
void printReport(const PreparedReport& report, QPrinter& printer);

} // namespace platform::report
