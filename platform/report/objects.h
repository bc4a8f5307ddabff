#pragma once
// The objects a report band holds: memos (text), pictures, lines and tables.
// Plain values the caller sets after creating the object through its band;
// nothing is evaluated or laid out until the report is prepared.

#include "platform/report/style.h"

#include <QImage>
#include <QString>

#include <vector>

namespace platform::report {

class ReportObject {
public:
    enum class Kind { Memo, Picture, Line, Table };

    virtual ~ReportObject() = default;
    virtual Kind kind() const = 0;

    QString name; // unique within the report
    double left = 0;
    double top = 0; // from the top of the band
    double width = 0;
    double height = 0;
    BandAlign align = BandAlign::None;
    bool visible = true;
    // A heading: it moves to the next sheet together with the first line,
    // row or picture of the object below it, so it never ends a sheet alone;
    // there it keeps the space it had above it, and the object below keeps
    // its distance from it.
    bool keepWithNext = false;
    // Opens a sheet: it stands on the first sheet that nothing above it
    // reaches, as far below that sheet's top as its Top lies below the start
    // of its sheet's share of the band, however much the objects above it
    // grew or moved on the way; everything below it moves with it.
    bool startsSheet = false;
};

// What a text shows and how; shared by memos and table cells.
struct TextStyle {
    QString text; // lines separated by line breaks
    Font font;
    HAlign hAlign = HAlign::Left;
    VAlign vAlign = VAlign::Top;
    double lineSpacing = 2.0; // units added below every line
    double gapX = 2.0;        // inner margin left and right
    double gapY = 1.0;        // inner margin top and bottom
    bool wordWrap = true;
    bool allowExpressions = true;
    // An expression between these is replaced when the report is prepared.
    QString openDelimiter = QStringLiteral("[");
    QString closeDelimiter = QStringLiteral("]");
    QColor fill; // invalid: transparent
    Frame frame;

    // Both delimiters as one text, opening and closing separated by a comma
    // ("<,>"); a text without a comma leaves the delimiters as they are.
    void setExpressionDelimiters(const QString& delimiters);
};

class MemoObject : public ReportObject, public TextStyle {
public:
    Kind kind() const override { return Kind::Memo; }
    // The width follows the longest line of the evaluated text; no wrapping.
    bool autoWidth = false;
};

class PictureObject : public ReportObject {
public:
    Kind kind() const override { return Kind::Picture; }
    // Reads the picture at once; a missing or unreadable file raises
    // platform::Error naming the file.
    void loadFromFile(const QString& path);

    QImage image;
    bool center = false;         // centred in its frame
    bool stretched = true;       // scaled to its frame
    bool keepAspectRatio = true; // when stretched
    bool highQuality = false;    // smooth scaling
};

// A straight line from (left, top) to (left + width, top + height).
class LineObject : public ReportObject {
public:
    Kind kind() const override { return Kind::Line; }
    QColor color = Qt::black;
    double lineWidth = 1.0;
    LineStyle style = LineStyle::Solid;
};

struct TableCell : TextStyle {
    TableCell();
};

// Cells are addressed by column, then row, both from 0. The table's width and
// height are the sums of its column widths and row heights.
class TableObject : public ReportObject {
public:
    Kind kind() const override { return Kind::Table; }

    int rowCount() const { return static_cast<int>(rowHeights_.size()); }
    int columnCount() const { return static_cast<int>(columnWidths_.size()); }
    // New rows and columns take the default height and width and empty cells.
    void setRowCount(int count);
    void setColumnCount(int count);
    double columnWidth(int column) const;
    void setColumnWidth(int column, double width);
    double rowHeight(int row) const;
    void setRowHeight(int row, double height);
    // Raises platform::Error for a cell outside the table.
    TableCell& cell(int column, int row);
    const TableCell& cell(int column, int row) const;

    double tableWidth() const;
    double tableHeight() const;

    // Rows continued on a later sheet are headed by row 0 again.
    bool repeatTitleRow = false;

    static constexpr double defaultColumnWidth = 64.0;
    static constexpr double defaultRowHeight = 19.0;

private:
    std::vector<double> columnWidths_;
    std::vector<double> rowHeights_;
    std::vector<std::vector<TableCell>> cells_; // [row][column]
};

} // namespace platform::report
