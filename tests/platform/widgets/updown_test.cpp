// The up-down arrows: changing, then one step within min..max, then clicked;
// a position from code is stored as a 16-bit value and read back clamped. The
// arrows take no focus, so a click first finishes the edit in progress.

#include "platform/activecontrol.h"
#include "platform/dialogs.h"
#include "platform/events.h"
#include "platform/widgets/edit.h"
#include "platform/widgets/updown.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using platform::UpDown;
using Button = UpDown::Button;

// Records what the handlers see, in order.
class Arrows : public ::testing::Test {
protected:
    void SetUp() override
    {
        upDown.setMin(1);
        upDown.setMax(1000);
        upDown.setPosition(6);
        QObject::connect(&upDown, &UpDown::changing, &upDown, [this](bool& allow) {
            log << QStringLiteral("changing at %1").arg(upDown.position());
            allow = allowChange;
        });
        QObject::connect(&upDown, &UpDown::clicked, &upDown, [this](Button button) {
            log << QStringLiteral("clicked %1 at %2")
                       .arg(button == Button::Up ? "up" : "down")
                       .arg(upDown.position());
        });
    }

    UpDown upDown;
    QStringList log;
    bool allowChange = true;
};

TEST_F(Arrows, ChangingThenStepThenClicked)
{
    upDown.click(Button::Up);
    upDown.click(Button::Down);
    upDown.click(Button::Down);
    EXPECT_EQ(log, QStringList({"changing at 6", "clicked up at 7", "changing at 7", "clicked down at 6",
                                "changing at 6", "clicked down at 5"}));
}

TEST_F(Arrows, AtTheEndsBothHandlersRunAndThePositionStays)
{
    const struct {
        int start;
        Button button;
        int expected;
    } cases[] = {
        {1000, Button::Up, 1000}, {1, Button::Down, 1},
        {0, Button::Up, 2},                                  // stored below min reads as min, then steps
        {0, Button::Down, 1},     {1500, Button::Down, 999}, // stored above max reads as max, then steps
        {1500, Button::Up, 1000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.start);
        upDown.setPosition(c.start);
        log.clear();
        upDown.click(c.button);
        EXPECT_EQ(upDown.position(), c.expected);
        EXPECT_EQ(upDown.storedPosition(), c.expected);
        EXPECT_EQ(log.size(), 2);
    }
}

TEST_F(Arrows, RefusedChangeStopsEverything)
{
    allowChange = false;
    upDown.click(Button::Up);
    EXPECT_EQ(upDown.position(), 6);
    EXPECT_EQ(log, QStringList({"changing at 6"}));
}

TEST_F(Arrows, PositionFromCodeIsStoredAsItIsAndRunsNothing)
{
    const struct {
        int set;
        int stored;
        int reported;
    } cases[] = {
        {60, 60, 60},         {0, 0, 1},          {-5, -5, 1}, {1500, 1500, 1000},
        {32767, 32767, 1000}, {32768, -32768, 1}, // 16-bit wrap
        {65536 + 62, 62, 62}, {40000, -25536, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.set);
        upDown.setProperty("position", c.set);
        EXPECT_EQ(upDown.storedPosition(), c.stored);
        EXPECT_EQ(upDown.position(), c.reported);
    }
    EXPECT_TRUE(log.isEmpty());
}

TEST_F(Arrows, MousePressOnTheUpperOrLowerHalf)
{
    upDown.resize(upDown.sizeHint());
    const int middle = upDown.height() / 2;
    QTest::mouseClick(&upDown, Qt::LeftButton, {}, QPoint(8, middle - 4));
    EXPECT_EQ(upDown.position(), 7);
    QTest::mouseClick(&upDown, Qt::LeftButton, {}, QPoint(8, middle + 4));
    QTest::mouseClick(&upDown, Qt::LeftButton, {}, QPoint(8, middle + 4));
    EXPECT_EQ(upDown.position(), 5);
    EXPECT_EQ(log.size(), 6);
}

// The field being typed in keeps the focus while the arrow is clicked; its
// exit runs before the click, as leaving the field would run it, and an exit
// that refuses the value stops the click.
class ArrowBesideAField : public Arrows {
protected:
    void SetUp() override
    {
        Arrows::SetUp();
        platform::setErrorBox(window, dialogs, [] { return false; });
        window.resize(200, 100);
        field = new platform::Edit(&window);
        field->setGeometry(10, 10, 100, 23);
        upDown.setParent(&window);
        upDown.setGeometry(110, 10, 17, 23);
        platform::bind(field, &platform::Edit::exited, &window, [this] {
            log << QStringLiteral("exit of %1").arg(field->text());
            if (refuse)
                platform::refuseValue(dialogs, QStringLiteral("Za dużo!"));
        });
        window.show();
        QApplication::setActiveWindow(&window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        QTest::mouseClick(field, Qt::LeftButton);
        QTest::keyClicks(field, QStringLiteral("9"));
    }

    void TearDown() override { upDown.setParent(nullptr); }

    void clickUp() { QTest::mouseClick(&upDown, Qt::LeftButton, {}, QPoint(8, 4)); }

    platform::ScriptedDialogs dialogs;
    QWidget window;
    platform::Edit* field = nullptr;
    bool refuse = false;
};

TEST_F(ArrowBesideAField, AClickFinishesTheEditFirst)
{
    clickUp();
    clickUp();
    EXPECT_TRUE(field->hasFocus());
    EXPECT_EQ(log, QStringList({"exit of 9", "changing at 6", "clicked up at 7", "changing at 7",
                                "clicked up at 8"}));
}

TEST_F(ArrowBesideAField, ARefusedEditStopsTheClick)
{
    refuse = true;
    clickUp();
    EXPECT_EQ(log, QStringList({"exit of 9"}));
    EXPECT_EQ(upDown.position(), 6);
    EXPECT_EQ(dialogs.messages(), QStringList{QStringLiteral("Za dużo!")});
}

} // namespace
