#pragma once
// Preparation of a report: every visible report page prints its page header,
// its master-data bands flowed over as many sheets as they need, and its page
// footer; page counters are evaluated once the number of sheets is known.
//
// Flowing the body: objects are taken in order of their Top. Text and table
// rows grow to hold their text; whatever grows pushes the objects below it
// down by as much. A block that must not be cut (a line of text, a table row,
// a picture, a line) and would cross the end of a sheet first takes the room
// it lacks from the empty space above it: the empty rest of the boxes above,
// or the whole empty top of a sheet on which nothing is printed yet. Only
// when that is not enough does it move to the top of the next sheet, and
// everything below moves with it, unless the object's own empty space below
// its text takes up the move. What heads an object (a text's first line, a
// table's title row) never ends a sheet without what follows it, and a
// table continued on the next sheet may head the rest with its title row
// again. A heading kept with the next object goes to that object's sheet
// when its first block would start there, or both take the empty top of the
// heading's sheet; an object that opens a sheet stands at its offset within
// its share of the band on the first sheet below what the objects above
// print. A picture taller than a sheet's body is scaled down to fit. A sheet
// on which nothing of the body is printed is no page of the report.

#include "platform/report/prepared.h"

#include <memory>
#include <vector>

namespace platform::report {

class Page;
class Variables;

// Raises platform::Error when a page leaves no room for its body.
PreparedReport prepareReport(const std::vector<std::unique_ptr<Page>>& pages, const Variables& variables);

} // namespace platform::report
