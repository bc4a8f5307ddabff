/*
 * Turns each visible band object into a LaidOutObject that fixes its final left edge, its
 * stretched height and the blocks a page break must not cut: text lines, table rows, or a whole
 * picture or line. layoutObject picks the layout class by the object's kind. Each constructor does
 * all the measuring through layoutText, so emit later only reads the stored TextBox lines and
 * block tops and writes the slice [from, to) into a PreparedPage. TextBox is shared by memos and
 * table cells. lead() follows keepWithNext chains of printing blocks to find what must begin on
 * one sheet. The layouts hold references to the report objects, so those must outlive them.
 */
#include "platform/report/objectlayout.h"

#include "platform/report/textlayout.h"

#include <algorithm>

namespace platform::report {

namespace {

// Tolerance for floating-point positions, so a top that is a rounding error above a slice's start
// still counts as inside it.
constexpr double epsilon = 1e-6;

// Left edge within the band; Width alignment fills the band, so it starts at 0. Example: band 500
// and width 100 give 200 for Center and 400 for Right; None keeps the designed left.
double alignedLeft(const ReportObject& object, double width, double bandWidth)
{
    switch (object.align) {
    case BandAlign::Left:
    case BandAlign::Width:
        return 0;
    case BandAlign::Right:
        return bandWidth - width;
    case BandAlign::Center:
        return (bandWidth - width) / 2;
    case BandAlign::None:
        break;
    }
    return object.left;
}

// Half-open test shifted by epsilon: a top equal to from belongs to this slice and a top equal to
// to belongs to the next, so two adjacent slices never both emit the same block.
bool inSlice(double top, double from, double to)
{
    return top >= from - epsilon && top < to - epsilon;
}

// One page line per enabled side, all with the frame's colour, width and style.
void emitFrame(PreparedPage& page, const QRectF& box, const Frame& frame)
{
    const auto edge = [&](bool on, QPointF a, QPointF b) {
        if (on)
            page.lines.push_back({QLineF(a, b), frame.color, frame.width, frame.style});
    };
    edge(frame.top, box.topLeft(), box.topRight());
    edge(frame.bottom, box.bottomLeft(), box.bottomRight());
    edge(frame.left, box.topLeft(), box.bottomLeft());
    edge(frame.right, box.topRight(), box.bottomRight());
}

// With expressions off the text prints verbatim, delimiters included.
QString evaluatedText(const TextStyle& style, const ExpressionContext& context)
{
    if (!style.allowExpressions)
        return style.text;
    return substituteExpressions(style.text, style.openDelimiter, style.closeDelimiter, context);
}

// A text laid out in a box: where its lines stand inside the box.
struct TextBox {
    TextLines lines;
    double firstLineTop = 0; // from the box's top

    // Lines plus the top and bottom inner margins; used both to stretch a box and to find the free
    // space for vertical alignment.
    double contentHeight(const TextStyle& style) const { return 2 * style.gapY + lines.height(); }

    void placeVertically(const TextStyle& style, double boxHeight)
    {
        const double free = std::max(boxHeight - contentHeight(style), 0.0);
        const double shift = style.vAlign == VAlign::Center   ? free / 2
                             : style.vAlign == VAlign::Bottom ? free
                                                              : 0;
        firstLineTop = style.gapY + shift;
    }

    // Lines are evenly spaced by pitch from the first line's top.
    double lineTop(std::size_t i) const { return firstLineTop + static_cast<double>(i) * lines.pitch; }

    // Block justification is placed like Left here. Example: box width 100, gapX 2, line width 40
    // give free 56; Right puts the line at 58, Center at 30.
    double lineX(const TextStyle& style, std::size_t i, double boxWidth) const
    {
        const double free = boxWidth - 2 * style.gapX - lines.widths[i];
        switch (style.hAlign) {
        case HAlign::Right:
            return style.gapX + free;
        case HAlign::Center:
            return style.gapX + free / 2;
        case HAlign::Left:
        case HAlign::Block:
            break;
        }
        return style.gapX;
    }

