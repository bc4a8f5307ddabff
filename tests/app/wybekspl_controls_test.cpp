// The tab "Wyboczenie eksploatacyjne" as the window opens: every control of
// the cover layers, the loads and the operational check with its caption,
// start text, items, enabled state, colour and tab stop, and a tidy layout.

#include "formlayout.h"
#include "mainwindow_fixture.h"

#include "platform/widgets/colors.h"
#include "platform/widgets/combobox.h"
#include "platform/widgets/groupbox.h"
#include "platform/widgets/labelededit.h"
#include "platform/widgets/memo.h"
#include "platform/widgets/picturebox.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace {

// The page index of this tab, used only when the layout test selects it.
constexpr int kTabIndex = 3;

// The 22 soil kinds. The four soil combos in kCombos share this one list.
const QStringList kSoils = {"żwiry i pospółki luźne",
                            "żwiry i pospółki średniozagęszczone",
                            "żwiry i pospółki zagęszczone",
                            "piaski grube i średnie luźne",
                            "piaski grube i średnie średniozagęszczone",
                            "piaski grube i średnie zagęszczone",
                            "piaski drobne i pylaste luźne",
                            "piaski drobne i pylaste średniozagęszczone",
                            "piaski drobne i pylaste zagęszczone",
                            "gliny skonsolidowane półzwarte",
                            "gliny skonsolidowane twardoplastyczne",
                            "gliny skonsolidowane plastyczne",
                            "gliny skonsolidowane miękoplastyczne",
                            "gliny nieskonsolidowane półzwarte",
                            "gliny nieskonsolidowane twardoplastyczne",
                            "gliny nieskonsolidowane plastyczne",
                            "gliny nieskonsolidowane miękoplastyczne",
                            "iły półzwarte",
                            "iły twardoplastyczne",
                            "iły plastyczne",
                            "iły miękoplastyczne",
                            "skały osadowe"};

// Inputs are white and reached by Tab; read-only fields are menu-coloured
// and skipped by Tab.
enum class Access { Input, ReadOnly };

// One row of the field table. The access value sets the expected read-only flag, colour and Tab
// reachability together.
struct FieldCase {
    const char* name;
    const char* label;
    const char* text;
    // The enabled state is independent of access. LE_Hg2_3 is both disabled and read-only, while
    // LE_Hg2 is enabled and read-only.
    bool enabled;
    Access access;
};

// The numeric start texts use the decimal comma and two decimals, and they are compared verbatim.
// An empty text marks a result that starts blank.
const FieldCase kFields[] = {
    {"LE_HwybEkspl", "Hr [m]=", "7,00", true, Access::Input},
    {"LE_Hwe", "Hw [m]=", "1,00", true, Access::Input},
    {"LE_Hz", "Hz [m]=", "1,00", false, Access::Input},
    {"LE_Hg1", "warstwa 1        Hg1 [m]=", "6,90", true, Access::Input},
    {"LE_Hg2_1", "warstwa 2.1  Hg2.1 [m]=", "0,00", false, Access::Input},
    {"LE_Hg2_2", "warstwa 2.2  Hg2.2 [m]=", "0,00", false, Access::Input},
    {"LE_Hg2_3", "warstwa 2.3  Hg2.3 [m]=", "0,00", false, Access::ReadOnly},
    {"LE_Hg2", "Hg2 [m]=", "0,00", true, Access::ReadOnly},
    {"LE_Podcisn", "Podciśnienie [bar]:", "0,00", false, Access::Input},
    {"LE_MinWspBezpWybEkspl", "Minimalny współczynnik bezpieczeństwa wyboczenia rury [-]:", "2,00", true,
     Access::Input},
    {"LE_CiezarGruntu", "Ciężar gruntu -", "", true, Access::ReadOnly},
    {"LE_ObcWodaGrunt", "Słup wody -", "", true, Access::ReadOnly},
    {"LE_ObcPojazdy", "Pojazdy -", "", true, Access::ReadOnly},
    {"LE_ObcPodcisn", "Podciśnienie -", "", true, Access::ReadOnly},
    {"LE_SumaObc", "Sumaryczne -", "", true, Access::ReadOnly},
    {"LE_WspKoncentr", "Wsp. redukcji obciąż. grunt. [-]:", "", true, Access::ReadOnly},
    {"LE_UgiecieEkspl", "Ugięcie rury [%]:", "", true, Access::ReadOnly},
    {"LE_WspUgiecEkspl", "Współczynnik ugięcia [-]:", "", true, Access::ReadOnly},
    {"LE_CisnWybEkspl", "Obciążenie wyboczenia [kPa]:", "", true, Access::ReadOnly},
    {"LE_WspBezpEkspl", "Wsp. bezpieczeństwa [-]:", "", true, Access::ReadOnly},
};

