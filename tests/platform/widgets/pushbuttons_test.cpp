// Enter on the push button that holds the focus presses it once, as Space
// does; Enter typed in another control presses no button.

#include "platform/widgets/pushbuttons.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class EnterOnButton : public ::testing::Test {
protected:
    void SetUp() override
    {
        window.resize(300, 200);
        field = new QLineEdit(&window);
        field->setGeometry(10, 10, 120, 23);
        button = new QPushButton(QStringLiteral("OBLICZ"), &window);
        button->setGeometry(10, 50, 120, 23);
        QObject::connect(button, &QPushButton::clicked, &window, [this] { ++presses; });
        // Enter handling is set up on the window after both children exist and before it is shown.
        platform::letEnterPressButtons(window);
        window.show();
        QApplication::setActiveWindow(&window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    QWidget window;
    QLineEdit* field = nullptr;
    QPushButton* button = nullptr;
    int presses = 0;
};

TEST_F(EnterOnButton, ReturnKeypadEnterAndSpaceEachPressItOnce)
{
    // TabFocusReason gives the button the focus as keyboard navigation would.
    button->setFocus(Qt::TabFocusReason);
    QTest::keyClick(button, Qt::Key_Return);
    EXPECT_EQ(presses, 1);
    // The keypad key arrives as Key_Enter with KeypadModifier, a different key from Return, and it
    // has to press the button too.
    QTest::keyClick(button, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(presses, 2);
    QTest::keyClick(button, Qt::Key_Space);
    EXPECT_EQ(presses, 3);
}

TEST_F(EnterOnButton, EnterInAFieldPressesNoButton)
{
    field->setFocus(Qt::TabFocusReason);
    // The focus is in the line edit, not on a button, so Return must not press the button.
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(presses, 0);
}

} // namespace
