#include "platform/activecontrol.h"

#include "platform/dialogs.h"
#include "platform/perwindow.h"

#include <QApplication>
#include <QMenuBar>
#include <QPointer>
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

    // The active control, once a disabled one has been let go without its exit.
    QWidget* current()
    {
        if (active != nullptr && !active->isEnabled())
            active = nullptr;
        return active;
    }

    QPointer<QWidget> active;
    // The edit of the active control ended without a leave (finishEdit() ran
    // its exit, or the inputs were replaced): leaving it runs no exit until
    // the user changes or enters it again.
    bool editEnded = false;
    int holds = 0;
};

// The verdict of the exit that finishEdit() is running, if any.
bool* refusedExit = nullptr;

// The window itself and its menu bar hold the focus without being controls:
// the focus waits there until the user enters a control again.
bool isControl(const QWidget& widget)
{
    return !widget.isWindow() && qobject_cast<const QMenuBar*>(&widget) == nullptr;
}

void sendExit(QWidget& control)
{
    ExitEvent exit;
    QCoreApplication::sendEvent(&control, &exit);
}

// Watches the focus arriving anywhere in the program.
class FocusFollower : public QObject {
public:
    explicit FocusFollower(QObject* parent) : QObject(parent) { qApp->installEventFilter(this); }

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
        WindowFocus& focus = WindowFocus::of(*widget.window());
        QWidget* left = focus.current();
        if (!isControl(widget) || focus.holds > 0 || &widget == left)
            return false;
        const bool leaving = left != nullptr && !focus.editEnded;
        focus.active = &widget;
        focus.editEnded = false;
        if (!leaving)
            return false;
        const QPointer<QWidget> arriving(&widget);
        sendExit(*left);
        return arriving == nullptr || QApplication::focusWidget() != arriving;
    }
};

} // namespace

QEvent::Type ExitEvent::type()
{
    static const auto registered = static_cast<QEvent::Type>(QEvent::registerEventType());
    return registered;
}

void followActiveControls()
{
    static QPointer<FocusFollower> follower;
    if (follower == nullptr)
        follower = new FocusFollower(qApp);
}

bool finishEdit(QWidget& window)
{
    WindowFocus* focus = WindowFocus::find(window);
    QWidget* control = focus != nullptr ? focus->current() : nullptr;
    if (control == nullptr || focus->editEnded)
        return true;
    // Marked first: should the exit move the focus on, the control entered
    // then starts afresh.
    focus->editEnded = true;
    bool refused = false;
    bool* outer = std::exchange(refusedExit, &refused);
    sendExit(*control);
    refusedExit = outer;
    return !refused;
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

void refuseValue(Dialogs& dialogs, const QString& text)
{
    dialogs.message(text);
    noteRefusal();
}

void noteRefusal()
{
    if (refusedExit != nullptr)
        *refusedExit = true;
}

ActiveControlHold::ActiveControlHold(QWidget& window) : window_(window)
{
    ++WindowFocus::of(window_).holds;
}

ActiveControlHold::~ActiveControlHold()
{
    --WindowFocus::of(window_).holds;
}

} // namespace platform
