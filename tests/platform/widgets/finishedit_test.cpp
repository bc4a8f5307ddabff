// A command that reads the inputs first finishes the edit in progress: the
// exit of the window's active control runs as leaving it would, once, and a
// refusal stops the command.

#include "platform/activecontrol.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/events.h"
#include "platform/widgets/edit.h"

#include <QApplication>
#include <QEventLoop>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <ostream>

namespace {

class FinishEdit : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::setErrorBox(window, dialogs, [] { return false; });
        window.resize(300, 200);
        field = new platform::Edit(&window);
        field->setGeometry(10, 10, 120, 23);
        other = new platform::Edit(&window);
        other->setGeometry(10, 50, 120, 23);
        button = new QPushButton(QStringLiteral("Usuń"), &window);
        button->setGeometry(10, 90, 120, 23);
        platform::bind(field, &platform::Edit::exited, &window, [this] {
            ++exits;
            exit();
        });
        window.show();
        QApplication::setActiveWindow(&window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        QTest::mouseClick(field, Qt::LeftButton);
        QTest::keyClicks(field, QStringLiteral("5"));
    }

    platform::ScriptedDialogs dialogs;
    QWidget window;
    platform::Edit* field = nullptr;
    platform::Edit* other = nullptr;
    QPushButton* button = nullptr;
    int exits = 0;
    std::function<void()> exit = [] {};
};

TEST_F(FinishEdit, RunsTheExitOnceAndALaterLeaveRunsNone)
{
    EXPECT_TRUE(platform::finishEdit(window));
    EXPECT_EQ(exits, 1);
    EXPECT_TRUE(field->hasFocus());
    EXPECT_TRUE(platform::finishEdit(window));
    QTest::mouseClick(other, Qt::LeftButton);
    EXPECT_EQ(exits, 1);
}

TEST_F(FinishEdit, TypingAgainGivesTheNextLeaveItsExit)
{
    platform::finishEdit(window);
    QTest::keyClicks(field, QStringLiteral("0"));
    QTest::mouseClick(other, Qt::LeftButton);
    EXPECT_EQ(exits, 2);
}

TEST_F(FinishEdit, TextWrittenByTheProgramIsNoEdit)
{
    platform::finishEdit(window);
    field->setText(QStringLiteral("7,00"));
    QTest::mouseClick(other, Qt::LeftButton);
    EXPECT_EQ(exits, 1);
}

TEST_F(FinishEdit, EnteringTheFieldAnewGivesTheNextLeaveItsExit)
{
    platform::finishEdit(window);
    QTest::mouseClick(other, Qt::LeftButton);
    QTest::mouseClick(field, Qt::LeftButton);
    QTest::mouseClick(other, Qt::LeftButton);
    EXPECT_EQ(exits, 2);
}

TEST_F(FinishEdit, AnEditAlreadyLeftHasNothingToFinish)
{
    QTest::mouseClick(other, Qt::LeftButton);
    ASSERT_EQ(exits, 1);
    EXPECT_TRUE(platform::finishEdit(window));
    EXPECT_EQ(exits, 1);
}

TEST_F(FinishEdit, AFieldDisabledUnderTheFocusHasNothingToFinish)
{
    field->setEnabled(false);
    EXPECT_TRUE(platform::finishEdit(window));
    EXPECT_EQ(exits, 0);
}

// A button's exit runs from the same place, once.
TEST_F(FinishEdit, AButtonsExitRunsAsAFieldsDoes)
{
    int buttonExits = 0;
    platform::bindExit(button, [&] { ++buttonExits; });
    QTest::mouseClick(button, Qt::LeftButton);
    ASSERT_EQ(exits, 1);
    EXPECT_TRUE(platform::finishEdit(window));
    EXPECT_EQ(buttonExits, 1);
    QTest::mouseClick(other, Qt::LeftButton);
    EXPECT_EQ(buttonExits, 1);
}

// How the exit ends decides whether the command that waits for it runs.
struct Ending {
    const char* name;
    std::function<void(platform::Dialogs&)> exit;
    bool commandRuns;
    QStringList shown;
};

