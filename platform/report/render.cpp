/*
 * Draws prepared pages with a QPainter. renderPage fixes one uniform scale, centres the page in
 * the target and paints in layers: text backgrounds, then images, then lines, then text. As a
 * result lines and pictures sit above the fills and text lies on top of everything.
 * renderPageImage wraps renderPage to give a white raster at a chosen dpi.
 */
#include "platform/report/render.h"

#include "platform/report/textlayout.h"

#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>

namespace platform::report {

namespace {

Qt::PenStyle penStyle(LineStyle style)
{
    switch (style) {
    case LineStyle::Dash:
        return Qt::DashLine;
    case LineStyle::Dot:
        return Qt::DotLine;
    case LineStyle::Solid:
    case LineStyle::Double:
        // Double lines use a solid pen; drawLine doubles them itself.
        break;
    }
    return Qt::SolidLine;
}

void drawLine(QPainter& painter, const PreparedLine& line)
{
    QPen pen(line.color, line.width, penStyle(line.style), Qt::FlatCap);
    painter.setPen(pen);
    // A zero-length line has no normal, so even a Double one is drawn as a single stroke.
    if (line.style != LineStyle::Double || line.line.length() <= 0) {
        painter.drawLine(line.line);
        return;
    }
    // Two strokes of the line's width with one width of paper between them.
    const QLineF normal = line.line.normalVector().unitVector();
    // The strokes are centred one width on either side of the line. With width 1 they cover
    // 0.5–1.5 on each side, leaving a gap of exactly one width.
    const QPointF offset = (normal.p2() - normal.p1()) * line.width;
    painter.drawLine(line.line.translated(offset));
    painter.drawLine(line.line.translated(-offset));
}

void drawText(QPainter& painter, const PreparedText& text)
{
    painter.setFont(paintFont(text.font, *painter.device()));
    painter.setPen(text.font.color);
    for (const PreparedText::Line& line : text.lines)
        painter.drawText(line.baseline, line.text);
}

void drawImage(QPainter& painter, const PreparedImage& image)
{
    painter.save();
    // save and restore around the clip keep one image's frame from clipping the next image.
    painter.setClipRect(image.frame, Qt::IntersectClip);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, image.smooth);
    painter.drawImage(image.target, image.image);
    painter.restore();
}

} // namespace

void renderPage(const PreparedPage& page, QPainter& painter, const QRectF& target)
{
    if (page.size.isEmpty() || target.isEmpty())
        return;
    // For a 794×1123 page in a 1588×1123 target the scale is min(2, 1) = 1, so the page is drawn
    // at 794×1123 and shifted right by 397.
    const double scale = std::min(target.width() / page.size.width(), target.height() / page.size.height());
    const QSizeF drawn = page.size * scale;
    painter.save();
    painter.translate(target.center() - QPointF(drawn.width(), drawn.height()) / 2);
    painter.scale(scale, scale);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    for (const PreparedText& text : page.texts)
        if (text.fill.isValid())
            painter.fillRect(text.frame, text.fill);
    for (const PreparedImage& image : page.images)
        drawImage(painter, image);
    for (const PreparedLine& line : page.lines)
        drawLine(painter, line);
    for (const PreparedText& text : page.texts)
        drawText(painter, text);
    painter.restore();
}

QImage renderPageImage(const PreparedPage& page, double dpi)
{
    // At 96 dpi the scale is 1, matching report units. Each side is at least one pixel, so a tiny
    // page still gives a valid image.
    const double scale = dpi / unitsPerInch;
    const QSize size(std::max(1, static_cast<int>(std::lround(page.size.width() * scale))),
                     std::max(1, static_cast<int>(std::lround(page.size.height() * scale))));
    QImage image(size, QImage::Format_RGB32);
    // The image records its resolution; 96 dpi is stored as 3780 dots per metre.
    const int dotsPerMeter = static_cast<int>(std::lround(dpi / 0.0254));
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    image.fill(Qt::white);
    QPainter painter(&image);
    renderPage(page, painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return image;
}

} // namespace platform::report
