// The menu bar holds the focus without ending the edit: after Alt, or a menu
// opened with the mouse and closed with Escape, the next click on another
// field leaves the field the user was in, and a click back into it leaves
// nothing.

#include "platform/widgets/edit.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <gtest/gtest.h>

#include <ostream>

namespace {

struct Route {
    const char* name;
    void (*run)(QMainWindow& window, QMenu& menu);
};

void PrintTo(const Route& route, std::ostream* out)
{
    *out << route.name;
}

void tapAlt(QMainWindow&, QMenu&)
{
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Alt);
}

void openWithTheMouseCloseWithEscape(QMainWindow& window, QMenu& menu)
{
    QMenuBar* bar = window.menuBar();
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->actionGeometry(menu.menuAction()).center());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu));
    QTest::keyClick(&menu, Qt::Key_Escape);
}

class MenuBarFocus : public ::testing::TestWithParam<Route> {
protected:
    void SetUp() override
    {
        menu = window.menuBar()->addMenu(QStringLiteral("Pliki"));
        menu->addAction(QStringLiteral("Otwórz projekt"));
        auto* client = new QWidget;
        window.setCentralWidget(client);
        for (platform::Edit*& field : fields) {
            field = new platform::Edit(client);
            QObject::connect(field, &platform::Edit::exited, &window, [this, field] { exits << field; });
        }
        fields[0]->setGeometry(10, 10, 120, 23);
        fields[1]->setGeometry(10, 50, 120, 23);
        window.resize(400, 300);
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        QTest::mouseClick(fields[0], Qt::LeftButton);
        QTest::keyClicks(fields[0], QStringLiteral("5"));
    }

    // The route leaves the focus with the menu bar, not with the field.
    void wanderToTheMenuBar()
    {
        GetParam().run(window, *menu);
        ASSERT_EQ(QApplication::focusWidget(), window.menuBar());
        EXPECT_TRUE(exits.isEmpty());
    }

    QMainWindow window;
    QMenu* menu = nullptr;
    platform::Edit* fields[2] = {};
    QList<platform::Edit*> exits;
};

TEST_P(MenuBarFocus, TheNextFieldClickedLeavesTheFieldEdited)
{
    wanderToTheMenuBar();
    QTest::mouseClick(fields[1], Qt::LeftButton);
    EXPECT_EQ(exits, QList<platform::Edit*>{fields[0]});
}

TEST_P(MenuBarFocus, ClickingBackIntoTheFieldLeavesNothing)
{
    wanderToTheMenuBar();
    QTest::mouseClick(fields[0], Qt::LeftButton);
    EXPECT_TRUE(exits.isEmpty());
    QTest::keyClick(fields[0], Qt::Key_Tab);
    EXPECT_EQ(exits, QList<platform::Edit*>{fields[0]});
}

INSTANTIATE_TEST_SUITE_P(Routes, MenuBarFocus,
                         ::testing::Values(Route{"TapAlt", tapAlt},
                                           Route{"MenuClosedByEscape", openWithTheMouseCloseWithEscape}),
                         [](const ::testing::TestParamInfo<Route>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