// Each row is handed as a whole to expectCombos. The soil rows pass the shared kSoils list, and
// the other combos give their items inline.
const ComboCase kCombos[] = {
    {"CB_RodzajGruntuW1", "Label2", "Rodzaj gruntu:", kSoils, 1, true},
    {"CB_RodzajGruntuW2_1", "L_RodzGruntW21", "Rodzaj gruntu:", kSoils, 1, false},
    {"CB_RodzajGruntuW2_2", "L_RodzGruntW22", "Rodzaj gruntu:", kSoils, 1, false},
    {"CB_RodzajGruntuW2_3", "L_RodzGruntW23", "Rodzaj gruntu:", kSoils, 1, false},
    {"CB_Pojazdy", "L_Pojazdy", "Pojazdy:", {"brak", "samochody", "tramwaje", "kolej"}, 0, true},
    {"CB_RodzajRuroc", "L_RodzajRuroc", "Rodzaj pracy:", {"bezciśnieniowy", "ciśnieniowy"}, 0, true},
    {"CB_RedukObcGrunt",
     "L_RedukObcGrunt",
     "Redukcja obciąż. gruntem wynikająca ze zjawiska przesklepienia:",
     {"NIE", "TAK"},
     0,
     true},
};

using WybEksplControlsTest = MainWindowTest;

TEST_F(WybEksplControlsTest, FieldsStartWithTheirCaptionsTextsAndStates)
{
    for (const FieldCase& c : kFields) {
        SCOPED_TRACE(c.name);
        auto* field = control<platform::LabeledEdit>(c.name);
        ASSERT_NE(field, nullptr);
        const bool readOnly = c.access == Access::ReadOnly;
        EXPECT_EQ(field->labelText(), QString::fromUtf8(c.label));
        EXPECT_EQ(field->labelPosition(), platform::LabeledEdit::Left);
        EXPECT_EQ(field->text(), QString::fromUtf8(c.text));
        // The enabled flag is read through the Qt property system by name.
        EXPECT_EQ(field->property("enabled").toBool(), c.enabled);
        EXPECT_EQ(field->isReadOnly(), readOnly);
        // Read-only fields expect the menu colour and inputs expect window. There is no third
        // colour among these fields.
        EXPECT_EQ(field->color(), readOnly ? platform::colors::menu : platform::colors::window);
        // Only the Tab bit of the policy is tested. StrongFocus contains it and ClickFocus does
        // not, so any other bits of the policy are not constrained.
        EXPECT_EQ(bool(field->focusPolicy() & Qt::TabFocus), !readOnly);
        // None of the fields on this tab may carry a tool tip.
        EXPECT_TRUE(field->toolTip().isEmpty());
    }
}

TEST_F(WybEksplControlsTest, CombosAreDropDownListsSkippedByTab)
{
    expectCombos(kCombos);
}