    // Lines whose top lies in [from, to) of the box, the box's top at origin.
    void emit(PreparedPage& page, const QString& name, const TextStyle& style, QRectF box, double from,
              double to) const
    {
        // One PreparedText per box, holding only the lines whose tops fall in the slice.
        PreparedText item{name, box, style.font, style.fill, {}};
        for (std::size_t i = 0; i < lines.lines.size(); ++i) {
            const double top = lineTop(i);
            if (!inSlice(top, from, to) || lines.lines[i].isEmpty())
                continue;
            // The box's top stands for from in box coordinates, so from is subtracted; ascent
            // moves from the line's top to its baseline.
            const QPointF baseline(box.left() + lineX(style, i, box.width()),
                                   box.top() - from + top + lines.ascent);
            item.lines.push_back({lines.lines[i], baseline});
        }
        // A box with no line in this slice is still emitted when it has a fill, so its background
        // shows; the frame is emitted for every slice.
        if (!item.lines.empty() || style.fill.isValid())
            page.texts.push_back(std::move(item));
        emitFrame(page, box, style.frame);
    }
};

class MemoLayout : public LaidOutObject {
public:
    MemoLayout(const MemoObject& memo, const LayoutOptions& options, const ExpressionContext& context)
        : memo_(memo)
    {
        const QString text = evaluatedText(memo, context);
        // A Width-aligned memo takes the whole band width before any text is measured.
        width = memo.align == BandAlign::Width ? options.bandWidth : memo.width;
        if (memo.autoWidth) {
            // Width 0 without wrapping only measures the widest line; the box adds both side
            // margins. If that exceeds the band, the width is capped and the text is wrapped
            // again. Example: widest 600, gapX 2, band 500 give width 500, wrapped at 496.
            box_.lines = layoutText(text, memo.font, 0, false, memo.lineSpacing);
            width = box_.lines.widest() + 2 * memo.gapX;
            if (width > options.bandWidth) {
                width = options.bandWidth;
                box_.lines = layoutText(text, memo.font, width - 2 * memo.gapX, true, memo.lineSpacing);
            }
        } else {
            box_.lines = layoutText(text, memo.font, width - 2 * memo.gapX, memo.wordWrap, memo.lineSpacing);
        }
        left = alignedLeft(memo, width, options.bandWidth);
        designHeight = memo.height;
        // Only stretching layouts grow, and never below the designed height; header and footer
        // memos keep their size even when the text overflows.
        height = options.stretch ? std::max(memo.height, box_.contentHeight(memo)) : memo.height;
        // Alignment uses the final height, so it has to follow the stretching.
        box_.placeVertically(memo, height);
        const TextLines& lines = box_.lines;
        // One block per line, one pitch high; empty lines are marked non-printing, so nextPrinting
        // and lead skip them.
        for (std::size_t i = 0; i < lines.lines.size(); ++i)
            blocks.push_back({box_.lineTop(i), lines.pitch, !lines.lines[i].isEmpty(), false});
        // The first line is a label or a heading ("INWESTOR:", "DANE
        // WYJŚCIOWE"), and so is a line in capitals further down ("WYNIKI"):
        // each belongs with what it introduces.
        std::optional<std::size_t> last;
        for (std::size_t i = 0; i < blocks.size(); ++i) {
            if (blocks[i].prints) {
                blocks[i].keepWithNext = !last || lines.capitals[i];
                last = i;
            }
        }
        if (last) {
            // What ends the text heads nothing.
            Block& end = blocks[*last];
            end.keepWithNext = false;
            // A memo that may not grow shows what fits.
            contentBottom = std::min(end.top + end.height + memo.gapY, height);
        }
        // A fill or a frame makes the whole box print, even where no text line stands.
        boxPrints = memo.fill.isValid() || memo.frame.any();
    }

