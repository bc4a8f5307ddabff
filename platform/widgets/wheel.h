#pragma once
// The wheel changes only the control that holds the focus: a user scrolling
// past a list or a slider must not change its value and run its handler.
// Over a control without the focus the wheel event is ignored, so it goes on
// to the parent (a scroll area scrolls), as it would over a label.

#include <QWheelEvent>
#include <QWidget>

namespace platform::detail {

// Whether the control takes this wheel event; if not, the event is ignored.
inline bool takesWheel(const QWidget& control, QWheelEvent& event)
{
    if (control.hasFocus())
        return true;
    event.ignore();
    return false;
}

} // namespace platform::detail
