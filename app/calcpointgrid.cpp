/*
 * Prepares the calculation-point grid once: its font, the column count, widths and titles taken
 * from one table, a title row and a single point row numbered 1. The grid's setCell takes the
 * column first, then the row.
 */
#include "app/calcpointgrid.h"

#include "platform/widgets/stringgrid.h"

#include <QFont>
#include <QHeaderView>
#include <QString>

#include <array>

namespace {

struct Column {
    const char* title;
    int width; // pixels; the fourteen widths fill the grid's 547 pixels exactly
};

// Array order is column order: the calculation writes its thirteen texts to columns 1 to 13 in
// this order, and column 0 keeps the point number.
constexpr std::array<Column, 14> kColumns{{
    {"Punkt\r\noblicz.", 30},
    {"L\r\n[m]", 38},
    {"H\r\n[m]", 30},
    {"Hw\r\n[m]", 30},
    {"Do\r\n[mm]", 34},
    {"Rodzaj gruntu", 101},
    {"Qo\r\n[kN/m3]", 41},
    {" φ\r\n[°]", 30},
    {"c\r\n[kPa]", 30},
    {"G\r\n[MPa]", 34},
    {"v\r\n[-]", 30},
    {"Parcie\r\ngruntu\r\n[kPa]", 40},
    {"Prom.\r\nstrefy\r\nplast.\r\n[m]", 33},
    {"Max\r\nciśnienie\r\npłuczki\r\n[kPa]", 46},
}};

constexpr int kTitleRowHeight = 82; // room for the four-line titles
constexpr int kPointRowHeight = 23;
constexpr int kFontPixels = 13;

} // namespace

void setupCalculationPointGrid(platform::StringGrid& grid)
{
    QFont font(QStringLiteral("Arial Narrow"));
    font.setPixelSize(kFontPixels);
    grid.setFont(font);

    grid.setColumnCount(static_cast<int>(kColumns.size()));
    grid.verticalHeader()->setDefaultSectionSize(kPointRowHeight);
    // Row 0 carries the titles, row 1 is point 1.
    grid.setRowCount(2);
    for (int column = 0; column < static_cast<int>(kColumns.size()); ++column) {
        grid.setColumnWidth(column, kColumns[column].width);
        grid.setCell(column, 0, QString::fromUtf8(kColumns[column].title));
    }
    grid.setTitleRowHeight(kTitleRowHeight);
    grid.setCell(0, 1, QStringLiteral("1"));
}
