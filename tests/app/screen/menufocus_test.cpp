// The field being edited is not forgotten when the user taps Alt, or opens a
// menu with the mouse and closes it with Escape: the focus rests on the menu
// bar, and the next click on another field runs the exit of the field left,
// so what follows computes from the value the user typed.

#include "app/mainwindow_fixture.h"

#include "platform/numbers.h"

#include <QMenu>
#include <QMenuBar>
#include <QTabBar>

#include <ostream>
#include <tuple>
#include <vector>

namespace {

// How the user passes through the menu bar.
struct Route {
    const char* name;
    void (*run)(MainWindow& window);
};

void tapAlt(MainWindow&)
{
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Alt);
}

void openPlikiWithTheMouseCloseWithEscape(MainWindow& window)
{
    QMenuBar* bar = window.menuBar();
    auto* pliki = window.findChild<QMenu*>(QStringLiteral("Pliki"));
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->actionGeometry(pliki->menuAction()).center());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(pliki));
    QTest::keyClick(pliki, Qt::Key_Escape);
}

// One edit of the reproductions: the tab, the field typed into, the field
// clicked next, the button clicked then (if any), and the texts expected.
struct Typing {
    const char* name;
    int tab;
    const char* field;
    const char* typed;
    const char* next;
    const char* button;
    std::vector<std::pair<const char*, const char*>> expected; // written with a comma
};

const Typing kTypings[] = {
    {"CoverLayer1",
     3,
     "LE_Hg1",
     "5",
     "LE_MinWspBezpWybEkspl",
     "But_OblWybEkspl",
     {{"LE_Hg1", "5,00"},
      {"LE_Hg2", "1,93"},
      {"LE_CiezarGruntu", "82,24"},
      {"LE_SumaObc", "141,08"},
      {"LE_WspBezpEkspl", "13,27"},
      {"Status_WybEkspl", "Prawidłowo! Współczynnik bezpieczeństwa większy od minimalnego."}}},
    {"PathLength",
     2,
     "LE_Traj_L",
     "400",
     "LE_Traj_MinR",
     nullptr,
     {{"LE_Traj_L", "400,0"}, {"LE_Traj_L3", "309,4"}, {"LE_SilaCiagn", "43,93"}}},
};

const QLocale kLocales[] = {QLocale(QLocale::Polish, QLocale::Poland),
                            QLocale(QLocale::English, QLocale::UnitedStates)};

using Case = std::tuple<Typing, Route, QLocale>;

void PrintTo(const Typing& edit, std::ostream* out)
{
    *out << edit.name;
}

void PrintTo(const Route& route, std::ostream* out)
{
    *out << route.name;
}

std::string caseName(const ::testing::TestParamInfo<Case>& info)
{
    const Typing& typing = std::get<0>(info.param);
    const bool comma = std::get<2>(info.param).decimalPoint() == QStringLiteral(",");
    return std::string(typing.name) + "_" + std::get<1>(info.param).name + (comma ? "_comma" : "_point");
}

class ThroughTheMenuBar : public MainWindowTest, public ::testing::WithParamInterface<Case> {
protected:
    static void click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton); }
    QWidget* named(const char* name) const { return control<QWidget>(name); }
    void clickTab(int index) const
    {
        QTabBar* tabs = window->pageControl()->tabBar();
        QTest::mouseClick(tabs, Qt::LeftButton, Qt::NoModifier, tabs->tabRect(index).center());
    }
};

TEST_P(ThroughTheMenuBar, TheNextFieldClickedRunsTheExitOfTheFieldEdited)
{
    const auto& [edit, route, locale] = GetParam();
    const platform::LocaleOverride scope(locale);
    clickTab(edit.tab);
    click(named(edit.field));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(QApplication::focusWidget(), QString::fromUtf8(edit.typed));

    route.run(*window);
    ASSERT_EQ(QApplication::focusWidget(), window->menuBar());

    click(named(edit.next));
    if (edit.button != nullptr)
        click(named(edit.button));
    for (const auto& [name, text] : edit.expected)
        EXPECT_EQ(named(name)->property("text").toString(), local(text)) << name;
}

INSTANTIATE_TEST_SUITE_P(Reproductions, ThroughTheMenuBar,
                         ::testing::Combine(::testing::ValuesIn(kTypings),
                                            ::testing::Values(Route{"TapAlt", tapAlt},
                                                              Route{"MenuClosedByEscape",
                                                                    openPlikiWithTheMouseCloseWithEscape}),
                                            ::testing::ValuesIn(kLocales)),
                         caseName);

} // namespace
