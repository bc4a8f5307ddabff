// Handlers bound through the platform run inside the guard: an escaped error
// becomes one error box, the box of the handler's own window, and stops only
// that handler. Click handlers follow the semantics the forms rely on, also
// when code changes the control.

#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/events.h"
#include "platform/numbers.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using platform::ErrorChoice;
using platform::ScriptedDialogs;
using Kind = ScriptedDialogs::Shown::Kind;

// The signals have no bodies; moc generates them from Q_OBJECT and the moc include at the end of
// the file. keyPressed passes its QChar by non-const reference, so a handler can change the
// emitter's variable. valueChanged gives two arguments, so handlers that take fewer can be bound
// to it.
class Sender : public QObject {
    Q_OBJECT
Q_SIGNALS:
    void fired();
    void keyPressed(QChar& key);
    void valueChanged(int value, const QString& text);
};

// A Receiver is made a child of a window. That parent is how the guard picks which window's error
// box shows an error escaping its handler.
class Receiver : public QObject {
public:
    explicit Receiver(QObject* parent) : QObject(parent) {}

    // parseNumber throws on "abc", so "after" is never recorded. steps therefore shows the handler
    // stopped exactly at the throw and ran no further.
    void readNumber()
    {
        steps << QStringLiteral("before");
        platform::parseNumber(QStringLiteral("abc"));
        steps << QStringLiteral("after");
    }
    void replaceKey(QChar& key) { key = QChar(u','); }
    void takeValue(int value) { values << value; }
    void takeNothing() { ++calls; }

    QStringList steps;
    QList<int> values;
    int calls = 0;
};

// The close question text; tests check that it is the second dialog shown after an error box whose
// user chose to end the program.
const QString kCloseQuestion = QStringLiteral("Zamknąć program?");

// A window whose box shows in these dialogs, and which asks its close
// question there.
void giveErrorBox(QWidget& window, ScriptedDialogs& dialogs)
{
    // Registers the scripted dialogs as the window's error box. The callback asks the close
    // question, and its yes or no decides whether ending the program really goes ahead.
    platform::setErrorBox(window, dialogs, [&dialogs] {
        return dialogs.question(kCloseQuestion, QStringLiteral("WIRTAN"), platform::DialogIcon::Warning);
    });
}

// Members are built in declaration order, so window exists before receiver names it as parent.
// They are destroyed in reverse, so receiver leaves its parent before window is deleted.
class GuardedHandlers : public ::testing::Test {
protected:
    void SetUp() override { giveErrorBox(window, dialogs); }

    ScriptedDialogs dialogs;
    QWidget window; // the handlers' window
    Sender sender;
    Receiver receiver{&window};
};

TEST_F(GuardedHandlers, AnEscapedErrorShowsOneBoxAndStopsOnlyThatHandler)
{
    platform::bind(&sender, &Sender::fired, &receiver, &Receiver::readNumber);
    bool emitterWentOn = false;
    Q_EMIT sender.fired();
    // This flag is set only after emit returns. It shows that a throwing handler does not carry
    // the error back into the emitting code.
    emitterWentOn = true;

    EXPECT_TRUE(emitterWentOn);
    EXPECT_EQ(receiver.steps, QStringList{QStringLiteral("before")});
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].kind, Kind::ErrorBox);
    EXPECT_EQ(dialogs.shown[0].caption, QStringLiteral("WIRTAN"));
    EXPECT_EQ(dialogs.shown[0].text, QStringLiteral("\"abc\" nie jest poprawną liczbą"));
}

TEST_F(GuardedHandlers, RunGuardedTellsWhetherTheHandlerFinished)
{
    // runGuarded returns true only when the handler ran to its end. A std::exception shows its
    // what() text, and even a thrown int still yields a non-empty message.
    EXPECT_TRUE(platform::runGuarded(&receiver, [] {}));
    EXPECT_FALSE(platform::runGuarded(&receiver, [] { throw std::runtime_error("zły stan"); }));
    EXPECT_FALSE(platform::runGuarded(&receiver, [] { throw 42; }));
    ASSERT_EQ(dialogs.messages().size(), 2);
    EXPECT_EQ(dialogs.messages()[0], QStringLiteral("zły stan"));
    EXPECT_FALSE(dialogs.messages()[1].isEmpty());
}

