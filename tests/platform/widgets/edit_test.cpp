// The key hook of the edits: every typed character is offered before the edit
// takes it, and the receiver may drop or replace it; text that arrives without
// keys goes through it too and in at once. An edit reached by the keyboard or
// from code selects its text.

#include "platform/widgets/edit.h"
#include "support/testnames.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <ostream>

namespace {

using platform::Edit;

// An edit whose key hook records what it was offered and applies a rule.
class KeyHook : public ::testing::Test {
protected:
    void SetUp() override
    {
        QObject::connect(&edit, &Edit::keyPress, &edit, [this](QChar& key) {
            offered += key;
            if (rule)
                rule(key);
        });
    }

    Edit edit;
    QString offered;
    std::function<void(QChar&)> rule;
};

TEST_F(KeyHook, DropsAndReplacesTypedCharacters)
{
    rule = [](QChar& key) {
        if (key == QLatin1Char('x'))
            key = QChar();
        else if (key == QLatin1Char('.'))
            key = QLatin1Char(',');
    };
    QTest::keyClicks(&edit, QStringLiteral("1.5x2"));
    EXPECT_EQ(offered, QStringLiteral("1.5x2"));
    EXPECT_EQ(edit.text(), QStringLiteral("1,52"));
}

TEST_F(KeyHook, SeesEachCharacterBeforeTheEditTakesIt)
{
    QStringList textsSeen;
    rule = [&](QChar&) { textsSeen << edit.text(); };
    QTest::keyClicks(&edit, QStringLiteral("ab"));
    EXPECT_EQ(textsSeen, QStringList({QString(), QStringLiteral("a")}));
}

TEST_F(KeyHook, KeysThatTypeNothingAreNotOffered)
{
    edit.setText(QStringLiteral("123"));
    for (Qt::Key key : {Qt::Key_Left, Qt::Key_Home, Qt::Key_End, Qt::Key_Delete, Qt::Key_Tab, Qt::Key_Shift})
        QTest::keyClick(&edit, key);
    QTest::keyClick(&edit, Qt::Key_A, Qt::ControlModifier);
    EXPECT_TRUE(offered.isEmpty()) << offered.toStdString();
}

TEST_F(KeyHook, AReadOnlyEditStillOffersItsKeys)
{
    edit.setReadOnly(true);
    QTest::keyClick(&edit, Qt::Key_Return);
    QTest::keyClick(&edit, Qt::Key_5);
    EXPECT_EQ(offered, QString(QChar(13)) + QLatin1Char('5'));
    EXPECT_TRUE(edit.text().isEmpty());
}

TEST_F(KeyHook, InputMethodTextIsOfferedToo)
{
    rule = [](QChar& key) {
        if (key == QLatin1Char('a'))
            key = QChar();
        else if (key == QLatin1Char('.'))
            key = QLatin1Char(',');
    };
    QInputMethodEvent event;
    event.setCommitString(QStringLiteral("a.5"));
    QApplication::sendEvent(&edit, &event);
    EXPECT_EQ(offered, QStringLiteral("a.5"));
    EXPECT_EQ(edit.text(), QStringLiteral(",5"));
}

TEST_F(KeyHook, AnInputMethodCommitIsOfferedAgainstTheTextAsItGrows)
{
    rule = [this](QChar& key) {
        if (key == QLatin1Char(',') && edit.textForKeyFilter().contains(QLatin1Char(',')))
            key = QChar();
    };
    QInputMethodEvent event;
    event.setCommitString(QStringLiteral("1,,5"));
    QApplication::sendEvent(&edit, &event);
    EXPECT_EQ(edit.text(), QStringLiteral("1,5"));
}

// A paste, a middle-click or a drop hands its text on as if it were typed,
// one character at a time against the text as it will stand; it carries no
// keys, so its line breaks and tabs are neither offered nor inserted.
TEST_F(KeyHook, ReceivedTextIsOfferedAsTyped)
{
    QStringList textsSeen;
    rule = [&](QChar& key) {
        textsSeen << edit.textForKeyFilter();
        if (key == QLatin1Char('x'))
            key = QChar();
    };
    edit.receiveText(QStringLiteral("a\tx\r\nb"));
    EXPECT_EQ(offered, QStringLiteral("axb"));
    EXPECT_EQ(textsSeen, QStringList({QString(), QStringLiteral("a"), QStringLiteral("a")}));
    EXPECT_EQ(edit.text(), QStringLiteral("ab"));
}

TEST_F(KeyHook, PasteGoesThroughTheHookAndAReadOnlyEditTakesNothing)
{
    rule = [](QChar& key) {
        if (!key.isDigit())
            key = QChar();
    };
    QApplication::clipboard()->setText(QStringLiteral("-1a2"));
    edit.pasteClipboard();
    EXPECT_EQ(edit.text(), QStringLiteral("12"));
    edit.setReadOnly(true);
    offered.clear();
    edit.pasteClipboard();
    EXPECT_TRUE(offered.isEmpty());
    EXPECT_EQ(edit.text(), QStringLiteral("12"));
}

// A received text replaces the selection: each character is judged against
// the text as it will stand, so a separator replacing the field's own
// separator is kept, and a second one after it is not.
TEST_F(KeyHook, ReceivedTextIsJudgedAgainstTheTextAsItWillStand)
{
    QStringList textsSeen;
    rule = [&](QChar& key) {
        textsSeen << edit.textForKeyFilter();
        if (key == QLatin1Char(',') && edit.textForKeyFilter().contains(QLatin1Char(',')))
            key = QChar();
    };
    edit.setText(QStringLiteral("12,50"));
    edit.setSelection(2, 3);
    edit.receiveText(QStringLiteral(",7,5"));
    EXPECT_EQ(textsSeen, QStringList({QStringLiteral("12"), QStringLiteral("12,"), QStringLiteral("12,7"),
                                      QStringLiteral("12,7")}));
    EXPECT_EQ(edit.text(), QStringLiteral("12,75"));
    EXPECT_EQ(edit.textForKeyFilter(), edit.text()) << "a typed key is judged against the text itself";
}

// What is kept goes in as one change, undone in one step; offering stops
// where the field is full.
TEST_F(KeyHook, ReceivedTextGoesInAtOnceUpToTheLimit)
{
    edit.setMaxLength(5);
    edit.setText(QStringLiteral("12"));
    QStringList texts;
    QObject::connect(&edit, &Edit::textChanged, &edit, [&](const QString& text) { texts << text; });
    edit.receiveText(QStringLiteral("34567"));
    EXPECT_EQ(offered, QStringLiteral("345"));
    EXPECT_EQ(texts, QStringList{QStringLiteral("12345")});
    edit.undo();
    EXPECT_EQ(edit.text(), QStringLiteral("12"));
}

// Ctrl+V let through by the hook pastes through the hook as well.
TEST_F(KeyHook, ACtrlVLetThroughPastesThroughTheHook)
{
    rule = [](QChar& key) {
        if (key == QLatin1Char('x'))
            key = QChar();
    };
    QApplication::clipboard()->setText(QStringLiteral("1x\t2"));
    QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(offered, QString(QChar(22)) + QStringLiteral("1x2"));
    EXPECT_EQ(edit.text(), QStringLiteral("12"));
}

// A commit that ends a composition leaves the field showing exactly its text,
// the composition gone.
TEST_F(KeyHook, ACommitEndingACompositionShowsWhatTheFieldHolds)
{
    rule = [](QChar& key) {
        if (!key.isDigit())
            key = QChar();
    };
    edit.resize(120, 23);
    edit.setText(QStringLiteral("12"));
    QInputMethodEvent composing(QStringLiteral("99"), {});
    QApplication::sendEvent(&edit, &composing);
    QInputMethodEvent commit;
    commit.setCommitString(QStringLiteral("5x"));
    QApplication::sendEvent(&edit, &commit);
    EXPECT_EQ(edit.text(), QStringLiteral("125"));

    Edit plain;
    plain.resize(edit.size());
    plain.setText(QStringLiteral("125"));
    EXPECT_EQ(edit.grab().toImage(), plain.grab().toImage());
}

// Reached by the keyboard or given the focus from code, the field selects its
// whole text; a click and a focus coming back from a popup, a menu or another
// window leave the user's selection as it was.
struct FocusArrival {
    const char* name;
    Qt::FocusReason reason;
    bool selectsAll;
};

void PrintTo(const FocusArrival& arrival, std::ostream* out)
{
    *out << arrival.name;
}

class FocusIn : public ::testing::TestWithParam<FocusArrival> {};

TEST_P(FocusIn, SelectsTheWholeTextWhenReachedByKeyboardOrCode)
{
    Edit edit;
    edit.setText(QStringLiteral("12,50"));
    edit.setSelection(1, 3);
    QFocusEvent event(QEvent::FocusIn, GetParam().reason);
    QApplication::sendEvent(&edit, &event);
    EXPECT_EQ(edit.selectedText(), GetParam().selectsAll ? QStringLiteral("12,50") : QStringLiteral("2,5"));
}

INSTANTIATE_TEST_SUITE_P(Reasons, FocusIn,
                         ::testing::Values(FocusArrival{"Tab", Qt::TabFocusReason, true},
                                           FocusArrival{"Backtab", Qt::BacktabFocusReason, true},
                                           FocusArrival{"Shortcut", Qt::ShortcutFocusReason, true},
                                           FocusArrival{"Code", Qt::OtherFocusReason, true},
                                           FocusArrival{"Mouse", Qt::MouseFocusReason, false},
                                           FocusArrival{"Popup", Qt::PopupFocusReason, false},
                                           FocusArrival{"MenuBar", Qt::MenuBarFocusReason, false},
                                           FocusArrival{"ActiveWindow", Qt::ActiveWindowFocusReason, false}),
                         testnames::ByName());

// A control key arrives as its character; dropped, its action does not happen,
// passed on, it does. A paste passed on offers the clipboard's characters in
// their turn, as every pasted text is.
struct ControlKey {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    char16_t character;
    QString textWhenPassed; // start: "12" with the cursor at the end, clipboard "9"
    QString clipboardWhenPassed;
    QString offeredNextWhenPassed;
};

void PrintTo(const ControlKey& key, std::ostream* out)
{
    *out << key.name;
}

class ControlKeys : public KeyHook, public ::testing::WithParamInterface<ControlKey> {};

TEST_P(ControlKeys, ArriveAsControlCharacters)
{
    const ControlKey& key = GetParam();
    for (const bool drop : {true, false}) {
        SCOPED_TRACE(drop ? "dropped" : "passed on");
        rule = nullptr;
        edit.clear();
        QTest::keyClicks(&edit, QStringLiteral("12"));
        QApplication::clipboard()->setText(QStringLiteral("9"));
        if (key.key == Qt::Key_C || key.key == Qt::Key_X)
            edit.selectAll();
        offered.clear();
        rule = [drop](QChar& typed) {
            if (drop)
                typed = QChar();
        };
        QTest::keyClick(&edit, key.key, key.modifiers);
        EXPECT_EQ(offered, QString(QChar(key.character)) + (drop ? QString() : key.offeredNextWhenPassed));
        EXPECT_EQ(edit.text(), drop ? QStringLiteral("12") : key.textWhenPassed);
        EXPECT_EQ(QApplication::clipboard()->text(), drop ? QStringLiteral("9") : key.clipboardWhenPassed);
    }
}

INSTANTIATE_TEST_SUITE_P(Keys, ControlKeys,
                         ::testing::Values(ControlKey{"Backspace", Qt::Key_Backspace, Qt::NoModifier, 8,
                                                      QStringLiteral("1"), QStringLiteral("9"), QString()},
                                           ControlKey{"Return", Qt::Key_Return, Qt::NoModifier, 13,
                                                      QStringLiteral("12"), QStringLiteral("9"), QString()},
                                           ControlKey{"Enter", Qt::Key_Enter, Qt::KeypadModifier, 13,
                                                      QStringLiteral("12"), QStringLiteral("9"), QString()},
                                           ControlKey{"Copy", Qt::Key_C, Qt::ControlModifier, 3,
                                                      QStringLiteral("12"), QStringLiteral("12"), QString()},
                                           ControlKey{"Cut", Qt::Key_X, Qt::ControlModifier, 24, QString(),
                                                      QStringLiteral("12"), QString()},
                                           ControlKey{"Paste", Qt::Key_V, Qt::ControlModifier, 22,
                                                      QStringLiteral("129"), QStringLiteral("9"),
                                                      QStringLiteral("9")},
                                           ControlKey{"Undo", Qt::Key_Z, Qt::ControlModifier, 26, QString(),
                                                      QStringLiteral("9"), QString()}),
                         testnames::ByName());

TEST(EditColor, IsTheBackgroundAndStartsWhite)
{
    Edit edit;
    EXPECT_EQ(edit.color(), QColor(Qt::white));
    edit.setColor(QColor(0xFF, 0xFF, 0x00));
    EXPECT_EQ(edit.property("color").value<QColor>(), QColor(0xFF, 0xFF, 0x00));
    EXPECT_EQ(edit.palette().color(QPalette::Disabled, QPalette::Base), QColor(0xFF, 0xFF, 0x00));
}

} // namespace
