// The window as a whole: caption, menus, the close question, centring of the
// tab contents and the activation handler.

#include "mainwindow_fixture.h"
#include "support/testnames.h"

#include "design/design.h"
#include "platform/runtimefolder.h"
#include "platform/widgets/picturebox.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QStackedWidget>
#include <QTemporaryDir>

namespace {

using platform::ScriptedDialogs;

TEST_F(MainWindowTest, StartsWithCaptionMenusAndParametersTab)
{
    // The caption is compared whole, so any added suffix or version text fails the test.
    EXPECT_EQ(window->windowTitle(), QStringLiteral("WIRTAN 3.0"));
    // Index 1 is the second of the five tabs listed below, so the window starts on the parameters
    // page and not on the first tab.
    EXPECT_EQ(window->pageControl()->currentIndex(), 1);

    const QStringList tabs = {"Dane projektu", "Parametry wyjściowe", "Trajektoria przewiertu",
                              "Wyboczenie eksploatacyjne", "Krytyczne ciśnienie płuczki"};
    ASSERT_EQ(window->pageControl()->count(), tabs.size());
    for (int i = 0; i < tabs.size(); ++i)
        EXPECT_EQ(window->pageControl()->tabText(i), tabs[i]);

    const QList<QPair<QString, QStringList>> menus = {
        {"Pliki", {"Otwórz projekt", "Zapisz projekt", "Zakończ program"}},
        {"Raport", {"Generuj raport", "Konfiguracja raportu"}},
        {"Pomoc", {"Obsługa programu", "O programie"}},
    };
    // Menu-bar actions are matched by position to the expected menus, and each one's submenu items
    // are compared as a whole list, so order counts too.
    const QList<QAction*> menuActions = window->menuBar()->actions();
    ASSERT_EQ(menuActions.size(), menus.size());
    for (int m = 0; m < menus.size(); ++m) {
        EXPECT_EQ(menuActions[m]->text(), menus[m].first);
        QStringList items;
        for (QAction* item : menuActions[m]->menu()->actions())
            items << item->text();
        EXPECT_EQ(items, menus[m].second);
    }
}

TEST_F(MainWindowTest, FormCreateFillsTablesAndRowCount)
{
    // Read straight after construction, so creating the window alone must fill the design tables
    // and set the row count.
    EXPECT_EQ(window->design().LiczbaWierszy, 2);
    EXPECT_EQ(window->design().NazwyG[0], QStringLiteral("żwiry i pospółki L"));
    // The abbreviation table must reach at least index 21, and that entry must be empty.
    EXPECT_TRUE(window->design().NazwyGSkrot[21].isEmpty());
}

TEST_F(MainWindowTest, FormPicturesAreThereFromTheStart)
{
    const std::pair<const char*, QSize> pictures[] = {
        {"ImgWybEkspl", {799, 239}}, {"Image3", {166, 248}}, {"Image2", {170, 120}}};
    for (const auto& [name, size] : pictures) {
        auto* box = control<platform::PictureBox>(name);
        ASSERT_NE(box, nullptr);
        // Both the picture and its box must have the exact size, so a box that scaled or cropped
        // its picture would fail.
        EXPECT_EQ(box->picture().size(), size) << name;
        EXPECT_EQ(box->size(), size) << name;
    }
}

TEST_F(MainWindowTest, QtsOwnTextsArePolishWhenTheTranslationIsThere)
{
    // Skipped rather than failed when the Polish Qt catalogue is not in the runtime folder.
    if (!QFile::exists(platform::runtimePath(QStringLiteral("Lang/qtbase_pl.qm"))))
        GTEST_SKIP() << "no Polish translation of Qt on this machine";
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&Yes"), QStringLiteral("&Tak"));
}

// A plain test rather than the fixture, because the runtime folder must be changed before any
// window is built.
TEST(MainWindowStart, OpensWithoutTheLangFolder)
{
    QTemporaryDir emptyFolder;
    // The runtime folder points at an empty temporary directory, so no Lang folder exists for the
    // window to load from.
    platform::setRuntimeFolder(emptyFolder.path());
    platform::ScriptedDialogs dialogs;
    {
        MainWindow window(dialogs);
        window.show();
        EXPECT_EQ(window.pageControl()->currentIndex(), 1);
        // With no catalogue loaded, Qt's own button text stays in English.
        EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&Yes"), QStringLiteral("&Yes"));
    }
    // Reset after the window is gone, so later tests do not run against the removed temporary
    // folder.
    platform::setRuntimeFolder(QString());
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(MainWindowTest, CloseAsksAndNoKeepsTheWindowOpen)
{
    // The scripted answer false stands for the user choosing No.
    dialogs.questionAnswers = {false};
    window->findChild<QAction*>(QStringLiteral("P_Zakoncz"))->trigger();
    EXPECT_TRUE(window->isVisible());
    ASSERT_EQ(dialogs.shown.size(), 1u);
    const ScriptedDialogs::Shown& asked = dialogs.shown.front();
    EXPECT_EQ(asked.kind, ScriptedDialogs::Shown::Kind::Question);
    EXPECT_EQ(asked.text, QStringLiteral("Zamknąć program? Pamiętaj o zapisaniu projektu!"));
    EXPECT_EQ(asked.caption, QStringLiteral("WIRTAN"));
    EXPECT_EQ(asked.icon, platform::DialogIcon::Warning);

    dialogs.questionAnswers = {true};
    // With the answer true the close is accepted: close() returns true and the window hides.
    EXPECT_TRUE(window->close());
    EXPECT_FALSE(window->isVisible());
}

// The size given to the page stack, the container's object name and its expected top-left corner;
// a top of INT_MIN skips the vertical check.
struct CentringCase {
    int width;
    int height;
    const char* container;
    int left;
    int top;
};

class CentringTest : public MainWindowTest, public ::testing::WithParamInterface<CentringCase> {};

TEST_P(CentringTest, ContainerIsCentredWithHalfToEven)
{
    const CentringCase& c = GetParam();
    // Only the page stack is resized, and the container is read at once, so the centring must run
    // within the resize.
    auto* stack = window->pageControl()->findChild<QStackedWidget*>();
    stack->resize(c.width, c.height);
    auto* container = control<QWidget>(c.container);
    ASSERT_NE(container, nullptr);
    // For example Panel_DaneWyj, 657 wide, in a stack 1218 wide: (1218 - 657) / 2 = 280.5, which
    // becomes 280, the even neighbour; at 1220 the 281.5 becomes 282.
    EXPECT_EQ(container->x(), c.left);
    if (c.top != INT_MIN) {
        EXPECT_EQ(container->y(), c.top);
    }
}

// Panel_DaneWyj is 657 x 604, GB_DaneOpracowania 673 x 529, GB_Szczelinowanie 968 x 544.
INSTANTIATE_TEST_SUITE_P(
    Containers, CentringTest,
    ::testing::Values(CentringCase{1218, 646, "Panel_DaneWyj", 280, 21},      // R(280.5) = 280
                      CentringCase{1220, 646, "Panel_DaneWyj", 282, 21},      // R(281.5) = 282
                      CentringCase{600, 500, "GB_DaneOpracowania", -36, -14}, // R(-36.5), R(-14.5)
                      CentringCase{1000, 600, "GB_Szczelinowanie", 16, 28},
                      CentringCase{1217, 646, "PanelTrajektoria", 116, INT_MIN}),
    [](const ::testing::TestParamInfo<CentringCase>& info) {
        const CentringCase& c = info.param;
        // Names each case by container and stack size, such as Panel_DaneWyj and 1218x646.
        return testnames::joined(
            {QString::fromLatin1(c.container), QStringLiteral("%1x%2").arg(c.width).arg(c.height)});
    });

class ActivationTest : public MainWindowTest {
protected:
    // Shows the widget, makes it the active window and waits until the window system reports it
    // active; the tests move activation between windows with it.
    void activate(QWidget* w)
    {
        w->show();
        QApplication::setActiveWindow(w);
        ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    }
};

TEST_F(ActivationTest, FirstActivationGivesTheObstacleListItsZeroElement)
{
    // SetUp has already activated the window once, and that first activation leaves exactly one
    // obstacle, all four fields zero.
    ASSERT_EQ(window->design().przeszkody.lista.size(), 1u);
    EXPECT_EQ(window->design().przeszkody.lista.front(), (design::Przeszkoda{0, 0, 0, 0}));
}

TEST_F(ActivationTest, ReturningFromAnotherWindowShowsParametersAndKeepsObstacles)
{
    auto& lista = window->design().przeszkody.lista;
    // Three obstacles and page 2 are set beforehand, so a reset of either on reactivation would
    // show.
    lista = {{1, 10, 1, 0}, {2, 20, 1, 0}, {3, 30, 1, 1}};
    window->pageControl()->setCurrentIndex(2);

    QWidget other;
    activate(&other);
    activate(window.get());

    // Coming back from another window brings the second tab to the front but keeps all three
    // obstacles.
    EXPECT_EQ(window->pageControl()->currentIndex(), 1);
    EXPECT_EQ(lista.size(), 3u);
}

TEST_F(ActivationTest, ADropDownListOrAMenuRunsNothing)
{
    window->pageControl()->setCurrentIndex(3);
    auto* list = control<QComboBox>("CB_Pojazdy");
    // Popups of a drop-down list and of a menu take activation for a moment; closing them must not
    // count as coming back to the window, so tab 3 stays in front.
    list->showPopup();
    QApplication::processEvents();
    list->hidePopup();
    QMenu* menu = window->findChild<QMenu*>(QStringLiteral("Pliki"));
    menu->popup(window->mapToGlobal(QPoint(10, 10)));
    QApplication::processEvents();
    menu->close();
    QApplication::processEvents();
    EXPECT_EQ(window->pageControl()->currentIndex(), 3);
}

TEST_F(ActivationTest, ClosingAModalWindowRunsNothing)
{
    window->pageControl()->setCurrentIndex(2);
    QWidget modal;
    // An application-modal window closed before the main window is reactivated; unlike the
    // ordinary window above, this leaves tab 2 in front.
    modal.setWindowModality(Qt::ApplicationModal);
    activate(&modal);
    modal.hide();
    activate(window.get());
    EXPECT_EQ(window->pageControl()->currentIndex(), 2);
}

} // namespace
