#pragma once
// Handlers are bound to Qt signals through bind(): each runs inside one guard,
// so an exception that escapes a handler stops that handler where it arose and
// shows the error box (caption: the application's title, the error's text, a
// choice to go on or to end the program). No exception ever crosses Qt's event
// loop. The box is the one of the window the handler belongs to: its
// receiver, its control or the object it was bound with lies inside that
// window, so whatever other windows are made or dropped, an error shows where
// it arose.

#include <QMetaObject>
#include <QObject>

#include <cstddef>
#include <functional>
#include <tuple>
#include <type_traits>
#include <utility>

class QAbstractButton;
class QCheckBox;
class QRadioButton;
class QWidget;

namespace platform {

class Dialogs;

// Gives the window its error box: an error raised by a handler of the window,
// of any of its controls or of an object it owns shows in these dialogs.
// Ending the program from the box first asks closeQuestion, the question the
// window asks before it closes; only its true ends the program, else the
// window goes on. Kept by the window itself, so it goes away with it; a
// second call replaces the first.
void setErrorBox(QWidget& window, Dialogs& dialogs, std::function<bool()> closeQuestion);

// Runs the handler; an escaped exception shows the error box of the window
// that context lies in (or, outside any window with a box, of the window the
// user works in), else writes the error to standard error. Returns false when
// the handler was stopped by an error, which also counts as a refusal of the
// value an exit in progress found (activecontrol.h).
bool runGuarded(const QObject* context, const std::function<void()>& handler);

namespace detail {

// Whether the handler takes the first Count of the signal's arguments.
template <typename Handler, typename Receiver, typename Arguments, std::size_t... Index>
constexpr bool takesLeading(std::index_sequence<Index...>)
{
    if constexpr (std::is_member_function_pointer_v<Handler>)
        return std::is_invocable_v<Handler&, Receiver*, std::tuple_element_t<Index, Arguments>...>;
    else
        return std::is_invocable_v<Handler&, std::tuple_element_t<Index, Arguments>...>;
}

template <typename Handler, typename Receiver, typename Arguments, std::size_t... Index>
void invokeWith(Handler& handler, Receiver* receiver, Arguments&& arguments, std::index_sequence<Index...>)
{
    if constexpr (std::is_member_function_pointer_v<Handler>)
        std::invoke(handler, receiver, std::get<Index>(std::forward<Arguments>(arguments))...);
    else
        std::invoke(handler, std::get<Index>(std::forward<Arguments>(arguments))...);
}

// Calls the handler with as many of the signal's leading arguments as it takes.
template <std::size_t Count, typename Handler, typename Receiver, typename Arguments>
void invokeLeading(Handler& handler, Receiver* receiver, Arguments&& arguments)
{
    using Tuple = std::remove_reference_t<Arguments>;
    if constexpr (takesLeading<Handler, Receiver, Tuple>(std::make_index_sequence<Count>{})) {
        invokeWith(handler, receiver, std::forward<Arguments>(arguments), std::make_index_sequence<Count>{});
    } else {
        static_assert(Count > 0, "the handler takes no leading part of the signal's arguments");
        if constexpr (Count > 0)
            invokeLeading<Count - 1>(handler, receiver, std::forward<Arguments>(arguments));
    }
}

} // namespace detail

// Connects a signal to a member function (or a callable with a context) that
// runs inside the guard. The signal's arguments are passed on, references
// included, so a key hook can change the character it receives; a handler may
// take fewer arguments than the signal gives (the leading ones) or none.
template <typename Sender, typename Signal, typename Receiver, typename Handler>
QMetaObject::Connection bind(Sender* sender, Signal signal, Receiver* receiver, Handler handler)
{
    return QObject::connect(sender, signal, receiver, [receiver, handler](auto&&... args) mutable {
        runGuarded(receiver, [&] {
            detail::invokeLeading<sizeof...(args)>(
                handler, receiver, std::forward_as_tuple(std::forward<decltype(args)>(args)...));
        });
    });
}

// The click semantics the handlers rely on: a radio button's handler runs
// whenever it becomes checked, by the user or from code (opening a project
// sets the buttons and so runs their handlers); a check box's handler runs
// on every change of its state.
QMetaObject::Connection bindClick(QRadioButton* button, QObject* context, std::function<void()> handler);
QMetaObject::Connection bindClick(QCheckBox* box, QObject* context, std::function<void()> handler);
// A plain button or menu-like click (user action only).
QMetaObject::Connection bindClick(QAbstractButton* button, QObject* context, std::function<void()> handler);
// Runs the handler when the widget is shown (a tab page brought to the front).
void bindShow(QWidget* widget, std::function<void()> handler);
// Runs the handler after the widget has been resized.
void bindResize(QWidget* widget, std::function<void()> handler);
// Runs the handler when the widget is left as its window's active control
// (activecontrol.h): a button's exit, as an edit's.
void bindExit(QWidget* widget, std::function<void()> handler);

} // namespace platform
