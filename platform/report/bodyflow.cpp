#include "platform/report/bodyflow.h"

#include "platform/report/objectlayout.h"
#include "platform/report/page.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

namespace platform::report {

namespace {

constexpr double epsilon = 1e-6;
constexpr double nowhere = -std::numeric_limits<double>::infinity();

using Lead = LaidOutObject::Lead;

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

// Positions are kept on a strip where sheet k's body covers [k × height,
// (k + 1) × height); objects are emitted at their place across the band.
class BodyFlow {
public:
    BodyFlow(const SheetBody& sheet, const ExpressionContext& context) : sheet_(sheet), context_(context) {}

    void flowBands(const Page& page)
    {
        double start = 0;
        bool first = true;
        for (const auto& band : page.bands()) {
            if (band->kind() != BandKind::MasterData || !band->visible)
                continue;
            if (band->startNewPage && !first)
                start = (std::floor((start - epsilon) / sheet_.height) + 1) * sheet_.height;
            start = flowBand(*band, start, page.bandWidth());
            first = false;
        }
    }

    // A sheet that only a stretch of the band with nothing in it crosses is
    // no page of the report.
    std::vector<PreparedPage> takeSheets()
    {
        std::vector<PreparedPage> printed;
        for (PreparedPage& sheet : sheets_)
            if (hasContent(sheet))
                printed.push_back(std::move(sheet));
        return printed;
    }

private:
    struct Item {
        const ReportObject* object;
        std::unique_ptr<LaidOutObject> layout;
    };

    // An object as it was placed.
    struct Placed {
        double designTop, designBottom; // where its band put it
        double left, right;
        double end;     // where its box ends: no lower than it was given while its content fits
        double printed; // where what it prints ends; nowhere when it prints nothing
    };

    // The objects placed above one in its column, taken together.
    struct Above {
        bool any = false;
        double designBottom = nowhere;
        double end = nowhere;
        double printed = nowhere;
    };

    // Where an object goes: pushed by what is above it, and moved by itself.
    struct Position {
        double top = 0;
        double push = 0; // by the objects above; the object's empty space takes it up
        double own = 0;  // opening a sheet, on to the next sheet, up into empty space; the box moves
    };

    // Where the blocks of an object standing at a given top land.
    struct Placement {
        double offset = 0;                               // what the page breaks inside it add
        double flowed = 0;                               // its height, the page breaks inside it included
        double contentEnd = 0;                           // where what it prints ends
        std::optional<double> firstPrinted, lastPrinted; // tops of its first and last printing blocks
    };

    // Where the band put the object, below what opened a sheet above it.
    double givenTop(const Item& item) const { return start_ + opened_ + item.object->top; }

    int sheetOf(double position) const
    {
        return std::max(0, static_cast<int>(std::floor((position + epsilon) / sheet_.height)));
    }

    double sheetTop(double position) const { return sheetOf(position) * sheet_.height; }

    // Returns where the band ends on the strip.
    double flowBand(const Band& band, double start, double bandWidth)
    {
        std::vector<const ReportObject*> order;
        for (const auto& object : band.objects())
            order.push_back(object.get());
        std::stable_sort(order.begin(), order.end(),
                         [](const ReportObject* a, const ReportObject* b) { return a->top < b->top; });
        const LayoutOptions options{bandWidth, band.stretched, sheet_.height};
        std::vector<Item> items;
        for (const ReportObject* object : order)
            if (auto laidOut = layoutObject(*object, options, context_))
                items.push_back({object, std::move(laidOut)});

        start_ = start;
        opened_ = 0;
        placed_.clear();
        double end = start + band.height;
        for (std::size_t i = 0; i < items.size(); ++i) {
            Position position = fitted(items[i], standing(items[i]));
            if (items[i].object->keepWithNext && i + 1 < items.size())
                position = withNext(items[i], position, items[i + 1]);
            if (items[i].object->startsSheet) {
                // Everything below moves with it, as if the band put it there.
                opened_ += position.own;
                position.own = 0;
            }
            const Placement placement = place(*items[i].layout, position.top, true);
            placed_.push_back(record(items[i], position, placement));
            printed_ = std::max(printed_, placed_.back().printed);
            end = std::max(end, placed_.back().end);
        }
        return end;
    }

    static bool shareColumn(const Placed& placed, const LaidOutObject& object)
    {
        const double left = std::max(placed.left, object.left);
        const double right = std::min(placed.right, object.left + object.width);
        const bool line = placed.right - placed.left <= epsilon || object.width <= epsilon;
        return line ? left <= right + epsilon : left < right - epsilon;
    }

