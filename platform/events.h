#pragma once
// Handlers are bound to Qt signals through bind(): each runs inside one guard,
// so an exception that escapes a handler stops that handler where it arose and
// shows the error box (caption: the application's title, the error's text, a
// choice to go on or to end the program). No exception ever crosses Qt's event
// loop.

#include <QMetaObject>
#include <QObject>

#include <functional>
#include <type_traits>
#include <utility>

class QAbstractButton;
class QCheckBox;
class QRadioButton;
class QWidget;

namespace platform {

class Dialogs;

// The dialogs on which the guard shows its box; set once by the main window.
void setErrorDialogs(Dialogs* dialogs);

// Runs the handler; an escaped exception shows the error box. Returns false
// when the handler was stopped by an error.
bool runGuarded(const std::function<void()>& handler);

// Connects a signal to a member function (or a callable with a context) that
// runs inside the guard. Extra signal arguments are passed on, references
// included, so a key hook can change the character it receives.
template <typename Sender, typename Signal, typename Receiver, typename Handler>
QMetaObject::Connection bind(Sender* sender, Signal signal, Receiver* receiver, Handler handler)
{
    return QObject::connect(sender, signal, receiver, [receiver, handler](auto&&... args) {
        runGuarded([&] {
            if constexpr (std::is_member_function_pointer_v<Handler>)
                (receiver->*handler)(std::forward<decltype(args)>(args)...);
            else
                handler(std::forward<decltype(args)>(args)...);
        });
    });
}

// The click semantics of the original controls:
// a radio button's handler runs whenever it becomes checked, by the user or
// from code; a check box's handler runs on every change of its state.
QMetaObject::Connection bindClick(QRadioButton* button, QObject* context, std::function<void()> handler);
QMetaObject::Connection bindClick(QCheckBox* box, QObject* context, std::function<void()> handler);
// A plain button or menu-like click (user action only).
QMetaObject::Connection bindClick(QAbstractButton* button, QObject* context, std::function<void()> handler);
// Runs the handler when the widget is shown (a tab page brought to the front).
void bindShow(QWidget* widget, std::function<void()> handler);
// Runs the handler after the widget has been resized.
void bindResize(QWidget* widget, std::function<void()> handler);

} // namespace platform