    // The emitted box covers only the slice, so each sheet's piece gets its own frame and fill.
    void emit(PreparedPage& page, QPointF origin, double from, double to) const override
    {
        const QRectF box(origin.x(), origin.y() + from, width, to - from);
        box_.emit(page, memo_.name, memo_, box, from, to);
    }

private:
    const MemoObject& memo_;
    TextBox box_;
};

class PictureLayout : public LaidOutObject {
public:
    PictureLayout(const PictureObject& picture, const LayoutOptions& options) : picture_(picture)
    {
        width = picture.align == BandAlign::Width ? options.bandWidth : picture.width;
        height = designHeight = picture.height;
        // The width shrinks by the same factor to keep proportions. Example: 200 by 400 with
        // maxHeight 300 gives factor 0.75, so 150 by 300; the left edge is aligned only after
        // this.
        if (options.maxHeight > 0 && height > options.maxHeight) {
            width *= options.maxHeight / height;
            height = options.maxHeight;
        }
        left = alignedLeft(picture, width, options.bandWidth);
        contentBottom = height;
        // One block for the whole picture, so it is never cut.
        blocks.push_back({0, height});
    }

    void emit(PreparedPage& page, QPointF origin, double from, double) const override
    {
        // Only the slice that starts at the picture's top emits it, which is where its single
        // block lies; a null image emits nothing.
        if (picture_.image.isNull() || from > epsilon)
            return;
        const QRectF frame(origin, QSizeF(width, height));
        page.images.push_back({picture_.name, frame, target(frame), picture_.image, picture_.highQuality});
    }

private:
    QRectF target(const QRectF& frame) const
    {
        // Unstretched, the image keeps its pixel size. Example: a 100 by 50 image in a 200 by 200
        // frame, stretched with aspect kept, becomes 200 by 100; centred, its top moves down 50.
        QSizeF size(picture_.image.width(), picture_.image.height()); // one pixel per unit
        if (picture_.stretched)
            size = picture_.keepAspectRatio ? size.scaled(frame.size(), Qt::KeepAspectRatio) : frame.size();
        QRectF result(frame.topLeft(), size);
        if (picture_.center)
            result.moveCenter(frame.center());
        return result;
    }

    const PictureObject& picture_;
};

class LineLayout : public LaidOutObject {
public:
    explicit LineLayout(const LineObject& line, const LayoutOptions& options) : line_(line)
    {
        width = line.align == BandAlign::Width ? options.bandWidth : line.width;
        left = alignedLeft(line, width, options.bandWidth);
        // Clamped at 0 so that the block and the height are never negative.
        height = designHeight = contentBottom = std::max(line.height, 0.0);
        blocks.push_back({0, height});
    }

    void emit(PreparedPage& page, QPointF origin, double from, double) const override
    {
        // Emitted whole with the first slice only.
        if (from > epsilon)
            return;
        const QLineF segment(origin, origin + QPointF(width, line_.height));
        page.lines.push_back({segment, line_.color, line_.lineWidth, line_.style});
    }

private:
    const LineObject& line_;
};

class TableLayout : public LaidOutObject {
public:
    TableLayout(const TableObject& table, const LayoutOptions& options, const ExpressionContext& context)
        : table_(table)
    {
        // Running sums give each column's left offset and the table's width. Example: widths 50
        // and 30 give lefts 0 and 50, width 80.
        for (int c = 0; c < table.columnCount(); ++c) {
            columnLefts_.push_back(width);
            width += table.columnWidth(c);
        }
        left = alignedLeft(table, width, options.bandWidth);
        cells_.resize(static_cast<std::size_t>(table.rowCount()));
        for (int r = 0; r < table.rowCount(); ++r) {
            // A row starts at its designed height and, when stretching, grows to its tallest cell;
            // each row then becomes one block at its running top.
            double rowHeight = table.rowHeight(r);
            for (int c = 0; c < table.columnCount(); ++c) {
                const TableCell& cell = table.cell(c, r);
                TextBox box;
                box.lines = layoutText(evaluatedText(cell, context), cell.font,
                                       table.columnWidth(c) - 2 * cell.gapX, cell.wordWrap, cell.lineSpacing);
                if (options.stretch)
                    rowHeight = std::max(rowHeight, box.contentHeight(cell));
                cells_[static_cast<std::size_t>(r)].push_back(std::move(box));
            }
            blocks.push_back({height, rowHeight});
            height += rowHeight;
        }
        // designHeight comes from the designed row heights, height from the possibly stretched
        // ones.
        designHeight = table.tableHeight();
        contentBottom = height;
        // The title row stays with the next row and is marked to repeat on continued sheets, but
        // only when there is another row for it to head.
        if (table.repeatTitleRow && blocks.size() > 1) {
            blocks.front().keepWithNext = true;
            repeatedBlocks = 1;
        }
        // Must run after the loop, when every row's final height is known.
        placeCellsVertically();
    }

