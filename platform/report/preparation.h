#pragma once
// Preparation of a report: every visible report page prints its page header,
// its master-data bands flowed over as many sheets as they need, and its page
// footer; page counters are evaluated once the number of sheets is known.
// How the body flows over the sheets: bodyflow.h.

#include "platform/report/prepared.h"

#include <memory>
#include <vector>

namespace platform::report {

class Page;
class Variables;

// Raises platform::Error when a page leaves no room for its body.
PreparedReport prepareReport(const std::vector<std::unique_ptr<Page>>& pages, const Variables& variables);

} // namespace platform::report
