#pragma once
// One band object measured and ready to be placed: its final horizontal
// position, its stretched height, the blocks that must not be cut by a page
// end (lines of text, table rows, a whole picture) and a way to emit any
// vertical slice of it onto a page.

#include "platform/report/expressions.h"
#include "platform/report/objects.h"
#include "platform/report/prepared.h"

#include <memory>
#include <optional>
#include <vector>

namespace platform::report {

struct Block {
    double top; // from the object's top
    double height;
    // It shows something (an empty line of text does not).
    bool prints = true;
    // It heads what follows (a text's first line, a line in capitals, a
    // table's title row): it never ends a sheet without the next block that
    // prints.
    bool keepWithNext = false;
};

class LaidOutObject {
public:
    virtual ~LaidOutObject() = default;

    double left = 0; // from the band's left edge
    double width = 0;
    double height = 0;       // after stretching
    double designHeight = 0; // as the object was given
    // Where what it prints ends: below it the object is empty space, which
    // takes up what a page break inside the object or a push from above adds
    // before anything below it is pushed.
    double contentBottom = 0;
    std::vector<Block> blocks;
    // How many leading blocks head the object again on every sheet it
    // continues on (a table's title row).
    std::size_t repeatedBlocks = 0;
    // Its whole box prints (a frame or a fill), not only its blocks.
    bool boxPrints = false;

    // The first block from that one on that prints.
    std::optional<std::size_t> nextPrinting(std::size_t from) const;
    // Its first printing block with the blocks that one heads, from the
    // object's top: what must begin on one sheet.
    struct Lead {
        double top;
        double bottom;
    };
    std::optional<Lead> lead() const;

    // Emits the slice [from, to) of the object (object coordinates) with the
    // object's top-left corner at origin (page coordinates). A picture or a
    // line is emitted whole with the slice that holds its top.
    virtual void emit(PreparedPage& page, QPointF origin, double from, double to) const = 0;
};

struct LayoutOptions {
    double bandWidth = 0;
    // Texts and table rows grow to hold their text (the body); header and
    // footer objects keep their size.
    bool stretch = false;
    // A picture taller than this is scaled down to it, so it never needs a cut.
    double maxHeight = 0;
};

// nullptr for an object that shows nothing (an invisible one).
std::unique_ptr<LaidOutObject> layoutObject(const ReportObject& object, const LayoutOptions& options,
                                            const ExpressionContext& context);

} // namespace platform::report
