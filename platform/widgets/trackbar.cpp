#include "trackbar.h"

#include "wheel.h"

#include <QApplication>
#include <QProxyStyle>
#include <QScopedValueRollback>
#include <QStyleFactory>

namespace platform {

namespace {

// The bar is 23 pixels wider than its range of positions: with a handle of
// that length one step is one pixel, and the handle stays over the column of
// the drawing below that its position stands for.
constexpr int handleLength = 23;

class TrackBarStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        return metric == PM_SliderLength ? handleLength : QProxyStyle::pixelMetric(metric, option, widget);
    }
};

} // namespace

TrackBar::TrackBar(QWidget* parent) : QSlider(Qt::Horizontal, parent)
{
    auto* style = new TrackBarStyle(QStyleFactory::create(QApplication::style()->name()));
    style->setParent(this);
    setStyle(style);
    setCursor(Qt::SizeHorCursor);
    setTickPosition(QSlider::NoTicks);
    connect(this, &QSlider::valueChanged, this, &TrackBar::announceChange);
}

void TrackBar::setPosition(int position)
{
    setValue(position);
}

void TrackBar::setMax(int max)
{
    const QScopedValueRollback quiet(quiet_, true);
    setMaximum(max);
}

void TrackBar::wheelEvent(QWheelEvent* event)
{
    if (detail::takesWheel(*this, *event))
        QSlider::wheelEvent(event);
}

void TrackBar::announceChange()
{
    if (!quiet_)
        Q_EMIT changed();
}

} // namespace platform
