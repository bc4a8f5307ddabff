// The tab "Parametry wyjściowe" as the window opens: the pipe choice, the
// force method, the terrain and every calculation parameter with its caption,
// start text, items, enabled state, colour and tab stop, and a tidy layout.

#include "formlayout.h"
#include "mainwindow_fixture.h"

#include "platform/widgets/colors.h"
#include "platform/widgets/combobox.h"
#include "platform/widgets/edit.h"
#include "platform/widgets/groupbox.h"
#include "platform/widgets/labelededit.h"

#include <QLabel>
#include <QRadioButton>

#include <span>

namespace {

// Index of the tab within the window's page control. The tab-order and layout tests select it
// first, because Tab moves focus only among visible widgets.
constexpr int kTabIndex = 1;

// Inputs are white and reached by Tab; read-only results are menu-coloured and
// skipped by Tab; the jacket thickness is an input that Tab skips too.
enum class Access { Input, ReadOnly, SkippedInput };

// One row per edit of the tab, read by the field test. The caption comes either from a separate
// label or from the labelled edit itself. enabled is expected of both the caption and the edit.
// access decides the read-only flag, the colour and the tab stop together.
struct FieldCase {
    const char* name;
    const char* labelName; // the separate caption of an edit; null for a labelled edit
    const char* caption;
    const char* text;
    bool enabled;
    Access access;
    // An empty default, so every row without a tooltip is still checked to have an empty one
    // rather than skipped.
    const char* toolTip = "";
};

// Start texts are written with a decimal comma. Two rows start disabled: the jacket thickness (a
// SkippedInput) and LE_OporPluczki (an Input). The tab-order test therefore leaves both out, the
// second only because it is disabled.
const FieldCase kFields[] = {
    {"Edit_GrubPlaszcza", "Lab_GrubPlaszcza", "Grubość płaszcza [mm]:", "2,0", false, Access::SkippedInput},
    {"LE_WodaGruntInstalacja", nullptr, "Max. poz. wody gruntowej na etapie instalacji [m]:", "0,00", true,
     Access::Input, "Wysokość słupa wody gruntowej mierzona od osi rury"},
    {"Edit_WspBezpRozc", "Lab_WspBezpRozc", "Współczynnik bezpieczeństwa dla rozciągania [-]:", "2,50", true,
     Access::Input},
    {"LE_WspTarcia", nullptr, "Współczynnik tarcia otworu wiertniczego [-]:", "0,500", true, Access::Input},
    {"LE_OporPluczki", nullptr, "Jednostkowy opór płuczki [kPa]:", "0,172", false, Access::Input},
    {"LE_WspTarciaTerenu", nullptr, "Współczynnik tarcia na powierzchni terenu [-]:", "0,500", true,
     Access::Input},
    {"LE_DodatkowaDlug", nullptr, "Dodatkowa długość wciąganej rury [m]:", "30,0", true, Access::Input},
    {"Edit_WytrzNaRozc", "Lab_WytrzNaRozc", "Wytrzymalość na rozciąganie PE [MPa]:", "24,0", true,
     Access::Input},
    {"Edit_WspolCzasu", "Lab_WspolCzasu", "Współczynnik czasu:", "0,95", true, Access::ReadOnly},
    {"Edit_WspolTemp", "Lab_WspolTemp", "Współczynnik temperatury:", "1,00", true, Access::ReadOnly},
    {"LE_ModulE12h", nullptr, "Moduł sprężystości E 12h PE [MPa]:", "434", true, Access::Input},
    {"LE_GestoscPE100", nullptr, "Ciężar objętościowy PE [kN/m3]:", "9,41", true, Access::Input},
    {"LE_Ciezar_ObjPluczki", nullptr, "Ciężar objętościowy płuczki [kN/m3]:", "14,71", true, Access::Input},
    {"LE_SredOtworuWiert", nullptr, "Średnica otworu wiertniczego [mm]:", "300", true, Access::Input},
    {"LE_CisnHydroKinet", nullptr, "Ciśnienie hydrokinetyczne [kPa]:", "70,0", true, Access::Input},
    {"TarcieodCH", nullptr, "Siła tarcia od ciśn. hydrokinet. [kN]:", "1,37", true, Access::ReadOnly},
};

// Rows handed to expectCombos. Each row names a list, its caption label and caption, its items, a
// start index into them (2 picks "SDR 11" for the class) and a flag. The flag is false only for
// the jacket kind and the ballast liquid.
const ComboCase kCombos[] = {
    {"CB_Rodzaj", "L_Rodzaj", "Materiał:", {"PE100", "PE100 RC"}, 0, true},
    {"CombBox_Typ",
     "Lab_Typ",
     "Typ:",
     {"jednowarstwowa", "dwuwarstwowa", "trójwarstwowa", "z płaszczem ochronnym"},
     0,
     true},
    {"CombBox_Klasa",
     "Lab_Klasa",
     "Klasa:",
     {"SDR 7,4", "SDR 9", "SDR 11", "SDR 13,6", "SDR 17", "SDR 17,6", "SDR 21", "SDR 26", "SDR 33"},
     2,
     true},
    {"CombBox_Srednica", "Lab_Srednica", "Średnica [mm]:", {"140"}, 0, true},
    {"CombBox_RodzajPlaszcza",
     "Lab_RodzajPlaszcza",
     "Rodzaj płaszcza ochronnego:",
     {"Polipropylen (PP)", "Polietylen (PE)"},
     0,
     false},
    {"CombBox_CzasRozc",
     "Lab_CzasRozc",
     "Czas rozciągania:",
     {"do 1 godziny", "do 12 godzin", "do 24 godzin"},
     1,
     true},
    {"CombBox_TempRury",
     "Lab_TempRury",
     "Temperatura rury [st. C]:",
     {"do 23", "od 24 do 27", "od 28 do 32", "od 33 do 37", "od 38 do 42", "powyżej 42"},
     0,
     true},
    {"CombBox_Balastowanie", "Label1", "Balastowanie:", {"NIE", "TAK"}, 0, true},
    {"CombBoxCieczBalast", "Lab_CieczBalast", "Ciecz balastująca:", {"woda", "płuczka"}, 0, false},
};

// A group box name with the title it must show; the test also requires each box to sit directly on
// Panel_DaneWyj.
struct GroupCase {
    const char* name;
    const char* title;
};

const GroupCase kGroups[] = {
    {"GroupBoxRura", "Wybór rury"},
    {"GB_MetodaObl", "Wybór metody obliczeniowej siły instalacyjnej"},
    {"GB_WyborTerenu", "Nad przewiertem"},
    {"GroupBoxParamObl", "Parametry obliczeniowe"},
};

struct RadioCase {
    const char* name;
    const char* group; // the buttons of one group exclude each other
    const char* text;
    bool checked;
};

// In each of the two groups exactly one button starts checked: ASTM for the method and flat ground
// for the terrain.
const RadioCase kRadios[] = {
    {"RB_ASTM", "GB_MetodaObl", "ASTM F1962 (trajektoria z 3 odcinków)", true},
    {"RB_PRCI", "GB_MetodaObl", "PRCI (trajektoria z 5 odcinków)", false},
    {"RB_TerenPlaski", "GB_WyborTerenu", "Teren płaski", true},
    {"RB_Nasyp", "GB_WyborTerenu", "Nasyp", false},
    {"RB_CiekWodny", "GB_WyborTerenu", "Ciek", false},
};

using DaneWyjControlsTest = MainWindowTest;

// For a row with labelName the caption is a separate QLabel found by name. Otherwise the edit must
// be a LabeledEdit whose own label sits on the left. Either way the caption must match the row's
// text and enabled state.
TEST_F(DaneWyjControlsTest, FieldsStartWithTheirCaptionsTextsAndStates)
{
    for (const FieldCase& c : kFields) {
        SCOPED_TRACE(c.name);
        // ASSERT leaves the whole test function, not just this row, so one missing field hides the
        // checks of every later row.
        auto* field = control<platform::Edit>(c.name);
        ASSERT_NE(field, nullptr);
        QLabel* caption = nullptr;
        if (c.labelName) {
            caption = control<QLabel>(c.labelName);
        } else {
            // qobject_cast yields null for a plain edit, so a row wrongly given no labelName fails
            // here instead of crashing on label().
            auto* labeled = qobject_cast<platform::LabeledEdit*>(field);
            ASSERT_NE(labeled, nullptr) << "a labelled edit";
            EXPECT_EQ(labeled->labelText(), QString::fromUtf8(c.caption));
            EXPECT_EQ(labeled->labelPosition(), platform::LabeledEdit::Left);
            caption = labeled->label();
        }
        ASSERT_NE(caption, nullptr);
        EXPECT_EQ(caption->text(), QString::fromUtf8(c.caption));
        EXPECT_EQ(caption->isEnabled(), c.enabled);
        EXPECT_EQ(field->text(), QString::fromUtf8(c.text));
        EXPECT_EQ(field->isEnabled(), c.enabled);
        EXPECT_EQ(field->toolTip(), QString::fromUtf8(c.toolTip));
        // Only Access::ReadOnly makes the edit read-only and menu-coloured. A SkippedInput stays
        // editable and window-coloured, and differs from an Input only in the tab stop.
        const bool readOnly = c.access == Access::ReadOnly;
        EXPECT_EQ(field->isReadOnly(), readOnly);
        EXPECT_EQ(field->color(), readOnly ? platform::colors::menu : platform::colors::window);
        // Only the TabFocus bit is tested, so click focus may remain. LE_OporPluczki keeps the bit
        // although disabled; Tab skips it for being disabled.
        EXPECT_EQ(bool(field->focusPolicy() & Qt::TabFocus), c.access == Access::Input);
        EXPECT_TRUE(field->isVisible());
    }
}

// All expectations for the lists live in the fixture's expectCombos, driven by every row of
// kCombos.
TEST_F(DaneWyjControlsTest, CombosAreDropDownListsSkippedByTab)
{
    expectCombos(kCombos);
}

TEST_F(DaneWyjControlsTest, GroupsAndRadioButtonsStartInTheAstmFlatGroundState)
{
    auto* panel = control<QWidget>("Panel_DaneWyj");
    ASSERT_NE(panel, nullptr);
    // The panel's size is fixed at 657 by 604, and every group must be its direct child.
    EXPECT_EQ(panel->size(), QSize(657, 604));
    for (const GroupCase& c : kGroups) {
        auto* group = control<platform::GroupBox>(c.name);
        ASSERT_NE(group, nullptr);
        EXPECT_EQ(group->title(), QString::fromUtf8(c.title)) << c.name;
        // Comparing the parent pointer fails a box nested one level deeper even when its title is
        // right.
        EXPECT_EQ(group->parentWidget(), panel) << c.name;
    }
    for (const RadioCase& c : kRadios) {
        SCOPED_TRACE(c.name);
        auto* radio = control<QRadioButton>(c.name);
        ASSERT_NE(radio, nullptr);
        EXPECT_EQ(radio->text(), QString::fromUtf8(c.text));
        EXPECT_EQ(radio->isChecked(), c.checked);
        EXPECT_TRUE(radio->isEnabled());
        // Auto-exclusive buttons exclude each other by sharing a parent, so the parent's object
        // name checked next is what ties each button to its group.
        EXPECT_TRUE(radio->autoExclusive());
        EXPECT_EQ(radio->parentWidget()->objectName(), QString::fromUtf8(c.group));
    }
}

TEST_F(DaneWyjControlsTest, TabWalksTheEnabledInputsColumnByColumn)
{
    // LE_OporPluczki is disabled with the ASTM F1962 method; combos and
    // read-only results are no tab stops.
    const char* const order[] = {"LE_WodaGruntInstalacja", "Edit_WspBezpRozc", "LE_WspTarcia",
                                 "LE_WspTarciaTerenu",     "LE_DodatkowaDlug", "Edit_WytrzNaRozc",
                                 "LE_ModulE12h",           "LE_GestoscPE100",  "LE_Ciezar_ObjPluczki",
                                 "LE_SredOtworuWiert",     "LE_CisnHydroKinet"};
    // The tab is made current before setFocus; focus and the Tab chain reach only visible widgets.
    window->pageControl()->setCurrentIndex(kTabIndex);
    QWidget* current = control<QWidget>(order[0]);
    current->setFocus();
    // The first name is focused directly, so the walk starts at the second and expects each Tab
    // press to land on the next name.
    for (const char* next : std::span(order).subspan(1)) {
        QTest::keyClick(current, Qt::Key_Tab);
        // The focus is read back from the application each step. The next key press goes to
        // whatever widget really holds focus.
        current = QApplication::focusWidget();
        // A Tab that leaves no focused widget ends the test here, before the null widget could be
        // used by the next key click.
        ASSERT_NE(current, nullptr);
        EXPECT_EQ(current->objectName(), QString::fromUtf8(next));
    }
}

TEST_F(DaneWyjControlsTest, LayoutIsTidy)
{
    // The page is shown first so that expectTidy measures the tab's widgets as laid out on screen.
    window->pageControl()->setCurrentIndex(kTabIndex);
    formlayout::expectTidy(*control<QWidget>("TabDaneWyj"));
}

} // namespace
