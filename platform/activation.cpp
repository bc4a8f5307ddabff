#include "platform/activation.h"

#include "platform/activecontrol.h"
#include "platform/events.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace platform {

ActivationWatcher::ActivationWatcher(QWidget* form, std::function<void()> handler)
    : QObject(form), form_(form), handler_(std::move(handler))
{
    qApp->installEventFilter(this);
}

bool ActivationWatcher::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::WindowActivate || !watched->isWidgetType())
        return false;
    auto* window = static_cast<QWidget*>(watched);
    // Only the program's own forms count: popups, tool tips and modal dialogs
    // never become the focused form.
    const Qt::WindowType type = window->windowType();
    if (!window->isWindow() || window->isModal() || (type != Qt::Window && type != Qt::Dialog))
        return false;
    const bool returning = window == form_ && focusedForm_ != form_;
    focusedForm_ = window;
    if (returning) {
        // What the handler does with the focus is the program's doing: the
        // control the user was in stays the window's active control.
        const ActiveControlHold hold(*form_);
        runGuarded(form_, handler_);
    }
    return false;
}

} // namespace platform
