#include "canvas.h"

#include <QPainter>

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace platform {

namespace {

// A dashed one-pixel pen draws 18 pixels and leaves 6.
constexpr int dashOn = 18;
constexpr int dashPeriod = 24;

constexpr int defaultPoints = 8;

} // namespace

Canvas::Canvas(std::function<void()> changed) : changed_(std::move(changed))
{
    resetTools();
}

Canvas::~Canvas() = default;

Canvas::Batch::Batch(Canvas& canvas) : canvas_(canvas)
{
    if (canvas_.batchDepth_++ == 0)
        canvas_.openBatchPainter();
}

Canvas::Batch::~Batch()
{
    if (--canvas_.batchDepth_ > 0)
        return;
    canvas_.batchPainter_.reset();
    if (canvas_.changePending_)
        canvas_.changed();
}

void Canvas::clear(QSize size, const QColor& fill)
{
    if (image_.size() == size && image_.format() == QImage::Format_RGB32)
        image_.fill(fill);
    else {
        QImage fresh(size, QImage::Format_RGB32);
        fresh.fill(fill);
        replaceImage(std::move(fresh));
    }
    resetTools();
    changed();
}

void Canvas::setImage(const QImage& picture)
{
    const QImage::Format format = picture.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32;
    replaceImage(picture.isNull() ? QImage() : picture.convertToFormat(format));
}

// A painter must never outlive the bitmap it paints on: the batch's painter
// is closed on the old bitmap and opened again on the new one.
void Canvas::replaceImage(QImage image)
{
    batchPainter_.reset();
    image_ = std::move(image);
    if (batchDepth_ > 0)
        openBatchPainter();
}

void Canvas::openBatchPainter()
{
    if (!image_.isNull())
        batchPainter_ = std::make_unique<QPainter>(&image_);
}

void Canvas::resetTools()
{
    pen_ = QPoint();
    penColor_ = Qt::black;
    penWidth_ = 1;
    penStyle_ = PenStyle::Solid;
    brushColor_ = Qt::white;
    font_ = QFont(QStringLiteral("Arial"));
    setFontSize(defaultPoints);
}

void Canvas::setFontSize(int points)
{
    // Points to pixels at 96 pixels per inch, the half rounded up: 8 points
    // are 11 pixels, 10 points 13.
    font_.setPixelSize(std::max(1, (points * 96 + 36) / 72));
}

template <typename Draw> void Canvas::paint(Draw&& draw)
{
    if (image_.isNull())
        return;
    if (batchPainter_) {
        draw(*batchPainter_);
        return;
    }
    QPainter painter(&image_);
    draw(painter);
}

void Canvas::moveTo(int x, int y)
{
    pen_ = {x, y};
}

void Canvas::lineTo(int x, int y)
{
    const QPoint end(x, y);
    if (penWidth_ <= 1)
        plotLine(pen_, end);
    else
        strokeLine(pen_, end);
    pen_ = end;
    changed();
}

// Bresenham's line from one end to the pixel before the other, written
// straight into the 32-bit pixels.
void Canvas::plotLine(QPoint from, QPoint to)
{
    if (image_.isNull())
        return;
    const int dx = std::abs(to.x() - from.x());
    const int dy = -std::abs(to.y() - from.y());
    const int sx = from.x() < to.x() ? 1 : -1;
    const int sy = from.y() < to.y() ? 1 : -1;
    const QRgb rgb = penColor_.rgb();
    const QRect bounds = image_.rect();
    uchar* const bits = image_.bits();
    const qsizetype bytesPerLine = image_.bytesPerLine();
    int error = dx + dy;
    QPoint pixel = from;
    for (int step = 0; pixel != to; ++step) {
        const bool inked = penStyle_ == PenStyle::Solid || step % dashPeriod < dashOn;
        if (inked && bounds.contains(pixel))
            reinterpret_cast<QRgb*>(bits + pixel.y() * bytesPerLine)[pixel.x()] = rgb;
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            pixel.rx() += sx;
        }
        if (twice <= dx) {
            error += dx;
            pixel.ry() += sy;
        }
    }
}

void Canvas::strokeLine(QPoint from, QPoint to)
{
    paint([&](QPainter& painter) {
        const Qt::PenStyle style = penStyle_ == PenStyle::Dash ? Qt::DashLine : Qt::SolidLine;
        // A batch draws stroke after stroke with one pen: it is made only
        // when it changes.
        const QPen& current = painter.pen();
        if (current.color() != penColor_ || current.width() != penWidth_ || current.style() != style ||
            current.capStyle() != Qt::RoundCap || current.joinStyle() != Qt::RoundJoin)
            painter.setPen(QPen(penColor_, penWidth_, style, Qt::RoundCap, Qt::RoundJoin));
        // Pixel (x, y) has its centre at (x + 0.5, y + 0.5): a stroke through
        // the centres covers the same pixels on both sides of the line.
        const QPointF centre(0.5, 0.5);
        painter.drawLine(QPointF(from) + centre, QPointF(to) + centre);
    });
}

void Canvas::textOut(int x, int y, const QString& text)
{
    paint([&](QPainter& painter) {
        painter.setFont(font_);
        const QFontMetrics metrics = painter.fontMetrics();
        painter.fillRect(QRect(x, y, metrics.horizontalAdvance(text), metrics.height()), brushColor_);
        painter.setPen(Qt::black);
        painter.drawText(x, y + metrics.ascent(), text);
    });
    changed();
}

void Canvas::fillRect(const QRect& rect)
{
    paint([&](QPainter& painter) { painter.fillRect(rect, brushColor_); });
    changed();
}

// Inside a batch the change is reported once, when the batch ends.
void Canvas::changed()
{
    if (!changed_)
        return;
    changePending_ = batchDepth_ > 0;
    if (!changePending_)
        changed_();
}

} // namespace platform
