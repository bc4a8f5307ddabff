#include "platform/activecontrol.h"

#include "platform/dialogs.h"
#include "platform/perwindow.h"

#include <QApplication>
#include <QMenuBar>
#include <QThread>
#include <QWidget>

#include <utility>

namespace platform {

namespace {

// What one window remembers of its focus; a child of the window, so it goes
// away with it.
class WindowFocus : public QObject {
public:
    explicit WindowFocus(QWidget& window) : QObject(&window) {}

    static WindowFocus* find(const QWidget& window) { return detail::stateOf<WindowFocus>(window); }
    static WindowFocus& of(QWidget& window)
    {
        WindowFocus* found = find(window);
        return found != nullptr ? *found : *new WindowFocus(window);
    }

    // The active control, once one the program disabled or hid since it was
    // entered has been let go without its exit.
    QWidget* current()
    {
        if (active != nullptr && (!active->isEnabled() || (shownWhenEntered && !shown(*active))))
            active = nullptr;
        return active;
    }

    // The control now holding the focus becomes the active one, entered anew.
    void enter(QWidget* control)
    {
        active = control;
        shownWhenEntered = control != nullptr && shown(*control);
        editEnded = false;
    }

    static bool shown(const QWidget& control) { return control.isVisibleTo(control.window()); }

    QPointer<QWidget> active;
    // Whether the active control was shown in its window when it was entered
    // (the program may give the focus to a control of a page not in front).
    bool shownWhenEntered = false;
    // The edit of the active control ended without a leave (finishEdit() ran
    // its exit, or the inputs were replaced): leaving it runs no exit until
    // the user changes or enters it again.
    bool editEnded = false;
    // The exit of the active control is running: the focus moves it makes
    // start no exit, and the control they reach is settled once it is over.
    bool exiting = false;
    int holds = 0;
};

// An exit on its way to its control, with the level of the event loop it is
// delivered in. A box the exit shows runs an event loop of its own, in which
// other handlers may run meanwhile; only a refusal at the exit's own level is
// the exit's.
class Delivery {
public:
    explicit Delivery(ExitEvent& exit)
        : exit_(exit), loopLevel_(QThread::currentThread()->loopLevel()),
          outer_(std::exchange(innermost, this))
    {
    }
    ~Delivery() { innermost = outer_; }
    Delivery(const Delivery&) = delete;
    Delivery& operator=(const Delivery&) = delete;

