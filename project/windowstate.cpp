#include "project/windowstate.h"

#include "design/przeszkody.h"
#include "design/tekstnaliczbe.h"
#include "platform/activecontrol.h"
#include "platform/findcontrol.h"
#include "platform/numbers.h"
#include "platform/widgets/combobox.h"
#include "platform/widgets/edit.h"
#include "platform/widgets/memo.h"
#include "platform/widgets/stringgrid.h"
#include "platform/widgets/updown.h"

#include <QRadioButton>
#include <QTabWidget>
#include <QWidget>

#include <stdexcept>
#include <string>

namespace project {

namespace {

// The grid's widths for up to eight points and from the ninth point on, when
// its vertical scroll bar needs room.
constexpr int kGridWidth = 547;
constexpr int kWideGridWidth = 565;
constexpr int kRowsOfNarrowGrid = 9;

// Emptied after opening: the results of the operational check, which a project
// does not carry and which would no longer match it, and the point inputs of
// the drilling-fluid tab.
constexpr const char* kClearedFields[] = {
    "LE_CiezarGruntu", "LE_ObcWodaGrunt", "LE_ObcPojazdy",   "LE_ObcPodcisn",
    "LE_SumaObc",      "LE_WspKoncentr",  "LE_UgiecieEkspl", "LE_WspUgiecEkspl",
    "LE_CisnWybEkspl", "LE_WspBezpEkspl", "LE_OdlOdWejscia", "LE_HwodyGrunt",
};

std::vector<PunktObliczeniowy> readGrid(const QWidget& window)
{
    const auto& grid = platform::control<platform::StringGrid>(window, "Tab_S");
    std::vector<PunktObliczeniowy> points(grid.rowCount() - 1);
    for (int row = 1; row < grid.rowCount(); ++row) {
        for (int column = 0; column < kGridColumns; ++column)
            points[row - 1][column] = grid.cell(column, row);
    }
    return points;
}

Value readValue(const QWidget& window, const design::Design& design, const Item& item)
{
    switch (item.kind) {
    case Kind::Memo:
        return makeValue<Kind::Memo>(platform::control<platform::Memo>(window, item.name).lines());
    case Kind::ItemIndex:
        return makeValue<Kind::ItemIndex>(
            platform::control<platform::ComboBox>(window, item.name).currentIndex());
    case Kind::Text:
        return makeValue<Kind::Text>(platform::control<platform::Edit>(window, item.name).text());
    case Kind::Checked:
        return makeValue<Kind::Checked>(platform::control<QRadioButton>(window, item.name).isChecked());
    case Kind::Position:
        return makeValue<Kind::Position>(platform::control<platform::UpDown>(window, item.name).position());
    case Kind::Obstacles:
        return makeValue<Kind::Obstacles>(design.przeszkody.lista);
    case Kind::Enabled:
        // The control's own state, whatever its parents'.
        return makeValue<Kind::Enabled>(
            !platform::control<QWidget>(window, item.name).testAttribute(Qt::WA_ForceDisabled));
    case Kind::Grid:
        return makeValue<Kind::Grid>(readGrid(window));
    }
    throw std::logic_error("unknown kind of project item");
}

void applyGrid(QWidget& window, design::Design& design, const std::vector<PunktObliczeniowy>& points)
{
    const int rows = static_cast<int>(points.size()) + 1;
    design.LiczbaWierszy = rows;
    auto& grid = platform::control<platform::StringGrid>(window, "Tab_S");
    grid.setRowCount(rows);
    grid.resize(rows > kRowsOfNarrowGrid ? kWideGridWidth : kGridWidth, grid.height());

    auto& pointList = platform::control<platform::ComboBox>(window, "CB_PunktObl");
    pointList.clear();
    for (int point = 1; point < rows; ++point)
        pointList.addItem(platform::formatNumber(point, QStringLiteral("0")));
    pointList.setItemIndex(rows - 2);

    for (int row = 1; row < rows; ++row) {
        for (int column = 0; column < kGridColumns; ++column)
            grid.setCell(column, row, points[row - 1][column]);
    }
}

void applyValue(QWidget& window, design::Design& design, const Item& item, const Value& value)
{
    switch (item.kind) {
    case Kind::Memo:
        platform::control<platform::Memo>(window, item.name).setLines(valueOf<Kind::Memo>(value));
        break;
    case Kind::ItemIndex:
        platform::control<platform::ComboBox>(window, item.name)
            .setItemIndex(valueOf<Kind::ItemIndex>(value));
        break;
    case Kind::Text:
        platform::control<platform::Edit>(window, item.name).setText(valueOf<Kind::Text>(value));
        break;
    case Kind::Checked:
        // Checking a button runs its handler when it was not checked and
        // unchecks the others of its group; the file checks one of each group.
        if (valueOf<Kind::Checked>(value))
            platform::control<QRadioButton>(window, item.name).setChecked(true);
        break;
    case Kind::Position:
        platform::control<platform::UpDown>(window, item.name).setPosition(valueOf<Kind::Position>(value));
        break;
    case Kind::Obstacles:
        design::WczytajPrzeszkody(design.przeszkody, valueOf<Kind::Obstacles>(value));
        break;
    case Kind::Enabled:
        platform::control<QWidget>(window, item.name).setEnabled(valueOf<Kind::Enabled>(value));
        break;
    case Kind::Grid:
        applyGrid(window, design, valueOf<Kind::Grid>(value));
        break;
    }
}

} // namespace

ProjectData readWindow(const QWidget& window, const design::Design& design)
{
    ProjectData data;
    for (const Item& item : kItems)
        data.values.push_back(readValue(window, design, item));
    return data;
}

void applyToWindow(const ProjectData& data, QWidget& window, design::Design& design)
{
    // Qt moves the focus off a field that is disabled or hidden, into another
    // control, which would then be left with its exit. Opening a project
    // enters no control, so the focus waits on the window itself, as it does
    // on the menu; and the edit in progress ends without its exit, which would
    // otherwise run later on the values of the file.
    if (window.focusWidget() != nullptr)
        window.setFocus(Qt::MenuBarFocusReason);
    platform::discardEdit(window);

    for (std::size_t i = 0; i < kItems.size(); ++i)
        applyValue(window, design, kItems[i], data.values[i]);

    for (const char* name : kClearedFields)
        platform::control<platform::Edit>(window, name).clear();
    platform::control<platform::Edit>(window, "LE_HCieku").setText(QStringLiteral("0,0"));
    platform::control<QTabWidget>(window, "PageControl1")
        .setCurrentWidget(&platform::control<QWidget>(window, "TabDaneWyj"));
    design.przykrycie.Hr =
        design::TekstNaLiczbe(platform::control<platform::Edit>(window, "LE_HwybEkspl").text());
}

} // namespace project
