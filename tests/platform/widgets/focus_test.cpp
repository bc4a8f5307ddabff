// Leaving a field: the exit signal comes synchronously when the focus moves to
// another control of the program, and not when the window merely loses the
// activation or a popup takes the focus.

#include "platform/widgets/combobox.h"
#include "platform/widgets/edit.h"
#include "platform/widgets/memo.h"

#include <QApplication>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <ostream>

namespace {

// Each field kind with its exit signal, counted.
struct Field {
    const char* name;
    std::function<QWidget*(QWidget* parent, int* exits)> make;
};

template <typename Widget> Field field(const char* name)
{
    return {name, [](QWidget* parent, int* exits) {
                auto* widget = new Widget(parent);
                QObject::connect(widget, &Widget::exited, parent, [exits] { ++*exits; });
                return widget;
            }};
}

void PrintTo(const Field& field, std::ostream* out)
{
    *out << field.name;
}

class LeavingField : public ::testing::TestWithParam<Field> {
protected:
    void SetUp() override
    {
        window.resize(300, 200);
        fieldWidget = GetParam().make(&window, &exits);
        fieldWidget->setGeometry(10, 10, 120, 23);
        other = new QLineEdit(&window);
        other->setGeometry(10, 50, 120, 23);
        window.show();
        QApplication::setActiveWindow(&window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        fieldWidget->setFocus();
        ASSERT_TRUE(fieldWidget->hasFocus());
    }

    QWidget window;
    QWidget* fieldWidget = nullptr;
    QLineEdit* other = nullptr;
    int exits = 0;
};

TEST_P(LeavingField, SetFocusElsewhereExitsBeforeItReturns)
{
    int exitsSeenByNewFocus = -1;
    QObject::connect(other, &QLineEdit::textChanged, &window, [&] { exitsSeenByNewFocus = exits; });
    other->setFocus();
    EXPECT_EQ(exits, 1);
    other->setText(QStringLiteral("x"));
    EXPECT_EQ(exitsSeenByNewFocus, 1);
}

TEST_P(LeavingField, TabKeyExits)
{
    QTest::keyClick(fieldWidget, Qt::Key_Tab);
    EXPECT_TRUE(other->hasFocus());
    EXPECT_EQ(exits, 1);
}

TEST_P(LeavingField, AnotherWindowTakingTheActivationIsNoExit)
{
    QWidget otherWindow;
    otherWindow.resize(100, 100);
    otherWindow.show();
    QApplication::setActiveWindow(&otherWindow);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&otherWindow));
    EXPECT_FALSE(fieldWidget->hasFocus());
    EXPECT_EQ(exits, 0);

    // Coming back gives the focus to the field again, still without an exit.
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    EXPECT_TRUE(fieldWidget->hasFocus());
    EXPECT_EQ(exits, 0);
}

// The focus of a field disabled under it waits on the field's container,
// not in the next field, where a key typed next would change a value.
TEST_P(LeavingField, DisablingTheFocusedFieldIsNoExit)
{
    fieldWidget->setEnabled(false);
    EXPECT_FALSE(fieldWidget->hasFocus());
    EXPECT_EQ(QApplication::focusWidget(), &window);
    EXPECT_EQ(exits, 0);
}

TEST_P(LeavingField, AGroupBoxIsPassedOverAsItWouldHandTheFocusOn)
{
    auto* group = new QGroupBox(&window);
    group->setGeometry(0, 100, 200, 90);
    fieldWidget->setParent(group);
    auto* next = new QLineEdit(group);
    next->setText(QStringLiteral("2,00"));
    group->show();
    fieldWidget->show();
    fieldWidget->setFocus();
    ASSERT_TRUE(fieldWidget->hasFocus());
    exits = 0; // moving the focused field into the group left it

    fieldWidget->setEnabled(false);
    EXPECT_EQ(QApplication::focusWidget(), &window);
    QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_3);
    EXPECT_EQ(next->text(), QStringLiteral("2,00"));
    EXPECT_EQ(exits, 0);
}

// The reasons by which the focus can go; only a move to another control exits.
TEST_P(LeavingField, ExitsOnlyForMovesToAnotherControl)
{
    const struct {
        Qt::FocusReason reason;
        int exits;
    } cases[] = {
        {Qt::MouseFocusReason, 1},    {Qt::TabFocusReason, 1},     {Qt::BacktabFocusReason, 1},
        {Qt::ShortcutFocusReason, 1}, {Qt::OtherFocusReason, 1},   {Qt::ActiveWindowFocusReason, 0},
        {Qt::PopupFocusReason, 0},    {Qt::MenuBarFocusReason, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reason);
        exits = 0;
        QFocusEvent event(QEvent::FocusOut, c.reason);
        QApplication::sendEvent(fieldWidget, &event);
        EXPECT_EQ(exits, c.exits);
    }
}

INSTANTIATE_TEST_SUITE_P(Fields, LeavingField,
                         ::testing::Values(field<platform::Edit>("Edit"), field<platform::Memo>("Memo"),
                                           field<platform::ComboBox>("ComboBox")),
                         [](const ::testing::TestParamInfo<Field>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
