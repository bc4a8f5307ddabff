/*
 * A QLabel that shows a bold "x". Its background and text colours are kept in the palette's Window
 * and WindowText roles and are exposed as the color and textColor properties. Mouse presses,
 * entering and leaving are each handled by QLabel first and then re-emitted as signals.
 */
#include "closemark.h"

#include "colors.h"
#include "fieldsupport.h"

#include <QMouseEvent>

namespace platform {

CloseMark::CloseMark(QWidget* parent) : QLabel(QStringLiteral("x"), parent)
{
    setAlignment(Qt::AlignCenter);
    // Without autoFillBackground the label does not paint its Window colour, so setColor would
    // have no visible effect.
    setAutoFillBackground(true);
    setColor(colors::activeBorder);
    setTextColor(colors::window);
    QFont bold = font();
    bold.setBold(true);
    setFont(bold);
}

QColor CloseMark::color() const
{
    return palette().color(QPalette::Window);
}

void CloseMark::setColor(const QColor& color)
{
    detail::setPaletteColor(*this, QPalette::Window, color);
}

QColor CloseMark::textColor() const
{
    return palette().color(QPalette::WindowText);
}

void CloseMark::setTextColor(const QColor& color)
{
    detail::setPaletteColor(*this, QPalette::WindowText, color);
}

void CloseMark::mousePressEvent(QMouseEvent* event)
{
    QLabel::mousePressEvent(event);
    // Presses of any other button still reach QLabel but emit nothing.
    if (event->button() == Qt::LeftButton)
        Q_EMIT clicked();
}

void CloseMark::enterEvent(QEnterEvent* event)
{
    QLabel::enterEvent(event);
    Q_EMIT entered();
}

void CloseMark::leaveEvent(QEvent* event)
{
    QLabel::leaveEvent(event);
    Q_EMIT left();
}

} // namespace platform
