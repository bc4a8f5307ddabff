#include "updown.h"

#include "platform/activecontrol.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>

namespace platform {

namespace {

// The delays of a held arrow: the first repeat comes later, as on a spin box.
constexpr int firstRepeatMs = 400;
constexpr int repeatMs = 100;

} // namespace

UpDown::UpDown(QWidget* parent) : QWidget(parent)
{
    // Clicking an arrow leaves the focus in the edit beside it.
    setFocusPolicy(Qt::NoFocus);
    repeat_.setSingleShot(true);
    connect(&repeat_, &QTimer::timeout, this, &UpDown::repeatClick);
}

int UpDown::position() const
{
    if (stored_ < min_)
        return min_;
    if (stored_ > max_)
        return max_;
    return stored_;
}

void UpDown::setPosition(int position)
{
    stored_ = static_cast<std::int16_t>(position);
}

void UpDown::setMin(int min)
{
    min_ = min;
}

void UpDown::setMax(int max)
{
    max_ = max;
}

void UpDown::setIncrement(int increment)
{
    increment_ = increment;
}

void UpDown::click(Button button)
{
    if (!finishEdit(*window())) {
        // The refusal's box took the button's release.
        release();
        return;
    }
    bool allow = true;
    Q_EMIT changing(allow);
    if (!allow)
        return;
    const int step = button == Button::Up ? increment_ : -increment_;
    const int moved = position() + step;
    stored_ = static_cast<std::int16_t>(moved < min_ ? min_ : moved > max_ ? max_ : moved);
    Q_EMIT clicked(button);
}

QSize UpDown::sizeHint() const
{
    return {17, 23};
}

void UpDown::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    const int half = height() / 2;
    drawArrow(painter, QRect(0, 0, width(), half), Button::Up);
    drawArrow(painter, QRect(0, half, width(), height() - half), Button::Down);
}

void UpDown::drawArrow(QPainter& painter, const QRect& rect, Button button) const
{
    QStyleOptionButton option;
    option.initFrom(this);
    option.rect = rect;
    option.state |= pressed_ == button ? QStyle::State_Sunken : QStyle::State_Raised;
    style()->drawPrimitive(QStyle::PE_PanelButtonCommand, &option, &painter, this);
    option.rect = rect.adjusted(3, 2, -3, -2);
    const auto arrow = button == Button::Up ? QStyle::PE_IndicatorArrowUp : QStyle::PE_IndicatorArrowDown;
    style()->drawPrimitive(arrow, &option, &painter, this);
}

void UpDown::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    const Button button = event->position().y() < height() / 2 ? Button::Up : Button::Down;
    pressed_ = button;
    update();
    click(button);
    if (pressed_)
        repeat_.start(firstRepeatMs);
}

void UpDown::mouseReleaseEvent(QMouseEvent* event)
{
    QWidget::mouseReleaseEvent(event);
    release();
}

// A click may have shown a message box that took the button's release, or
// hidden or disabled the arrows, so a repeat first makes sure the button is
// still held on arrows that can be clicked.
void UpDown::repeatClick()
{
    if (!pressed_ || !isVisible() || !isEnabled() ||
        !QGuiApplication::mouseButtons().testFlag(Qt::LeftButton)) {
        release();
        return;
    }
    click(*pressed_);
    if (pressed_)
        repeat_.start(repeatMs);
}

void UpDown::release()
{
    repeat_.stop();
    pressed_.reset();
    update();
}

} // namespace platform
