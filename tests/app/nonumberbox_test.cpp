// The box for a field that holds no number, as the user meets it: it comes
// from what the user did (a field left, an up-down click, "OBLICZ", the
// report), once, never from a resize or the trajectory tab shown; and it names
// the field by its caption, in the words of what read it, with what to do.

#include "mainwindow_fixture.h"

#include "platform/numbers.h"
#include "platform/widgets/edit.h"
#include "platform/widgets/updown.h"

#include <QAction>
#include <QPushButton>
#include <QTabBar>

#include <ostream>

namespace {

constexpr int kProjectTab = 0;
constexpr int kTrajectoryTab = 2;

QString box(const char* text)
{
    return QString::fromUtf8(text);
}

class NoNumberBoxTest : public MainWindowTest {
protected:
    QTabBar* tabs() const { return window->pageControl()->tabBar(); }
    void clickTab(int index)
    {
        QTest::mouseClick(tabs(), Qt::LeftButton, Qt::NoModifier, tabs()->tabRect(index).center());
    }
    // Brings the page of the field to the front, unless it is there.
    void clickTabOf(QWidget* field)
    {
        QWidget* page = field;
        while (page->parentWidget() != nullptr && !page->parentWidget()->inherits("QStackedWidget"))
            page = page->parentWidget();
        if (window->pageControl()->currentWidget() != page)
            clickTab(window->pageControl()->indexOf(page));
    }

    // Clicks into the field on its page and types its new text over the old
    // one; the focus stays in the field.
    void type(const char* name, const char* keys)
    {
        auto* field = control<platform::Edit>(name);
        clickTabOf(field);
        QTest::mouseClick(field, Qt::LeftButton);
        ASSERT_TRUE(field->hasFocus()) << name;
        QTest::keyClick(field, Qt::Key_End);
        for (qsizetype i = field->text().size(); i > 0; --i)
            QTest::keyClick(field, Qt::Key_Backspace);
        QTest::keyClicks(field, keys);
    }

    // Types and leaves the field with the Tab key.
    void typeAndLeave(const char* name, const char* keys)
    {
        type(name, keys);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }

    void clickUpDown(const char* name)
    {
        auto* upDown = control<platform::UpDown>(name);
        QTest::mouseClick(upDown, Qt::LeftButton, Qt::NoModifier, QPoint(upDown->width() / 2, 2));
    }

    void resizeSteps()
    {
        for (int step = 1; step <= 4; ++step) {
            window->resize(1230 + 20 * step, 694 + 10 * step);
            QApplication::processEvents();
        }
    }

    QString text(const char* name) const { return control<QWidget>(name)->property("text").toString(); }

    // The boxes shown since the last call.
    QStringList boxes()
    {
        const QStringList shown = dialogs.messages();
        dialogs.clear();
        return shown;
    }