    // The objects that begin above this one in its column.
    Above above(const Item& item) const
    {
        const double top = givenTop(item);
        Above a;
        for (const Placed& placed : placed_) {
            if (placed.designTop >= top - epsilon || !shareColumn(placed, *item.layout))
                continue;
            a.any = true;
            a.designBottom = std::max(a.designBottom, placed.designBottom);
            a.end = std::max(a.end, placed.end);
            a.printed = std::max(a.printed, placed.printed);
        }
        return a;
    }

    // Where the object stands before it fits its first blocks on a sheet.
    Position standing(const Item& item) const
    {
        const double top = givenTop(item);
        Position position{top, 0, 0};
        if (item.object->startsSheet) {
            position.top = sheetOpening(top);
            position.own = position.top - top;
            return position;
        }
        const Above a = above(item);
        if (a.any)
            position.push = a.end - a.designBottom;
        // What stands above ends before the object's sheet begins: nothing
        // comes between them.
        if (position.push > 0 && a.end <= sheetTop(top) + epsilon)
            position.push = 0;
        position.top += position.push;
        return position;
    }

    // The top of an object that opens a sheet: its offset within its share
    // of the strip, on the first sheet below what the objects above print.
    double sheetOpening(double designTop) const
    {
        const double share = sheetTop(designTop);
        const double free = std::ceil((printed_ - epsilon) / sheet_.height) * sheet_.height;
        return std::max(share, free) + designTop - share;
    }

    // The room above a block from leadTop of an object standing at top into
    // which it may move up: the whole empty top of a sheet with nothing
    // printed yet, else the empty rest of the boxes above it.
    double roomAbove(double top, double leadTop, const Above& a) const
    {
        const double sheetStart = sheetTop(leadTop);
        const double toSheetTop = leadTop - sheetStart;
        if (printed_ <= sheetStart + epsilon)
            return toSheetTop;
        if (!a.any)
            return 0;
        return std::clamp(std::min(top, a.end) - std::max(a.printed, sheetStart), 0.0, toSheetTop);
    }

    // The space an object that heads the next one keeps above it on a new sheet.
    double spaceAbove(const Item& item, const Above& a) const
    {
        if (!item.object->keepWithNext || !a.any)
            return 0;
        return std::max(givenTop(item) - a.designBottom, 0.0);
    }

    // Fits the object's lead on one sheet: where it would cross the sheet's
    // end, up into the room above it, else on to the next sheet.
    Position fitted(const Item& item, Position position) const
    {
        const std::optional<Lead> lead = item.layout->lead();
        if (!lead)
            return position;
        const Above a = above(item);
        const double wanted = fit(*lead, position.top, a, lead->bottom, spaceAbove(item, a));
        position.own += wanted - position.top;
        position.top = wanted;
        return position;
    }

    // The top at which what stands from top (its first block at lead.top,
    // its end at bottom, both from top) starts on one sheet.
    double fit(const Lead& lead, double top, const Above& a, double bottom, double space) const
    {
        const double leadTop = top + lead.top;
        const double sheetStart = sheetTop(leadTop);
        const double sheetEnd = sheetStart + sheet_.height;
        const double overflow = top + bottom - sheetEnd;
        // What fits, what opens its sheet and what no sheet can hold stay.
        if (overflow <= epsilon || leadTop <= sheetStart + epsilon || bottom - lead.top > sheet_.height)
            return top;
        if (overflow <= roomAbove(top, leadTop, a) + epsilon)
            return top - overflow;
        return sheetEnd + std::clamp(space, 0.0, std::max(sheet_.height - bottom, 0.0));
    }

    // The heading standing at position shares its sheet with the first block
    // of the object after it: both move up into the room above the heading,
    // or the heading moves on to the sheet of that block.
    Position withNext(const Item& heading, Position position, const Item& next)
    {
        const std::optional<Lead> own = heading.layout->lead();
        const std::optional<Lead> following = next.layout->lead();
        if (!own || !following)
            return position;
        const Placement placement = place(*heading.layout, position.top, false);
        const int headingSheet = sheetOf(*placement.lastPrinted);
        placed_.push_back(record(heading, position, placement));
        const double printed = std::exchange(printed_, std::max(printed_, placed_.back().printed));
        const Position nextStanding = standing(next);
        const int nextSheet = sheetOf(fitted(next, nextStanding).top + following->top);
        placed_.pop_back();
        printed_ = printed;
        if (nextSheet <= headingSheet)
            return position;

        const Above a = above(heading);
        const double together = nextStanding.top + following->bottom - position.top;
        const double wanted = fit(*own, position.top, a, together, spaceAbove(heading, a));
        const bool opensSheet = printed_ <= sheetTop(position.top + own->top) + epsilon;
        if (wanted > position.top && opensSheet)
            return position;
        position.own += wanted - position.top;
        position.top = wanted;
        return position;
    }