TEST_F(GuardedHandlers, OutsideAnyWindowWithABoxTheErrorGoesToStandardError)
{
    // outsider has no window ancestor with an error box, and the null context has none either.
    // Both errors go to standard error, one line each, and no dialog opens.
    QObject outsider;
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(
        platform::runGuarded(&outsider, [] { throw platform::Error(QStringLiteral("Błąd zapisu")); }));
    EXPECT_FALSE(
        platform::runGuarded(nullptr, [] { throw platform::Error(QStringLiteral("Błąd odczytu")); }));
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "Błąd zapisu\nBłąd odczytu\n");
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(GuardedHandlers, AnErrorShowsInTheBoxOfItsOwnWindowWhateverWindowsCameAndWent)
{
    {
        // The later window, its dialogs and inLater die at the end of this block. Their binding
        // goes with them, and the fixture's box must still be the one that catches the next error.
        ScriptedDialogs laterDialogs;
        QWidget later;
        giveErrorBox(later, laterDialogs);
        Receiver inLater(&later);
        platform::bind(&sender, &Sender::fired, &inLater, &Receiver::readNumber);
        Q_EMIT sender.fired();
        EXPECT_EQ(laterDialogs.messages().size(), 1);
        EXPECT_TRUE(dialogs.shown.empty()) << "the earlier window's box stays shut";
    }
    platform::bind(&sender, &Sender::fired, &receiver, &Receiver::readNumber);
    Q_EMIT sender.fired();
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].kind, Kind::ErrorBox);
    EXPECT_EQ(receiver.steps, QStringList{QStringLiteral("before")});
}

TEST_F(GuardedHandlers, EndingTheProgramAsksTheWindowsCloseQuestionFirst)
{
    // Answering yes ends the program with code 1. Answering no leaves the loop running, until the
    // queued exit(0) ends it normally.
    const struct {
        bool answer;
        int exitCode;
    } cases[] = {
        {true, 1},  // the program ends with an error code
        {false, 0}, // the window goes on until the loop is ended as usual
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        // The scripted answers are consumed in order, so each row clears what was shown and queues
        // its error choice and its question answer before the loop runs.
        dialogs.clear();
        dialogs.errorAnswers.push_back(ErrorChoice::EndProgram);
        dialogs.questionAnswers.push_back(c.answer);
        QObject context;
        // The throw happens inside a running event loop, because ending the program is seen here
        // as exec returning with a code.
        QTimer::singleShot(0, &context, [this, &context] {
            platform::runGuarded(&receiver, [] { throw platform::Error(QStringLiteral("x")); });
            // Runs only in a loop that goes on.
            QTimer::singleShot(0, &context, [] { QCoreApplication::exit(0); });
        });
        // Ends a loop that the guard failed to end, so a fault cannot hang the test.
        QTimer::singleShot(60000, &context, [] { QCoreApplication::exit(2); });
        // exec returns the code given to QCoreApplication::exit. That is 1 from the guard's
        // ending, 0 from the follow-up timer, or 2 from the 60-second fallback.
        EXPECT_EQ(QCoreApplication::exec(), c.exitCode);
        // The order matters: first the error box where EndProgram was chosen, then the window's
        // close question.
        ASSERT_EQ(dialogs.shown.size(), 2u);
        EXPECT_EQ(dialogs.shown[0].kind, Kind::ErrorBox);
        EXPECT_EQ(dialogs.shown[1].kind, Kind::Question);
        EXPECT_EQ(dialogs.shown[1].text, kCloseQuestion);
    }
}

// The bound handler must receive the emitter's own variable, not a copy. Both the member-function
// form and the lambda form pass their change back.
TEST_F(GuardedHandlers, AReferenceArgumentChangedByTheHandlerReachesTheEmitter)
{
    platform::bind(&sender, &Sender::keyPressed, &receiver, &Receiver::replaceKey);
    QChar key(u'.');
    Q_EMIT sender.keyPressed(key);
    EXPECT_EQ(key, QChar(u','));

    platform::bind(&sender, &Sender::keyPressed, &receiver, [](QChar& typed) { typed = QChar(); });
    Q_EMIT sender.keyPressed(key);
    EXPECT_TRUE(key.isNull());
}

// takeValue keeps only the int and drops the text. takeNothing is bound to two signals, so each
// emit below counts once, which gives 2 calls.
TEST_F(GuardedHandlers, AHandlerMayTakeFewerArgumentsThanTheSignalGives)
{
    platform::bind(&sender, &Sender::valueChanged, &receiver, &Receiver::takeValue);
    platform::bind(&sender, &Sender::valueChanged, &receiver, &Receiver::takeNothing);
    platform::bind(&sender, &Sender::keyPressed, &receiver, &Receiver::takeNothing);
    int lambdaCalls = 0;
    platform::bind(&sender, &Sender::valueChanged, &receiver, [&lambdaCalls] { ++lambdaCalls; });

    Q_EMIT sender.valueChanged(7, QStringLiteral("siedem"));
    QChar key(u'1');
    Q_EMIT sender.keyPressed(key);

    EXPECT_EQ(receiver.values, QList<int>{7});
    EXPECT_EQ(receiver.calls, 2);
    EXPECT_EQ(lambdaCalls, 1);
    EXPECT_TRUE(dialogs.shown.empty());
}