TEST_F(WybEksplControlsTest, ResultGroupHoldsDurationChoiceButtonAndStatus)
{
    const QPair<const char*, const char*> captions[] = {
        {"GrBoxWybInstDaneWyj", "Dane wyjściowe"},
        {"GrBoxWybInstWyniki", "Wyniki"},
    };
    // Each group box title is compared with its UTF-8 literal. The name is streamed into the
    // failure message to show which box failed.
    for (const auto& [name, title] : captions)
        EXPECT_EQ(control<platform::GroupBox>(name)->title(), QString::fromUtf8(title)) << name;
    EXPECT_EQ(control<QLabel>("Label6")->text(), QStringLiteral("OBCIĄŻENIA [kPa]:"));
    EXPECT_EQ(control<QLabel>("L_ObliczDlaSztywn")->text(), QStringLiteral("Oblicz dla sztywności:"));

    auto* shortTerm = control<QRadioButton>("RB_Krotkoterm");
    auto* longTerm = control<QRadioButton>("RB_Dlugotermin");
    EXPECT_EQ(shortTerm->text(), QStringLiteral("Krótkoterminowej"));
    EXPECT_EQ(longTerm->text(), QStringLiteral("Długoterminowej"));
    EXPECT_TRUE(shortTerm->isChecked());
    EXPECT_FALSE(longTerm->isChecked());
    EXPECT_TRUE(longTerm->isEnabled());
    // Clicking the long-term button must clear the short-term one. That proves both radio buttons
    // belong to one exclusive group.
    longTerm->click();
    EXPECT_FALSE(shortTerm->isChecked()) << "the two durations exclude each other";

    EXPECT_EQ(control<QPushButton>("But_OblWybEkspl")->text(), QStringLiteral("OBLICZ"));
    auto* status = control<platform::Memo>("Status_WybEkspl");
    EXPECT_EQ(status->text(), QStringLiteral("Po wprowadzeniu danych wyjściowych kliknij przycisk OBLICZ."));
    EXPECT_TRUE(status->isReadOnly());
    // The status memo is read-only and uses the infoBk colour, the same as the status edit on the
    // trajectory tab.
    EXPECT_EQ(status->color(), platform::colors::infoBk);
}

TEST_F(WybEksplControlsTest, PanelAboveTheDrawingBoxAtTheBottom)
{
    auto* tab = control<QWidget>("TabWybEkspl");
    auto* panel = control<QWidget>("PanelWybEkspl");
    auto* box = control<platform::GroupBox>("GB_Rysunek");
    auto* picture = control<platform::PictureBox>("ImgWybEkspl");
    ASSERT_TRUE(tab && panel && box && picture);
    EXPECT_EQ(panel->size(), QSize(986, 340));
    // The drawing box spans the tab's full width with its last 290 pixel rows. In a tab 600 high
    // it starts at y = 310.
    EXPECT_EQ(box->geometry(), QRect(0, tab->height() - 290, tab->width(), 290));
    EXPECT_LE(panel->geometry().bottom(), box->y()) << "the panel is centred above the drawing box";
    EXPECT_EQ(picture->size(), QSize(799, 239));
    // The picture must be centred in the box within one pixel. The expression x * 2 + width -
    // boxWidth is zero for exact centring. In a 1000-wide box, a 799-wide picture at x = 100 gives
    // -1, which is accepted because an odd leftover cannot be split evenly.
    EXPECT_LE(qAbs(picture->x() * 2 + picture->width() - box->width()), 1);
    EXPECT_LE(qAbs(picture->y() * 2 + picture->height() - box->height()), 1);
    EXPECT_EQ(box->palette().color(QPalette::Window), platform::colors::white);
}

TEST_F(WybEksplControlsTest, LayoutIsTidy)
{
    // The tab is shown first, so expectTidy checks the geometry as laid out on screen.
    window->pageControl()->setCurrentIndex(kTabIndex);
    formlayout::expectTidy(*control<QWidget>("TabWybEkspl"));
}

} // namespace
