#pragma once
// A grid of text cells with one fixed title row; rowCount() counts the title
// row. Cells are addressed (column, row), column first, row 0 being the
// title row. The title row stays in view while the rows below scroll; its
// cells are grey, break at their "\r\n" and wrap. Every cell is centred, and
// the user cannot edit cells. Tab moves on from the grid as from any control.

#include <QTableWidget>

namespace platform {

class StringGrid : public QTableWidget {
    Q_OBJECT
    Q_PROPERTY(int rowCount READ rowCount WRITE setRowCount)

public:
    explicit StringGrid(QWidget* parent = nullptr);

    int rowCount() const;       // title row included
    void setRowCount(int rows); // title row included; at least 1
    int columnCount() const;
    void setColumnCount(int columns);
    // The text as it was set ("\r\n" kept); empty for a cell outside the grid.
    QString cell(int column, int row) const;
    // A cell outside the grid is ignored.
    void setCell(int column, int row, const QString& text);
    int columnWidth(int column) const;
    void setColumnWidth(int column, int width);
    void setTitleRowHeight(int height);
};

} // namespace platform