// group gets an error box of its own, so errors from controls parented to it also land in the
// scripted dialogs.
class ClickSemantics : public GuardedHandlers {
protected:
    void SetUp() override
    {
        GuardedHandlers::SetUp();
        giveErrorBox(group, dialogs);
    }

    QWidget group; // a window of its own; radio buttons of one parent exclude each other
    int runs = 0;
    // A shared counter handler; each test binds it and reads runs.
    std::function<void()> count = [this] { ++runs; };
};

// A radio button's handler runs only when the button becomes checked, from code or from a click.
// Being checked again, being unchecked by a neighbour, or a click while already checked do not run
// it.
TEST_F(ClickSemantics, ARadioButtonRunsWhenItBecomesChecked)
{
    auto* first = new QRadioButton(&group);
    auto* second = new QRadioButton(&group);
    platform::bindClick(first, &receiver, count);

    first->setChecked(true);
    EXPECT_EQ(runs, 1) << "checked from code";
    first->setChecked(true);
    EXPECT_EQ(runs, 1) << "checked again";
    second->setChecked(true);
    EXPECT_EQ(runs, 1) << "unchecked by its neighbour";
    first->click();
    EXPECT_EQ(runs, 2) << "checked by the user";
    first->click();
    EXPECT_EQ(runs, 2) << "clicked while checked";
}

// setChecked(true) twice changes the state only once, so one run. Each later real change runs it
// again, whether it comes from code or from a click.
TEST_F(ClickSemantics, ACheckBoxRunsOnEveryChangeOfItsState)
{
    QCheckBox box;
    platform::bindClick(&box, &receiver, count);

    box.setChecked(true);
    box.setChecked(true);
    EXPECT_EQ(runs, 1);
    box.setChecked(false);
    EXPECT_EQ(runs, 2);
    box.click();
    EXPECT_EQ(runs, 3);
}

// Even when checkable, a push button ignores state changes made from code; only click() runs the
// handler.
TEST_F(ClickSemantics, APlainButtonRunsOnlyOnAClick)
{
    QPushButton button;
    button.setCheckable(true);
    platform::bindClick(&button, &receiver, count);

    button.setChecked(true);
    EXPECT_EQ(runs, 0);
    button.click();
    EXPECT_EQ(runs, 1);
}

// A state change made from code is guarded too. The box stays checked although its handler threw,
// and the empty text is quoted in the message.
TEST_F(ClickSemantics, AClickHandlerRunsInsideTheGuard)
{
    QCheckBox box;
    platform::bindClick(&box, &receiver, [] { platform::parseNumber(QString()); });
    box.setChecked(true);
    EXPECT_TRUE(box.isChecked());
    EXPECT_EQ(dialogs.messages(), QStringList{QStringLiteral("\"\" nie jest poprawną liczbą")});
}

// show() makes only the front page visible, so nothing runs. Each switch to the back page shows it
// again: the first switch gives 1 run, and back and forth gives 2.
TEST_F(ClickSemantics, AShowHandlerRunsWhenATabPageComesToTheFront)
{
    QTabWidget tabs;
    auto* front = new QWidget;
    auto* back = new QWidget;
    tabs.addTab(front, QStringLiteral("Pierwsza"));
    tabs.addTab(back, QStringLiteral("Druga"));
    platform::bindShow(back, count);
    tabs.show();
    EXPECT_EQ(runs, 0);
    tabs.setCurrentIndex(1);
    EXPECT_EQ(runs, 1);
    tabs.setCurrentIndex(0);
    tabs.setCurrentIndex(1);
    EXPECT_EQ(runs, 2);
}

// Showing the window may or may not resize the child, so the runs are counted from after show.
// Every run throws, so each run must have produced exactly one message.
TEST_F(ClickSemantics, AResizeHandlerRunsInsideTheGuardAfterAResize)
{
    auto* child = new QWidget(&group);
    platform::bindResize(child, [this] {
        ++runs;
        throw platform::Error(QStringLiteral("za mały"));
    });
    group.show();
    const int runsAfterShow = runs;
    child->resize(120, 80);
    EXPECT_EQ(runs, runsAfterShow + 1);
    EXPECT_EQ(dialogs.messages().size(), runs);
}

} // namespace

#include "events_test.moc"