void PrintTo(const Ending& ending, std::ostream* out)
{
    *out << ending.name;
}

class ExitEnding : public FinishEdit, public ::testing::WithParamInterface<Ending> {};

TEST_P(ExitEnding, DecidesWhetherTheCommandRuns)
{
    exit = [this] { GetParam().exit(dialogs); };
    EXPECT_EQ(platform::finishEdit(window), GetParam().commandRuns);
    EXPECT_EQ(dialogs.messages(), GetParam().shown);
    EXPECT_EQ(exits, 1);

    // The refusal belonged to that exit: the next command runs.
    EXPECT_TRUE(platform::finishEdit(window));
    EXPECT_EQ(exits, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Endings, ExitEnding,
    ::testing::Values(Ending{"Accepted", [](platform::Dialogs&) {}, true, {}},
                      Ending{"Error",
                             [](platform::Dialogs&) {
                                 throw platform::Error(QStringLiteral("\"5a\" nie jest poprawną liczbą"));
                             },
                             false,
                             {QStringLiteral("\"5a\" nie jest poprawną liczbą")}},
                      Ending{"Refused",
                             [](platform::Dialogs& dialogs) {
                                 platform::refuseValue(dialogs, QStringLiteral("Za dużo!"));
                             },
                             false,
                             {QStringLiteral("Za dużo!")}}),
    [](const ::testing::TestParamInfo<Ending>& info) { return std::string(info.param.name); });

// A refusal outside a finished edit stops nothing: the focus moved on.
TEST_F(FinishEdit, ARefusalOnAnOrdinaryLeaveStopsNoLaterCommand)
{
    exit = [this] { platform::refuseValue(dialogs, QStringLiteral("Za dużo!")); };
    QTest::mouseClick(other, Qt::LeftButton);
    EXPECT_EQ(dialogs.messages(), QStringList{QStringLiteral("Za dużo!")});
    EXPECT_TRUE(platform::finishEdit(window));
}

// What the program does with the focus while a hold lives is no move of the
// user's: the field stays active and is left when the user moves on.
TEST_F(FinishEdit, FocusMovesUnderAHoldKeepTheActiveControl)
{
    {
        const platform::ActiveControlHold hold(window);
        button->setFocus();
    }
    EXPECT_EQ(exits, 0);
    QTest::mouseClick(other, Qt::LeftButton);
    EXPECT_EQ(exits, 1);
}

// A handler that fails while the exit waits in a box's own event loop is no
// part of the exit: the box's loop runs whatever else happens meanwhile, and
// the exit itself went through.
TEST_F(FinishEdit, AnErrorInAnotherHandlerWhileTheExitWaitsRefusesNothing)
{
    exit = [this] {
        QEventLoop box;
        QTimer::singleShot(0, &window, [this, &box] {
            platform::runGuarded(&window, [] { throw platform::Error(QStringLiteral("Błąd w tle")); });
            box.quit();
        });
        box.exec();
    };
    EXPECT_TRUE(platform::finishEdit(window));
    EXPECT_EQ(dialogs.messages(), QStringList{QStringLiteral("Błąd w tle")});
}

// The same exit refusing its value after such a box still refuses it.
TEST_F(FinishEdit, ARefusalAfterTheBoxStillStopsTheCommand)
{
    exit = [this] {
        QEventLoop box;
        QTimer::singleShot(0, &box, &QEventLoop::quit);
        box.exec();
        platform::refuseValue(dialogs, QStringLiteral("Za dużo!"));
    };
    EXPECT_FALSE(platform::finishEdit(window));
}

// A hold finds the state of its window when it ends and makes none: the
// window may have dropped its state meanwhile.
TEST(ActiveControlHoldEnd, LeavesNoStateBehind)
{
    QWidget window;
    {
        const platform::ActiveControlHold hold(window);
        qDeleteAll(window.children());
    }
    EXPECT_TRUE(window.children().isEmpty());
}

} // namespace
