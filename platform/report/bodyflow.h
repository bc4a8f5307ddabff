#pragma once
// Flowing the master-data bands of one report page over its sheets.
//
// Objects are taken in order of their Top; texts and table rows grow to hold
// their text. An object stands where its band puts it unless something forces
// it down: what stands above it in its column and ends lower than it was
// given (a text that grew, an object moved on to the next sheet) pushes it by
// as much, so that it keeps its distance from what is above it. The empty
// space of a box below its content takes up a push, or a page break inside
// the box, before anything below the box moves (a heading's box moves whole:
// the distance to what it heads is part of its look; a picture scaled down to
// a sheet ends where it is drawn). Where what stands above ends before the
// object's sheet begins, the sheet's top parts them and the object keeps its
// own place.
//
// A block that must not be cut (a line of text, a table row, a picture, a
// line) and would cross the end of a sheet first takes the room it lacks from
// the empty space above it: the empty rest of the boxes above, or the whole
// empty top of a sheet on which nothing is printed yet. Only when that is not
// enough does it move to the next sheet: with the rest of its text or table,
// or with its whole object when it is the object's first; a heading keeps
// there the space it had above it, as a section title stands below the top
// of the page it opens.
//
// What heads (a text's first line, a line in capitals, a table's title row)
// never ends a sheet without the next block that prints; a text continued on
// a sheet starts with its first printed line at the sheet's top, a table with
// its title row again. A heading shares its sheet with the first block of the
// object below it. An object that opens a sheet stands at its offset within
// its share of the band on the first sheet below what the objects above
// print, and everything below it moves with it. A picture taller than a
// sheet's body is scaled down to fit.

#include "platform/report/expressions.h"
#include "platform/report/prepared.h"

#include <QSizeF>

#include <vector>

namespace platform::report {

class Page;

struct SheetBody {
    QSizeF paper;
    double top = 0;    // where the body begins on the paper
    double height = 0; // the body's height on one sheet
};

// The sheets on which something of the body prints, in order, with the objects
// at their place across the band (the page's left margin not yet added).
std::vector<PreparedPage> flowBody(const Page& page, const SheetBody& body, const ExpressionContext& context);

} // namespace platform::report