    Placed record(const Item& item, const Position& position, const Placement& placement) const
    {
        const LaidOutObject& layout = *item.layout;
        Placed placed;
        placed.designTop = givenTop(item);
        placed.designBottom = placed.designTop + layout.designHeight;
        placed.left = layout.left;
        placed.right = layout.left + layout.width;
        if (layout.boxPrints) {
            placed.end = placed.printed = position.top + placement.flowed;
            return placed;
        }
        // Its own moves carry the box, and so does a push from above when it
        // heads the object below it, whose distance from it is part of its
        // look; any other box gives a push only as far as its content needs.
        // A picture scaled down to a sheet ends where it is drawn.
        const double pushed = item.object->keepWithNext ? position.push : std::min(position.push, 0.0);
        const double box =
            std::min(placed.designBottom + position.own + pushed, position.top + layout.height);
        placed.end = std::max(box, placement.contentEnd);
        placed.printed = placement.firstPrinted ? placement.contentEnd : nowhere;
        return placed;
    }

    // Places the object with its top at top, moving every block that would be
    // cut on to the next sheet with the blocks that head it there, a
    // continued table headed by its repeated blocks; emits it unless only
    // asked where it would go.
    Placement place(const LaidOutObject& object, double top, bool emit)
    {
        const std::vector<Block>& blocks = object.blocks;
        Placement placement;
        double from = 0;
        std::size_t continued = 0; // the first block of the part begun last
        bool broken = false;       // a part was begun on a later sheet
        for (std::size_t i = 0; i < blocks.size();) {
            const Block& block = blocks[i];
            if (!block.prints) {
                ++i;
                continue;
            }
            const double blockTop = top + placement.offset + block.top;
            const int k = sheetOf(blockTop);
            const double sheetStart = k * sheet_.height;
            const double sheetEnd = sheetStart + sheet_.height;
            // A block that opens a sheet, or its part below the repeated
            // heading, stays there however tall.
            const bool opensPart = blockTop <= sheetStart + epsilon || (broken && i == continued);
            const bool crosses = !opensPart && blockTop + block.height > sheetEnd + epsilon;
            // Only empty lines led it on to this sheet: it opens the sheet.
            const bool strayed = !opensPart && placement.lastPrinted && sheetOf(*placement.lastPrinted) < k;
            if (!crosses && !strayed) {
                placement.firstPrinted = placement.firstPrinted.value_or(blockTop);
                placement.lastPrinted = blockTop;
                ++i;
                continue;
            }
            const double opening = crosses ? sheetEnd : sheetStart;
            std::size_t split = i;
            while (split > continued && (blocks[split - 1].keepWithNext || !blocks[split - 1].prints))
                --split;
            if (split == continued) // what heads it fills the sheet: it cannot go along
                split = i;
            const std::size_t resume = *object.nextPrinting(split);
            if (emit)
                emitSegment(object, top + placement.offset, from, blocks[split].top);
            placement.offset += opening - (top + placement.offset + blocks[resume].top);
            if (resume >= object.repeatedBlocks && object.repeatedBlocks > 0) {
                const double heading = blocks[object.repeatedBlocks].top;
                if (emit)
                    emitSegment(object, opening, 0, heading);
                placement.offset += heading;
            }
            from = blocks[resume].top;
            continued = i = resume;
            broken = true;
        }
        placement.flowed = std::max(object.height, object.contentBottom + placement.offset);
        placement.contentEnd = top + placement.offset + object.contentBottom;
        if (emit)
            emitSegment(object, top + placement.offset, from, placement.flowed - placement.offset);
        return placement;
    }

    // Emits [from, to) of the object, whose top stands at top on the strip,
    // cut at the sheet ends it crosses.
    void emitSegment(const LaidOutObject& object, double top, double from, double to)
    {
        double a = from;
        do {
            const int k = sheetOf(top + a);
            const double b = std::min(to, (k + 1) * sheet_.height - top);
            if (b - a > epsilon || to - from <= epsilon) {
                const QPointF origin(object.left, sheet_.top + top - k * sheet_.height);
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

    const SheetBody& sheet_;
    const ExpressionContext& context_;
    double start_ = 0;           // where the band being flowed begins
    double opened_ = 0;          // how far the objects that opened a sheet moved it down
    std::vector<Placed> placed_; // its objects placed so far
    double printed_ = 0;         // where what is printed so far ends
    std::vector<PreparedPage> sheets_;
};

} // namespace

std::vector<PreparedPage> flowBody(const Page& page, const SheetBody& body, const ExpressionContext& context)
{
    BodyFlow flow(body, context);
    flow.flowBands(page);
    return flow.takeSheets();
}

} // namespace platform::report
