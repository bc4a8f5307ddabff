// The string grid: row 0 is the title row and counts in rowCount(); cells are
// addressed (column, row) and cannot be edited by the user; Tab moves on from
// the grid as from any control.

#include "platform/widgets/stringgrid.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using platform::StringGrid;

class Grid : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Fourteen columns and two rows: row 0 is the titles and row 1 is the only data row.
        grid.setColumnCount(14);
        grid.setRowCount(2);
        // setCell takes the column first: (0, 0) and (13, 0) are titles, and (0, 1) is the first
        // data cell.
        grid.setCell(0, 0, QStringLiteral("Punkt\r\noblicz."));
        grid.setCell(13, 0, QStringLiteral("Max\r\nciśnienie\r\npłuczki\r\n[kPa]"));
        grid.setCell(0, 1, QStringLiteral("1"));
    }

    StringGrid grid;
};

TEST_F(Grid, RowCountIncludesTheTitleRow)
{
    EXPECT_EQ(grid.rowCount(), 2);
    // The rowCount property reads the same value as rowCount().
    EXPECT_EQ(grid.property("rowCount").toInt(), 2);
    grid.setRowCount(21);
    EXPECT_EQ(grid.rowCount(), 21);
    // Row 20 is the last row of 21.
    grid.setCell(13, 20, QStringLiteral("345,6"));
    EXPECT_EQ(grid.cell(13, 20), QStringLiteral("345,6"));
    grid.setRowCount(1);
    EXPECT_EQ(grid.rowCount(), 1);
    EXPECT_EQ(grid.cell(0, 0), QStringLiteral("Punkt\r\noblicz.")); // the titles stay
    // A count of 0 is raised to 1, so the title row is never removed.
    grid.setRowCount(0);
    EXPECT_EQ(grid.rowCount(), 1);
}

TEST_F(Grid, RowsKeepTheirCellsWhenRowsAreAddedOrRemoved)
{
    grid.setRowCount(3);
    EXPECT_EQ(grid.cell(0, 1), QStringLiteral("1"));
    EXPECT_TRUE(grid.cell(0, 2).isEmpty());
    grid.setCell(0, 2, QStringLiteral("2"));
    grid.setRowCount(2);
    grid.setRowCount(3);
    // Shrinking to 2 rows dropped row 2 along with its cell, so growing back gives an empty row.
    EXPECT_TRUE(grid.cell(0, 2).isEmpty());
}

TEST_F(Grid, TitlesKeepTheirLineBreaks)
{
    EXPECT_EQ(grid.cell(13, 0), QStringLiteral("Max\r\nciśnienie\r\npłuczki\r\n[kPa]"));
    EXPECT_TRUE(grid.cell(5, 0).isEmpty());
}

TEST_F(Grid, CellsOutsideTheGridAreEmptyAndIgnored)
{
    // Column 14 is one past the last (0 to 13), row 2 is one past row 1, and -1 is negative; none
    // of these writes makes the grid bigger.
    grid.setCell(14, 1, QStringLiteral("x"));
    grid.setCell(0, 2, QStringLiteral("x"));
    grid.setCell(-1, 0, QStringLiteral("x"));
    EXPECT_TRUE(grid.cell(14, 1).isEmpty());
    EXPECT_TRUE(grid.cell(0, 2).isEmpty());
    EXPECT_TRUE(grid.cell(0, -1).isEmpty());
    EXPECT_EQ(grid.rowCount(), 2);
    EXPECT_EQ(grid.columnCount(), 14);
}

TEST_F(Grid, UserCannotEditCells)
{
    grid.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
    grid.setCurrentCell(0, 0);
    // F2, typing and Return are the keyboard ways to edit a cell; the double click that follows is
    // the mouse way.
    QTest::keyClick(&grid, Qt::Key_F2);
    QTest::keyClicks(&grid, QStringLiteral("9"));
    QTest::keyClick(&grid, Qt::Key_Return);
    const QRect cellRect = grid.visualItemRect(grid.item(0, 0));
    QTest::mouseDClick(grid.viewport(), Qt::LeftButton, {}, cellRect.center());
    QTest::keyClicks(grid.viewport(), QStringLiteral("9"));
    EXPECT_EQ(grid.viewport()->findChild<QLineEdit*>(), nullptr); // no cell editor opened
    // cell(0, 1) is the first cell below the title row, and it still holds "1".
    EXPECT_EQ(grid.cell(0, 1), QStringLiteral("1"));
}

TEST_F(Grid, TitleRowHeightAndColumnWidths)
{
    // The title row is made 82 pixels high, and column 5 gets its own width.
    grid.setTitleRowHeight(82);
    grid.setColumnWidth(5, 101);
    EXPECT_EQ(grid.columnWidth(5), 101);
    grid.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
    // The first row of cells starts right below the 82-pixel title row.
    EXPECT_EQ(grid.viewport()->mapTo(&grid, QPoint(0, 0)).y(), grid.frameWidth() + 82);
}

// Tab and Shift+Tab go to the controls around the grid, not from cell to cell.
TEST(GridKeyboard, TabAndShiftTabLeaveTheGrid)
{
    QWidget window;
    window.resize(400, 300);
    auto* before = new QLineEdit(&window);
    before->setGeometry(10, 10, 120, 23);
    auto* grid = new StringGrid(&window);
    grid->setGeometry(10, 40, 300, 200);
    grid->setColumnCount(3);
    grid->setRowCount(4);
    auto* after = new QLineEdit(&window);
    after->setGeometry(10, 250, 120, 23);
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    grid->setFocus(Qt::TabFocusReason);
    // The current cell is column 0, so a Tab that moved between cells would change the current
    // column.
    grid->setCurrentCell(0, 0);
    QTest::keyClick(grid, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), after);
    EXPECT_EQ(grid->currentColumn(), 0);

    grid->setFocus(Qt::TabFocusReason);
    // Qt reports Shift+Tab as Key_Backtab, and it has to go to the field before the grid.
    QTest::keyClick(grid, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), before);

    grid->setFocus(Qt::TabFocusReason);
    QTest::keyClick(grid, Qt::Key_Right);
    EXPECT_EQ(grid->currentColumn(), 1) << "the arrows still move between the cells";
}

} // namespace
