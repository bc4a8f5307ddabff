#pragma once
// The window's active control. Every window of the program keeps one: the
// control that last took its focus. The focus may pass to the menu bar, a
// menu, a drop-down list, a message box, a dialog, another window of the
// program or another application and come back; none of that changes the
// active control. When the focus next arrives at another control of the same
// window, by the mouse, the keyboard or from code, the active control is
// left: its exit runs before the new control takes the focus, so before the
// call that moved the focus returns, and the new control becomes active.
// Coming back to the active control runs nothing. The window itself and its
// menu bar are no controls: the focus only waits there.
//
// A control learns that it was left from an ExitEvent: the fields turn it into
// their exited() signal and bindExit() into its handler, so every exit runs
// from here, once per leave. An exit that moves the focus itself (back to its
// own field, or on) starts no exit of another control: the control that holds
// the focus once the exit is over becomes the active one. An exit that takes
// away the control the focus was going to (disables or hides it) sends the
// focus back to the control left, or on to the next control that can take
// it, never onto a panel where keys go nowhere.
//
// A control the program disables or hides while it is active is not left:
// the program took the focus from it, not the user, and it stops being active
// without its exit.
//
// One event filter on the application follows the focus of every window. It
// starts with the application object, before any window is made, so every
// program built on the platform follows its windows without a call of its
// own. An event filter, because the exit must run before the arriving control
// sees its FocusIn (it then finds the texts the exit wrote); the
// application's focusChanged signal comes only after that FocusIn.

#include <QEvent>
#include <QPointer>

class QString;
class QWidget;

namespace platform {

class Dialogs;

// What a control receives when it is left. The exit accepts it; an exit that
// stops on an error or refuses the value it found ignores it.
class ExitEvent : public QEvent {
public:
    ExitEvent() : QEvent(type()) {}
    static QEvent::Type type();
};

// Finishes the edit in progress before a command that reads the inputs: runs
// the exit of the window's active control as leaving it would, unless that
// has run since the user entered or changed the control; a later leave then
// runs no exit until the user changes or enters the control again. Returns
// false when the exit stopped on an error or refused the value, and the
// command does not run.
bool finishEdit(QWidget& window);

// The window's inputs were replaced as a whole (a project was opened): the
// exit of the active control will not run until the user changes or enters
// the control again.
void discardEdit(QWidget& window);

// The user changed the control's value, so leaving it has an exit to run
// again.
void noteEdited(QWidget& control);

// Whether the control holds an edit in progress: it is its window's active
// control and no exit has run since the user entered or changed it.
bool isBeingEdited(const QWidget& control);

// An exit that does not accept the value it found shows why and puts an
// allowed value in its place; this shows the message and refuses the exit
// being run, so that a command waiting for it does not run.
void refuseValue(Dialogs& dialogs, const QString& text);
// The same for an exit stopped by an error: the guard calls it. Only a
// handler of the exit itself refuses it: one that runs in the event loop of a
// box the exit shows, meanwhile, is no part of the exit.
void noteRefusal();

// While one lives, focus moves within the window keep its active control:
// what the program does as the window is activated (bringing a tab to the
// front, which passes the focus to the tab row) is no move of the user's.
class ActiveControlHold {
public:
    explicit ActiveControlHold(QWidget& window);
    ~ActiveControlHold();
    ActiveControlHold(const ActiveControlHold&) = delete;
    ActiveControlHold& operator=(const ActiveControlHold&) = delete;

private:
    // The window's focus state; gone with the window.
    QPointer<QObject> state_;
};

} // namespace platform
