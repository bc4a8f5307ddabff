#pragma once
// Puts the laid-out objects into the report's master-data band "MasterData1"
// with the styles of the report: titles, project data, section texts whose
// placeholders "<name>" show report variables, drawings, methodology pages
// and the table of calculation points.

#include "report/ukladraportu.h"

#include <vector>

namespace platform::report {
class Report;
}

namespace report {

// The band is looked up at the first object, so a report without sections
// needs none. A missing band, a band of another kind or a picture that cannot
// be read raises platform::Error; the objects added before it stay.
void WstawObiekty(platform::report::Report& report, const std::vector<ObiektRaportu>& obiekty);

} // namespace report
