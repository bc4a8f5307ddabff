// The tab "Krytyczne ciśnienie płuczki" as the window opens: the layer
// editor, the four layers' soil fields, the point inputs and buttons, the
// calculation-point grid with its titles, and a tidy layout.

#include "formlayout.h"
#include "mainwindow_fixture.h"

#include "platform/widgets/combobox.h"
#include "platform/widgets/groupbox.h"
#include "platform/widgets/labelededit.h"
#include "platform/widgets/picturebox.h"
#include "platform/widgets/stringgrid.h"

#include <QLabel>
#include <QPushButton>

namespace {

// The page index this file switches to before judging the layout; the other tests read the
// controls without changing the shown page.
constexpr int kTabIndex = 4;

// One labelled edit as it stands when the window opens: its object name, the caption beside it,
// its text, and whether it is enabled and read-only, each compared exactly.
struct FieldCase {
    const char* name;
    const char* label;
    const char* text;
    bool enabled;
    bool readOnly; // the soil fields open only for a user-defined soil
};

// Only the first layer lists all five soil numbers; layers 2 to 4 are checked by name and unit
// weight alone. Texts are compared literally, with no locale conversion, so "0,0" must appear with
// the comma.
const FieldCase kFields[] = {
    {"LE_Hwarstwy", "Wysokość warstwy [m]:", "", true, false},
    {"LE_NazwaG_W1", "Grunt:", "", true, true}, // empty: the user-defined soil's short name at start
    {"LE_CiezObj_W1", "Ciężar objęt. (Qo) [kN/m3]:", "", true, true},
    {"LE_KatTarcia_W1", "Kąt tarcia wewn. (φ) [°]:", "", true, true},
    {"LE_Kohezja_W1", "Kohezja (c) [kPa]:", "", true, true},
    {"LE_ModulE_W1", "Moduł odkształ. (G) [MPa]:", "", true, true},
    {"LE_Poisson_W1", "Współcz. Poissona (v) [-]:", "", true, true},
    {"LE_NazwaG_W2", "Grunt:", "", true, true},
    {"LE_CiezObj_W2", "Ciężar objęt. (Qo) [kN/m3]:", "", true, true},
    {"LE_NazwaG_W3", "Grunt:", "", true, true},
    {"LE_CiezObj_W3", "Ciężar objęt. (Qo) [kN/m3]:", "", true, true},
    {"LE_NazwaG_W4", "Grunt:", "", true, true},
    {"LE_CiezObj_W4", "Ciężar objęt. (Qo) [kN/m3]:", "", true, true},
    {"LE_OdlOdWejscia", "Odleg. od punktu wejścia (L) [m]:", "", true, false},
    {"LE_HwodyGrunt", "Zagłęb. wody grunt. (Hw) [m]:", "", true, false},
    {"LE_HCieku", "Wysokość słupa wody w cieku [m]:", "0,0", false, false},
};

// An object name and what its "text" property must hold, read through the property so labels,
// buttons and group boxes are checked alike.
struct CaptionCase {
    const char* name;
    const char* text;
};

// Labels, buttons and the layer groups, whose captions show the heights.
const CaptionCase kCaptions[] = {
    {"Label4", "Wybierz warstwę:"},
    {"Label3", "Wybierz grunt:"},
    {"Label11", "Punkt oblicz.:"},
    {"But_WprowadzG", "Wprowadź"},
    {"But_Szczel_Oblicz", "OBLICZ"},
    {"But_DodajPobl", "Dodaj punkt obl."},
    {"But_UsunPobl", "Usuń punkt obl."},
    {"GB_OdcCA_W1", "WARSTWA 1  H1 = 0,0 m"},
    {"GB_OdcCA_W2", "WARSTWA 2.1  H2.1 = 0,0 m"},
    {"GB_OdcCA_W3", "WARSTWA 2.2  H2.2 = 0,0 m"},
    {"GB_OdcCA_W4", "WARSTWA 2.3  H2.3 = 0,0 m"},
};

// The soil-type combo's 22 items in order; the list is compared whole, so an added, dropped or
// reordered entry fails.
const QStringList kSoils = {"żwiry i pospółki luźne (L)",
                            "żwiry i pospółki średniozagęszczone (ŚZ)",
                            "żwiry i pospółki zagęszczone (Z)",
                            "piaski grube i średnie luźne (L)",
                            "piaski grube i średnie średniozagęszczone (ŚZ)",
                            "piaski grube i średnie zagęszczone (Z)",
                            "piaski drobne i pylaste luźne (L)",
                            "piaski drobne i pylaste średniozagęszczone (ŚZ)",
                            "piaski drobne i pylaste zagęszczone (Z)",
                            "gliny skonsolidowane półzwarte (PZ)",
                            "gliny skonsolidowane twardoplastyczne (TP)",
                            "gliny skonsolidowane plastyczne (P)",
                            "gliny skonsolidowane miękoplastyczne (MP)",
                            "gliny nieskonsolidowane półzwarte (PZ)",
                            "gliny nieskonsolidowane twardoplastyczne (TP)",
                            "gliny nieskonsolidowane plastyczne (P)",
                            "gliny nieskonsolidowane miękoplastyczne (MP)",
                            "iły półzwarte (PZ)",
                            "iły twardoplastyczne (TP)",
                            "iły plastyczne (P)",
                            "iły miękoplastyczne (MP)",
                            "inne"};

// A combo's full item list and the index current at start; for the soil combo that index is 1, the
// second entry of kSoils.
struct ComboCase {
    const char* name;
    QStringList items;
    int index;
};

const ComboCase kCombos[] = {
    {"CB_WarstGruntu", {"1", "2.1", "2.2", "2.3"}, 0},
    {"CB_RodzajGruntuTyp", kSoils, 1},
    {"CB_PunktObl", {"1"}, 0},
};

// A title-row cell and its column width in pixels. Titles break lines with "\r\n", compared
// literally; the widths 30+38+30+30+34+101+41+30+30+34+30+40+33+46 sum to 547.
struct GridColumn {
    const char* title;
    int width;
};

const GridColumn kGridColumns[] = {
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
};

using SzczelinControlsTest = MainWindowTest;

// SCOPED_TRACE names the field in each failure, but an ASSERT here ends the whole test at the
// first missing field.
TEST_F(SzczelinControlsTest, FieldsStartEmptyWithTheirCaptions)
{
    for (const FieldCase& c : kFields) {
        SCOPED_TRACE(c.name);
        auto* field = control<platform::LabeledEdit>(c.name);
        ASSERT_NE(field, nullptr);
        EXPECT_EQ(field->labelText(), QString::fromUtf8(c.label));
        EXPECT_EQ(field->text(), QString::fromUtf8(c.text));
        EXPECT_EQ(field->property("enabled").toBool(), c.enabled);
        EXPECT_EQ(field->isReadOnly(), c.readOnly);
        EXPECT_TRUE(field->toolTip().isEmpty());
        // Only the read-only fields have their caption side checked, and it must be the left.
        if (c.readOnly) {
            EXPECT_EQ(field->labelPosition(), platform::LabeledEdit::Left);
        }
    }
}

// Each loop's ASSERT returns from the test, so one missing control hides the checks after it.
TEST_F(SzczelinControlsTest, CaptionsCombosAndPicture)
{
    for (const CaptionCase& c : kCaptions) {
        QWidget* widget = control<QWidget>(c.name);
        ASSERT_NE(widget, nullptr) << c.name;
        EXPECT_EQ(widget->property("text").toString(), QString::fromUtf8(c.text)) << c.name;
    }
    for (const ComboCase& c : kCombos) {
        auto* combo = control<platform::ComboBox>(c.name);
        ASSERT_NE(combo, nullptr) << c.name;
        QStringList items;
        // The items are gathered into a list so a single comparison reports the whole difference.
        for (int i = 0; i < combo->count(); ++i)
            items << combo->itemText(i);
        EXPECT_EQ(items, c.items) << c.name;
        EXPECT_EQ(combo->currentIndex(), c.index) << c.name;
        EXPECT_FALSE(combo->isEditable()) << c.name;
    }
    // The soil popup shows at most 15 of its 22 entries at once.
    EXPECT_EQ(control<platform::ComboBox>("CB_RodzajGruntuTyp")->maxVisibleItems(), 15);
    EXPECT_EQ(control<QWidget>("GB_Szczelinowanie")->size(), QSize(968, 544));
    EXPECT_NE(control<platform::PictureBox>("Image3"), nullptr);
}

// Cells are addressed as (column, row): row 0 holds the titles, row 1 the first calculation point.
TEST_F(SzczelinControlsTest, GridStartsWithTitlesAndPointOne)
{
    auto* grid = control<platform::StringGrid>("Tab_S");
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->size(), QSize(547, 267));
    // Asserted, not expected, because the loop below runs to a fixed 14 and indexes kGridColumns,
    // which has exactly 14 entries.
    ASSERT_EQ(grid->columnCount(), 14);
    ASSERT_EQ(grid->rowCount(), 2) << "the title row and point 1";
    int widths = 0;
    for (int column = 0; column < 14; ++column) {
        SCOPED_TRACE(column);
        EXPECT_EQ(grid->cell(column, 0), QString::fromUtf8(kGridColumns[column].title));
        EXPECT_EQ(grid->columnWidth(column), kGridColumns[column].width);
        // Only the point-number column of row 1 is filled ("1"); every other cell of that row
        // starts empty.
        EXPECT_EQ(grid->cell(column, 1), column == 0 ? QStringLiteral("1") : QString());
        widths += grid->columnWidth(column);
    }
    // The 547 pixels summed must equal the grid's own width checked above, so the columns fill the
    // grid exactly.
    EXPECT_EQ(widths, grid->width());
}

TEST_F(SzczelinControlsTest, LayoutIsTidy)
{
    // The tab is shown first so its page is laid out before expectTidy judges it.
    window->pageControl()->setCurrentIndex(kTabIndex);
    formlayout::expectTidy(*control<QWidget>("TabSzczelin"));
}

} // namespace