    void emit(PreparedPage& page, QPointF origin, double from, double to) const override
    {
        for (std::size_t r = 0; r < blocks.size(); ++r) {
            const Block& row = blocks[r];
            // Rows are never split: a row is emitted whole in the slice that holds its top, and
            // each cell gets the full row as its slice.
            if (!inSlice(row.top, from, to))
                continue;
            for (std::size_t c = 0; c < cells_[r].size(); ++c) {
                const QRectF box(origin.x() + columnLefts_[c], origin.y() + row.top,
                                 table_.columnWidth(static_cast<int>(c)), row.height);
                const TableCell& cell = table_.cell(static_cast<int>(c), static_cast<int>(r));
                cells_[r][c].emit(page, table_.name, cell, box, 0, row.height);
            }
        }
    }

private:
    // Each cell aligns within its row's final height by its own alignment.
    void placeCellsVertically()
    {
        // Each cell is placed by its own cell style against its row's final height.
        for (std::size_t r = 0; r < cells_.size(); ++r)
            for (std::size_t c = 0; c < cells_[r].size(); ++c)
                cells_[r][c].placeVertically(table_.cell(static_cast<int>(c), static_cast<int>(r)),
                                             blocks[r].height);
    }

    const TableObject& table_;
    std::vector<double> columnLefts_;
    std::vector<std::vector<TextBox>> cells_; // [row][column]
};

} // namespace

// Linear scan from the given index; nullopt when no block prints from there on, including an index
// past the end.
std::optional<std::size_t> LaidOutObject::nextPrinting(std::size_t from) const
{
    for (std::size_t i = from; i < blocks.size(); ++i)
        if (blocks[i].prints)
            return i;
    return std::nullopt;
}

// Starts at the first printing block and extends while the current block keeps with the next,
// jumping over non-printing blocks; a keeping block with nothing printing after it ends the lead.
// Example: block 0 (top 0, height 10, keeps), block 1 empty, block 2 (top 20, height 10) give a
// lead of 0 to 30.
std::optional<LaidOutObject::Lead> LaidOutObject::lead() const
{
    const std::optional<std::size_t> first = nextPrinting(0);
    if (!first)
        return std::nullopt;
    std::size_t last = *first;
    while (blocks[last].keepWithNext) {
        const std::optional<std::size_t> next = nextPrinting(last + 1);
        if (!next)
            break;
        last = *next;
    }
    return Lead{blocks[*first].top, blocks[last].top + blocks[last].height};
}

std::unique_ptr<LaidOutObject> layoutObject(const ReportObject& object, const LayoutOptions& options,
                                            const ExpressionContext& context)
{
    // Invisible objects are not laid out; otherwise kind() picks the concrete class for the
    // static_cast.
    if (!object.visible)
        return nullptr;
    switch (object.kind()) {
    case ReportObject::Kind::Memo:
        return std::make_unique<MemoLayout>(static_cast<const MemoObject&>(object), options, context);
    case ReportObject::Kind::Picture:
        return std::make_unique<PictureLayout>(static_cast<const PictureObject&>(object), options);
    case ReportObject::Kind::Line:
        return std::make_unique<LineLayout>(static_cast<const LineObject&>(object), options);
    case ReportObject::Kind::Table:
        return std::make_unique<TableLayout>(static_cast<const TableObject&>(object), options, context);
    }
    // Reached only for a kind not handled in the switch.
    return nullptr;
}

} // namespace platform::report
