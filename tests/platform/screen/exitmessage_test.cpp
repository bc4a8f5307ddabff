// An exit that tells the user something in a message box, as a refused value
// does: the box comes and goes while the focus moves to the control clicked,
// the exit runs once, and the control clicked keeps the focus, or, when the
// exit took that control away, the field left takes it back.

#include "platform/widgets/edit.h"

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// A window of two fields, shown and active; the first holds the focus.
class ExitMessage : public ::testing::Test {
protected:
    void SetUp() override
    {
        field->setGeometry(10, 10, 120, 23);
        next->setGeometry(10, 50, 120, 23);
        window.resize(300, 200);
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        QTest::mouseClick(field, Qt::LeftButton);
    }

    // The box a refusing exit shows; the user closes it at once.
    void showBox()
    {
        QMessageBox box(QMessageBox::Information, QStringLiteral("WIRTAN"), QStringLiteral("Za dużo!"),
                        QMessageBox::Ok, &window);
        QTimer::singleShot(0, &box, [&box] {
            EXPECT_TRUE(QTest::qWaitForWindowActive(&box));
            box.accept();
        });
        box.exec();
    }

    QWidget window;
    platform::Edit* field = new platform::Edit(&window);
    platform::Edit* next = new platform::Edit(&window);
};

} // namespace

TEST_F(ExitMessage, TheBoxComesOnceAndTheControlClickedKeepsTheFocus)
{
    int exits = 0;
    QObject::connect(field, &platform::Edit::exited, &window, [&] {
        ++exits;
        showBox();
    });

    QTest::mouseClick(next, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(QApplication::focusWidget(), next);
    QTest::keyClicks(next, QStringLiteral("5"));
    EXPECT_EQ(next->text(), QStringLiteral("5"));
    EXPECT_EQ(exits, 1);
}

// An exit that refuses the value in a box and disables the field the user
// clicked: once the box is gone the keys go into the field left, not nowhere.
TEST_F(ExitMessage, AfterTakingAwayTheFieldClickedTheKeysGoIntoTheFieldLeft)
{
    QObject::connect(field, &platform::Edit::exited, &window, [&] {
        showBox();
        next->setEnabled(false);
    });
    QTest::keyClicks(field, QStringLiteral("99"));

    QTest::mouseClick(next, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    EXPECT_EQ(QApplication::focusWidget(), field);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("5"));
    EXPECT_EQ(field->text(), QStringLiteral("5"));
}
