// Leaving a field: the field is its window's active control until the focus
// arrives at another control of the window, and only then does its exit
// signal come, before the move returns. A menu, a message box, another window
// or the window itself may hold the focus meanwhile without ending the edit.

#include "platform/activecontrol.h"
#include "platform/widgets/combobox.h"
#include "platform/widgets/edit.h"
#include "platform/widgets/memo.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <tuple>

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

const auto kFields = ::testing::Values(field<platform::Edit>("Edit"), field<platform::Memo>("Memo"),
                                       field<platform::ComboBox>("ComboBox"));

void activate(QWidget& window)
{
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
}

// A window with the field and another control, active, the field focused.
class FieldInWindow : public ::testing::Test {
protected:
    void build(const Field& kind)
    {
        window.resize(300, 200);
        fieldWidget = kind.make(&window, &exits);
        fieldWidget->setGeometry(10, 10, 120, 23);
        other = new QLineEdit(&window);
        other->setGeometry(10, 50, 120, 23);
        window.show();
        activate(window);
        fieldWidget->setFocus();
        ASSERT_TRUE(fieldWidget->hasFocus());
    }

    QWidget window;
    QWidget* fieldWidget = nullptr;
    QLineEdit* other = nullptr;
    int exits = 0;
};

class LeavingField : public FieldInWindow, public ::testing::WithParamInterface<Field> {
protected:
    void SetUp() override { build(GetParam()); }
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
    activate(otherWindow);
    EXPECT_FALSE(fieldWidget->hasFocus());
    EXPECT_EQ(exits, 0);

    // Coming back gives the focus to the field again, still without an exit.
    activate(window);
    EXPECT_TRUE(fieldWidget->hasFocus());
    EXPECT_EQ(exits, 0);
}

// A control the program focuses while another window is active is entered
// when the window comes back, and the field is left then.
TEST_P(LeavingField, AControlFocusedWhileTheWindowWasAwayIsEnteredOnItsReturn)
{
    QWidget otherWindow;
    otherWindow.resize(100, 100);
    otherWindow.show();
    activate(otherWindow);
    other->setFocus();
    EXPECT_EQ(exits, 0);

    activate(window);
    EXPECT_TRUE(other->hasFocus());
    EXPECT_EQ(exits, 1);
}

// The focus of a field disabled under it waits on the field's container,
// not in the next field, where a key typed next would change a value.
TEST_P(LeavingField, DisablingTheFocusedFieldIsNoExit)
{
    fieldWidget->setEnabled(false);
    EXPECT_FALSE(fieldWidget->hasFocus());
    EXPECT_EQ(QApplication::focusWidget(), &window);
    EXPECT_EQ(exits, 0);

    // Nor is it left later, once enabled again, when the user enters another control.
    fieldWidget->setEnabled(true);
    QTest::mouseClick(other, Qt::LeftButton);
    EXPECT_EQ(exits, 0);
}