    static void refuse()
    {
        if (innermost != nullptr && innermost->loopLevel_ == QThread::currentThread()->loopLevel())
            innermost->exit_.ignore();
    }

private:
    static inline Delivery* innermost = nullptr;
    ExitEvent& exit_;
    int loopLevel_;
    Delivery* outer_;
};

// The window itself and its menu bar hold the focus without being controls:
// the focus waits there until the user enters a control again.
bool isControl(const QWidget& widget)
{
    return !widget.isWindow() && qobject_cast<const QMenuBar*>(&widget) == nullptr;
}

// A control the focus may rest on: enabled and shown; a panel or a label
// takes none.
bool takesFocus(const QWidget& widget)
{
    return isControl(widget) && widget.isEnabled() && WindowFocus::shown(widget) &&
           widget.focusPolicy() != Qt::NoFocus;
}

// The next control of the window's tab order after `from` that the focus may
// rest on.
QWidget* nextTakingFocus(QWidget& from)
{
    for (QWidget* next = from.nextInFocusChain(); next != &from; next = next->nextInFocusChain()) {
        if (next->window() == from.window() && takesFocus(*next) && (next->focusPolicy() & Qt::TabFocus))
            return next;
    }
    return nullptr;
}

// Runs the exit of the window's active control and returns whether it
// accepted the value it found.
bool runExit(WindowFocus& focus, QWidget& control)
{
    // A command the exit runs finds no edit left to finish.
    focus.editEnded = true;
    focus.exiting = true;
    const QPointer<WindowFocus> alive(&focus);
    ExitEvent exit;
    {
        const Delivery delivery(exit);
        QCoreApplication::sendEvent(&control, &exit);
    }
    if (alive)
        focus.exiting = false;
    return exit.isAccepted();
}

// Where the focus rests once an exit moved it: the control it moved to is the
// one entered. An exit that disabled or hid the control the focus was going
// to leaves the focus on a container, where keys go nowhere; it goes back to
// the control left, or on to the next control that can take it.
void settle(QWidget& window, QWidget* aimedAt, QWidget* left)
{
    WindowFocus& focus = WindowFocus::of(window);
    QWidget* landed = window.focusWidget();
    if (landed != nullptr && takesFocus(*landed)) {
        focus.enter(landed);
        return;
    }
    QWidget* from = aimedAt != nullptr ? aimedAt : left;
    QWidget* next = left != nullptr && takesFocus(*left) ? left
                    : from != nullptr                    ? nextTakingFocus(*from)
                                                         : nullptr;
    focus.enter(next);
    if (next != nullptr)
        next->setFocus(Qt::OtherFocusReason);
}

// Watches the focus arriving anywhere in the program.
class FocusFollower : public QObject {
public:
    explicit FocusFollower(QObject* parent) : QObject(parent) { parent->installEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::FocusIn || !watched->isWidgetType())
            return false;
        return arrive(*static_cast<QWidget*>(watched));
    }

private:
    // Runs before the arriving control sees its focus, so it finds the texts
    // the exit wrote. Returns true when the exit moved the focus on, so that
    // this arrival is over before the control took it.
    static bool arrive(QWidget& widget)
    {
        QWidget& window = *widget.window();
        WindowFocus& focus = WindowFocus::of(window);
        QWidget* left = focus.current();
        if (!isControl(widget) || focus.holds > 0 || focus.exiting || &widget == left)
            return false;
        if (left == nullptr || focus.editEnded) {
            focus.enter(&widget);
            return false;
        }
        const QPointer<QWidget> arriving(&widget);
        const QPointer<QWidget> leftControl(left);
        const QPointer<QWidget> windowAlive(&window);
        runExit(focus, *left);
        if (windowAlive == nullptr)
            return true;
        if (arriving != nullptr && window.focusWidget() == arriving)
            focus.enter(arriving);
        else
            settle(window, arriving, leftControl);
        return arriving == nullptr || QApplication::focusWidget() != arriving;
    }
};

// The focus is followed from the start of every program built on the
// platform: Qt calls this as the application object is made.
void followActiveControls()
{
    new FocusFollower(QCoreApplication::instance());
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(followActiveControls)

QEvent::Type ExitEvent::type()
{
    static const auto registered = static_cast<QEvent::Type>(QEvent::registerEventType());
    return registered;
}

bool finishEdit(QWidget& window)
{
    WindowFocus* focus = WindowFocus::find(window);
    QWidget* control = focus != nullptr ? focus->current() : nullptr;
    if (control == nullptr || focus->editEnded)
        return true;
    const QPointer<QWidget> focused(window.focusWidget());
    const QPointer<QWidget> windowAlive(&window);
    const bool accepted = runExit(*focus, *control);
    if (windowAlive != nullptr && window.focusWidget() != focused)
        settle(window, nullptr, control);
    return accepted;
}

void discardEdit(QWidget& window)
{
    if (WindowFocus* focus = WindowFocus::find(window))
        focus->editEnded = true;
}

void noteEdited(QWidget& control)
{
    WindowFocus* focus = WindowFocus::find(*control.window());
    if (focus != nullptr && focus->active == &control)
        focus->editEnded = false;
}

bool isBeingEdited(const QWidget& control)
{
    WindowFocus* focus = WindowFocus::find(*control.window());
    return focus != nullptr && focus->current() == &control && !focus->editEnded;
}

void refuseValue(Dialogs& dialogs, const QString& text)
{
    dialogs.message(text);
    noteRefusal();
}

void noteRefusal()
{
    Delivery::refuse();
}

ActiveControlHold::ActiveControlHold(QWidget& window) : state_(&WindowFocus::of(window))
{
    ++static_cast<WindowFocus*>(state_.data())->holds;
}

ActiveControlHold::~ActiveControlHold()
{
    if (state_ != nullptr)
        --static_cast<WindowFocus*>(state_.data())->holds;
}

} // namespace platform
