// The tests in this folder run on a virtual X screen of their own: a shown
// window really becomes the active one there and a field really takes the
// keyboard focus, which the offscreen platform only imitates.

#include <QApplication>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QTest>
#include <gtest/gtest.h>

TEST(VirtualScreenTest, AShownWindowIsActiveAndItsFieldHoldsTheKeyboard)
{
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    QMainWindow window;
    auto* field = new QLineEdit(&window);
    window.setCentralWidget(field);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    field->setFocus();
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("12"));
    EXPECT_EQ(field->text(), QStringLiteral("12"));
}
