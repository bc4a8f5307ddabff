#pragma once
// A drop and a wheel turn delivered as the window system delivers them: to
// the top-level window, which hands them on as Qt does for a real device. A
// drop goes to the nearest widget under the pointer that accepts drops, and
// none if no such widget is there; a wheel turn goes to the widget under the
// pointer.

#include <QApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QWheelEvent>
#include <QWidget>
#include <QWindow>

namespace pointer {

// Drags a text onto the widget at `at` (in the widget's coordinates) and
// drops it there. As a platform does, a drag that no widget accepted leaves
// the window without a drop. Returns whether the drop was taken.
inline bool dropText(QWidget& widget, QPoint at, const QString& text)
{
    QWidget* top = widget.window();
    QWindow* window = top->windowHandle();
    const QPoint position = widget.mapTo(top, at);
    const Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction;
    QMimeData data;
    data.setText(text);
    QDragEnterEvent enter(position, actions, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window, &enter);
    QDragMoveEvent move(position, actions, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window, &move);
    if (!move.isAccepted()) {
        QDragLeaveEvent leave;
        QApplication::sendEvent(window, &leave);
        return false;
    }
    QDropEvent drop(position, actions, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window, &drop);
    return drop.isAccepted();
}

// Turns the wheel by whole notches (positive: away from the user) over the
// widget's centre.
inline void turnWheel(QWidget& widget, int notches)
{
    QWidget* top = widget.window();
    const QPointF position = widget.mapTo(top, widget.rect().center());
    QWheelEvent wheel(position, top->mapToGlobal(position), QPoint(), QPoint(0, 120 * notches), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(top->windowHandle(), &wheel);
}

} // namespace pointer