    platform::LocaleOverride comma{QLocale(QLocale::Polish, QLocale::Poland)};
};

// A field that holds no number, typed in and left for the tabs, and what the
// bore-path recomputation says of it from then on.
struct UnreadableCase {
    const char* field;
    const char* keys;
    const char* leaveBox;   // the box of leaving the field
    const char* recomputed; // what every recomputation says of it
};

void PrintTo(const UnreadableCase& c, std::ostream* os)
{
    *os << c.field;
}

const UnreadableCase kUnreadableCases[] = {
    {"LE_GestoscPE100", ",",
     "Parametry wyjściowe: pole „Ciężar objętościowy PE [kN/m3]” nie zawiera liczby („,”). Wpisz w nie "
     "liczbę.",
     "Siła instalacyjna: pole „Ciężar objętościowy PE [kN/m3]” nie zawiera liczby („,”). Wpisz w nie "
     "liczbę."},
    {"LE_Traj_L", "", "Trajektoria przewiertu: pole „Odległość FA [m] L=” jest puste. Wpisz w nie liczbę.",
     "Trajektoria przewiertu: pole „Odległość FA [m] L=” jest puste. Wpisz w nie liczbę."},
};

class UnreadableField : public NoNumberBoxTest, public ::testing::WithParamInterface<UnreadableCase> {
protected:
    void SetUp() override
    {
        NoNumberBoxTest::SetUp();
        type(GetParam().field, GetParam().keys);
        clickTab(kProjectTab);
        ASSERT_EQ(boxes(), QStringList{box(GetParam().leaveBox)});
    }
};

// Showing the trajectory tab and resizing the window recompute the path: the
// status line names the field, and no box comes.
TEST_P(UnreadableField, NoBoxFromTheTabShownOrAResize)
{
    clickTab(kTrajectoryTab);
    QApplication::processEvents();
    resizeSteps();
    EXPECT_EQ(boxes(), QStringList());
    EXPECT_EQ(text("LE_Traj_Status"), box(GetParam().recomputed));
}

// Every action of the user that recomputes with the field shows one box:
// leaving another field of the path (its new value cannot be carried out), a
// click on an up-down, the report.
TEST_P(UnreadableField, EachUserActionShowsOneBox)
{
    const QStringList once{box(GetParam().recomputed)};
    typeAndLeave("LE_Traj_MinR", "50");
    EXPECT_EQ(boxes(), once) << "another field left";
    clickUpDown("UD_Traj_Hwe");
    EXPECT_EQ(boxes(), once) << "an up-down click";
    control<QAction>("R_GenerujRaport")->trigger();
    EXPECT_EQ(boxes(), once) << "the report";
}

INSTANTIATE_TEST_SUITE_P(Fields, UnreadableField, ::testing::ValuesIn(kUnreadableCases),
                         [](const ::testing::TestParamInfo<UnreadableCase>& info) {
                             return std::string(info.param.field);
                         });

// The page switch that leaves the field: one box, the field's, given before
// the switch, while the page that holds the field is still shown in full;
// the trajectory page that comes in adds none.
TEST_F(NoNumberBoxTest, ATabSwitchFromTheFieldShowsOnlyItsOwnBox)
{
    for (const bool keyboard : {true, false}) {
        SCOPED_TRACE(keyboard ? "Ctrl+Tab" : "a click on the tab");
        type("LE_GestoscPE100", ",");
        if (keyboard)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
        else
            clickTab(kTrajectoryTab);
        QApplication::processEvents();
        EXPECT_EQ(window->pageControl()->currentIndex(), kTrajectoryTab);
        EXPECT_EQ(boxes(), QStringList{box("Parametry wyjściowe: pole „Ciężar objętościowy PE [kN/m3]” nie "
                                           "zawiera liczby („,”). Wpisz w nie liczbę.")});
        typeAndLeave("LE_GestoscPE100", "9,41");
        ASSERT_EQ(boxes(), QStringList());
    }
}

// Every box for a field that holds no number names it by its caption (runs
// of blanks made single), in the words of the tab or calculation that read
// it, with what to do; an emptied field of each tab, or one that holds only a
// separator where an emptied one takes its default. The expected texts hold
// no comma but the typed one.
struct NamedCase {
    const char* field;
    const char* keys;
    const char* box;
};

void PrintTo(const NamedCase& c, std::ostream* os)
{
    *os << c.field;
}

class NamedField : public NoNumberBoxTest, public ::testing::WithParamInterface<NamedCase> {};

TEST_P(NamedField, TheBoxNamesTheFieldAndWhatToDo)
{
    for (const QLocale& locale : {QLocale(QLocale::Polish, QLocale::Poland), QLocale(QLocale::English)}) {
        platform::LocaleOverride scope(locale);
        SCOPED_TRACE(locale.name().toStdString());
        // Layer 2.1 takes a thickness once layer 1 leaves some of the cover.
        typeAndLeave("LE_Hg1", "3");
        boxes();
        typeAndLeave(GetParam().field, GetParam().keys);
        // A typed separator is the locale's.
        EXPECT_EQ(boxes(), QStringList{local(GetParam().box)});
    }
}

INSTANTIATE_TEST_SUITE_P(
    Tabs, NamedField,
    ::testing::Values(
        NamedCase{"LE_Traj_L", "",
                  "Trajektoria przewiertu: pole „Odległość FA [m] L=” jest puste. Wpisz w nie liczbę."},
        NamedCase{
            "LE_Traj_Hwe", "",
            "Trajektoria przewiertu: pole „Zagłębienie punktu C [m] HC=” jest puste. Wpisz w nie liczbę."},
        NamedCase{
            "LE_Traj_alfa", ",",
            "Trajektoria przewiertu: pole „Kąt wyjścia w punkcie A [°]” nie zawiera liczby („,”). Wpisz "
            "w nie liczbę."},
        NamedCase{
            "LE_MinWspBWybInst", "",
            "Trajektoria przewiertu: pole „Min. wsp. bezpieczeństwa [-]” jest puste. Wpisz w nie liczbę."},
        NamedCase{
            "LE_ZaglPrzesz", ",",
            "Trajektoria przewiertu: pole „Zagłębienie od poziomu wejścia [m]” nie zawiera liczby („,”). "
            "Wpisz w nie liczbę."},
        NamedCase{"LE_Hg2_1", "",
                  "Wyboczenie eksploatacyjne: pole „warstwa 2.1 Hg2.1 [m]=” jest puste. Wpisz w nie liczbę."},
        NamedCase{"LE_Hwe", ",",
                  "Wyboczenie eksploatacyjne: pole „Hw [m]=” nie zawiera liczby („,”). Wpisz w nie liczbę."},
        NamedCase{
            "Edit_WytrzNaRozc", ",",
            "Parametry wyjściowe: pole „Wytrzymalość na rozciąganie PE [MPa]” nie zawiera liczby („,”). "
            "Wpisz w nie liczbę."},
        NamedCase{"LE_CisnHydroKinet", ",",
                  "Siła tarcia od ciśnienia hydrokinetycznego: pole „Ciśnienie hydrokinetyczne [kPa]” nie "
                  "zawiera liczby („,”). Wpisz w nie liczbę."}),
    [](const ::testing::TestParamInfo<NamedCase>& info) { return std::string(info.param.field); });

// "OBLICZ" with a field of the operational check that holds no number: the
// box names it, once.
TEST_F(NoNumberBoxTest, TheOperationalCheckNamesItsField)
{
    typeAndLeave("LE_Hwe", ",");
    boxes();
    QTest::mouseClick(control<QPushButton>("But_OblWybEkspl"), Qt::LeftButton);
    EXPECT_EQ(boxes(), QStringList{box("Wyboczenie eksploatacyjne: pole „Hw [m]=” nie zawiera liczby („,”). "
                                       "Wpisz w nie liczbę.")});
}

// An obstacle entered from a field that holds no number names that field.
TEST_F(NoNumberBoxTest, AnObstacleFromAFieldThatHoldsNoNumberNamesIt)
{
    typeAndLeave("LE_WprowOdlegPrzesz", ",");
    boxes();
    control<QPushButton>("B_WprowadzPrzeszk")->click();
    EXPECT_EQ(boxes(), QStringList{box("Trajektoria przewiertu: pole „Odległość od punktu wejścia F [m]” nie "
                                       "zawiera liczby („,”). Wpisz w nie liczbę.")});
}

} // namespace