// Hidden under the focus, the field goes the same way as one disabled: it is
// not left, and showing it again does not make it the active control again.
TEST_P(LeavingField, HidingTheFocusedFieldIsNoExit)
{
    fieldWidget->hide();
    EXPECT_FALSE(fieldWidget->hasFocus());
    EXPECT_EQ(exits, 0);

    fieldWidget->show();
    QTest::mouseClick(other, Qt::LeftButton);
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

INSTANTIATE_TEST_SUITE_P(Fields, LeavingField, kFields, [](const ::testing::TestParamInfo<Field>& info) {
    return std::string(info.param.name);
});

// A way of the user's or of the program's to take the focus somewhere.
struct Move {
    const char* name;
    void (*run)(QWidget& field, QWidget& other);
};

void PrintTo(const Move& move, std::ostream* out)
{
    *out << move.name;
}

using FieldMove = std::tuple<Field, Move>;

std::string combinedName(const ::testing::TestParamInfo<FieldMove>& info)
{
    return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
}

void clickOther(QWidget&, QWidget& other)
{
    QTest::mouseClick(&other, Qt::LeftButton);
}

void tab(QWidget& field, QWidget&)
{
    QTest::keyClick(&field, Qt::Key_Tab);
}

void backtab(QWidget& field, QWidget&)
{
    QTest::keyClick(&field, Qt::Key_Backtab, Qt::ShiftModifier);
}

// Alt with the underlined letter of the other control's caption.
void mnemonic(QWidget& field, QWidget& other)
{
    auto* label = other.parentWidget()->findChild<QLabel*>();
    if (label == nullptr) {
        label = new QLabel(QStringLiteral("&Druga"), other.parentWidget());
        label->setBuddy(&other);
        label->setGeometry(150, 50, 60, 23);
        label->show();
    }
    QTest::keyClick(&field, Qt::Key_D, Qt::AltModifier);
}

void focusOtherFromCode(QWidget&, QWidget& other)
{
    other.setFocus();
}

// Every way the focus moves to another control of the window leaves the
// field once; coming back and leaving again is a second leave.
class MovingOn : public FieldInWindow, public ::testing::WithParamInterface<FieldMove> {
protected:
    void SetUp() override { build(std::get<0>(GetParam())); }
};

TEST_P(MovingOn, LeavesTheFieldOncePerLeave)
{
    const Move& move = std::get<1>(GetParam());
    move.run(*fieldWidget, *other);
    ASSERT_TRUE(other->hasFocus());
    EXPECT_EQ(exits, 1);

    QTest::mouseClick(fieldWidget, Qt::LeftButton);
    ASSERT_TRUE(fieldWidget->hasFocus());
    EXPECT_EQ(exits, 1);
    move.run(*fieldWidget, *other);
    EXPECT_EQ(exits, 2);
}

const Move kMovesToAnotherControl[] = {
    {"Click", clickOther},        {"Tab", tab}, {"Backtab", backtab}, {"Mnemonic", mnemonic},
    {"Code", focusOtherFromCode},
};

INSTANTIATE_TEST_SUITE_P(Moves, MovingOn,
                         ::testing::Combine(kFields, ::testing::ValuesIn(kMovesToAnotherControl)),
                         combinedName);

void popupMenu(QWidget& field, QWidget&)
{
    QMenu menu(&field);
    menu.addAction(QStringLiteral("Wklej"));
    menu.popup(field.mapToGlobal(QPoint(5, 5)));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu));
    menu.close();
}

void messageBox(QWidget& field, QWidget&)
{
    QMessageBox box(QMessageBox::Information, QStringLiteral("WIRTAN"), QStringLiteral("Uwaga"),
                    QMessageBox::Ok, field.window());
    QTimer::singleShot(0, &box, &QMessageBox::accept);
    box.exec();
    // The window system gives the activation back to the window once it has
    // taken it from the box.
    QApplication::processEvents();
    activate(*field.window());
}

// The user works in another window of the program and comes back.
void anotherWindow(QWidget& field, QWidget&)
{
    QWidget otherWindow;
    auto* otherField = new QLineEdit(&otherWindow);
    otherWindow.show();
    activate(otherWindow);
    otherField->setFocus();
    activate(*field.window());
}

void theWindowItself(QWidget& field, QWidget&)
{
    field.window()->setFocus();
}

void nowhereAtAll(QWidget& field, QWidget&)
{
    field.clearFocus();
}

// Wherever else the focus goes and comes back from, the field stays the
// active control: no exit runs meanwhile, coming back to the field runs
// none, and the next control the user enters gets the one exit.
class WanderingOff : public FieldInWindow, public ::testing::WithParamInterface<FieldMove> {
protected:
    void SetUp() override { build(std::get<0>(GetParam())); }
};

TEST_P(WanderingOff, TheNextControlEnteredEndsTheEdit)
{
    const Move& wander = std::get<1>(GetParam());
    wander.run(*fieldWidget, *other);
    EXPECT_EQ(exits, 0);
    QTest::mouseClick(fieldWidget, Qt::LeftButton);
    EXPECT_EQ(exits, 0);

    wander.run(*fieldWidget, *other);
    QTest::mouseClick(other, Qt::LeftButton);
    EXPECT_EQ(exits, 1);
}

const Move kWaysElsewhere[] = {
    {"PopupMenu", popupMenu},         {"MessageBox", messageBox},
    {"AnotherWindow", anotherWindow}, {"TheWindowItself", theWindowItself},
    {"NowhereAtAll", nowhereAtAll},
};

INSTANTIATE_TEST_SUITE_P(Elsewhere, WanderingOff,
                         ::testing::Combine(kFields, ::testing::ValuesIn(kWaysElsewhere)), combinedName);

// A window of three fields whose exits do what the test asks of them.
class ExitsThatMoveTheFocus : public ::testing::Test {
protected:
    void SetUp() override
    {
        window.resize(300, 200);
        for (int i = 0; i < 3; ++i) {
            auto* field = new platform::Edit(&window);
            field->setGeometry(10, 10 + 40 * i, 120, 23);
            QObject::connect(field, &platform::Edit::exited, &window, [this, i] {
                ++exits[i];
                if (onExit[i])
                    onExit[i]();
            });
            fields[i] = field;
        }
        window.show();
        activate(window);
        QTest::mouseClick(fields[0], Qt::LeftButton);
        QTest::keyClicks(fields[0], QStringLiteral("5"));
    }

    QWidget window;
    platform::Edit* fields[3] = {};
    int exits[3] = {};
    std::function<void()> onExit[3];
};

// An exit that sends the focus back to its own field: the control clicked was
// never entered, so it has no exit to run, and the field is left again later.
TEST_F(ExitsThatMoveTheFocus, BackToItsOwnFieldEntersNothingElse)
{
    onExit[0] = [this] { fields[0]->setFocus(Qt::OtherFocusReason); };
    QTest::mouseClick(fields[1], Qt::LeftButton);
    EXPECT_EQ(QApplication::focusWidget(), fields[0]);
    EXPECT_EQ(exits[0], 1);
    EXPECT_EQ(exits[1], 0);

    onExit[0] = nullptr;
    QTest::mouseClick(fields[2], Qt::LeftButton);
    EXPECT_EQ(exits[0], 2);
    EXPECT_EQ(exits[1], 0);
}

// An exit that sends the focus on: the field it reaches is the one entered.
TEST_F(ExitsThatMoveTheFocus, OnToAnotherFieldEntersThatField)
{
    onExit[0] = [this] { fields[2]->setFocus(Qt::OtherFocusReason); };
    QTest::mouseClick(fields[1], Qt::LeftButton);
    EXPECT_EQ(QApplication::focusWidget(), fields[2]);
    EXPECT_EQ(exits[1], 0);

    QTest::mouseClick(fields[0], Qt::LeftButton);
    EXPECT_EQ(exits[0], 1);
    EXPECT_EQ(exits[1], 0);
    EXPECT_EQ(exits[2], 1);
}

// An exit that disables the field the focus was going to leaves the focus in
// the field left, its text selected, so the next key goes there and nowhere
// else; one that disables its own field as well sends it on to the next field
// that can take it.
TEST_F(ExitsThatMoveTheFocus, TakingAwayTheFieldAimedAtKeepsTheFocusInAField)
{
    onExit[0] = [this] { fields[1]->setEnabled(false); };
    fields[1]->setFocus(Qt::OtherFocusReason);
    EXPECT_EQ(exits[0], 1);
    ASSERT_EQ(QApplication::focusWidget(), fields[0]);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("7"));
    EXPECT_EQ(fields[0]->text(), QStringLiteral("7"));

    fields[1]->setEnabled(true);
    onExit[0] = [this] {
        fields[0]->setEnabled(false);
        fields[1]->setEnabled(false);
    };
    fields[1]->setFocus(Qt::OtherFocusReason);
    EXPECT_EQ(exits[0], 2);
    EXPECT_EQ(QApplication::focusWidget(), fields[2]);
    EXPECT_EQ(exits[1], 0);
}

// A control that is neither a field nor bound through bindExit() learns of
// its leave as well: the watcher follows the focus of every window from the
// start of the program, not from the first field made.
class ExitCounter : public QWidget {
public:
    explicit ExitCounter(QWidget* parent) : QWidget(parent) { setFocusPolicy(Qt::StrongFocus); }
    int exits = 0;

protected:
    void customEvent(QEvent* event) override
    {
        if (event->type() == platform::ExitEvent::type())
            ++exits;
    }
};

TEST(ActiveControlFromTheStart, LeavesAControlOfAWindowWithoutFields)
{
    QWidget window;
    window.resize(200, 100);
    auto* counter = new ExitCounter(&window);
    counter->setGeometry(10, 10, 50, 23);
    auto* other = new QLineEdit(&window);
    other->setGeometry(10, 50, 120, 23);
    window.show();
    activate(window);
    QTest::mouseClick(counter, Qt::LeftButton);
    QTest::mouseClick(other, Qt::LeftButton);
    EXPECT_EQ(counter->exits, 1);
}

} // namespace
