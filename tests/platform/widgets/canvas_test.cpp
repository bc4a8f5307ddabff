// The canvas: pixels land where the coordinates say; a line leaves its end
// point out; texts are written on the brush colour from their top-left corner;
// a batch draws the same pixels as the operations one by one.

#include "platform/widgets/canvas.h"

#include <QImage>
#include <gtest/gtest.h>

#include <cstdlib>

namespace {

using platform::Canvas;
using platform::PenStyle;

const QRgb white = qRgb(255, 255, 255);
const QRgb black = qRgb(0, 0, 0);

class Drawing : public ::testing::Test {
protected:
    Drawing() : image(40, 40, QImage::Format_RGB32), canvas(&image) { image.fill(white); }

    int count(QRgb colour) const
    {
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                n += image.pixel(x, y) == colour;
        return n;
    }

    QRect inked() const
    {
        QRect box;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixel(x, y) != white)
                    box |= QRect(x, y, 1, 1);
        return box;
    }

    QImage image;
    Canvas canvas;
};

TEST_F(Drawing, LineLeavesItsEndPointOut)
{
    const struct {
        QPoint from;
        QPoint to;
    } lines[] = {
        {{5, 10}, {30, 10}}, {{30, 10}, {5, 10}}, {{10, 2}, {10, 30}}, {{10, 30}, {10, 2}},
        {{2, 2}, {20, 20}},  {{20, 2}, {2, 20}},  {{3, 4}, {30, 13}},  {{3, 4}, {9, 35}},
    };
    for (const auto& line : lines) {
        SCOPED_TRACE(QStringLiteral("(%1,%2)-(%3,%4)")
                         .arg(line.from.x())
                         .arg(line.from.y())
                         .arg(line.to.x())
                         .arg(line.to.y())
                         .toStdString());
        image.fill(white);
        canvas.moveTo(line.from.x(), line.from.y());
        canvas.lineTo(line.to.x(), line.to.y());
        EXPECT_EQ(canvas.penPos(), line.to);
        EXPECT_EQ(image.pixel(line.from), black);
        EXPECT_EQ(image.pixel(line.to), white);
        const QPoint d = line.to - line.from;
        EXPECT_EQ(count(black), std::max(std::abs(d.x()), std::abs(d.y())));
    }
}

TEST_F(Drawing, ConnectedLinesPaintTheCornerOnce)
{
    canvas.setPenColor(Qt::red);
    canvas.moveTo(2, 2);
    canvas.lineTo(10, 2);
    canvas.lineTo(10, 10);
    EXPECT_EQ(image.pixel(10, 2), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(10, 10), white);
    EXPECT_EQ(count(qRgb(255, 0, 0)), 16);
}

TEST_F(Drawing, LinesOutsideTheImageAreClipped)
{
    canvas.moveTo(-10, 5);
    canvas.lineTo(60, 5);
    EXPECT_EQ(count(black), 40);
}

TEST_F(Drawing, DashedLineDrawsEighteenAndLeavesSix)
{
    canvas.setPenStyle(PenStyle::Dash);
    canvas.moveTo(0, 3);
    canvas.lineTo(39, 3);
    for (int x = 0; x < 39; ++x)
        EXPECT_EQ(image.pixel(x, 3), x % 24 < 18 ? black : white) << x;
}

TEST_F(Drawing, WideLineIsCentredOnItsPixels)
{
    canvas.setPenWidth(3);
    canvas.moveTo(10, 20);
    canvas.lineTo(30, 20);
    for (const int y : {19, 20, 21})
        EXPECT_EQ(image.pixel(20, y), black) << y;
    EXPECT_EQ(image.pixel(20, 18), white);
    EXPECT_EQ(image.pixel(20, 22), white);
}

TEST_F(Drawing, FillRectFillsItsPixelsWithTheBrush)
{
    canvas.setBrushColor(Qt::blue);
    canvas.fillRect(QRect(2, 3, 4, 5));
    EXPECT_EQ(count(qRgb(0, 0, 255)), 20);
    EXPECT_EQ(inked(), QRect(2, 3, 4, 5));
}

TEST_F(Drawing, TextStandsOnTheBrushFromItsTopLeftCorner)
{
    canvas.setBrushColor(Qt::yellow);
    canvas.setFontSize(10);
    canvas.setFontBold(true);
    canvas.textOut(5, 7, QStringLiteral("F"));
    const QRect box = inked();
    EXPECT_EQ(box.topLeft(), QPoint(5, 7));
    EXPECT_EQ(image.pixel(5, 7), qRgb(255, 255, 0));
    // 10 points are 13 pixels; the text cell is at least that high.
    EXPECT_GE(box.height(), 13);
    EXPECT_LE(box.height(), 17);
    EXPECT_GT(count(black), 10);
}

// Thin, wide and dashed lines, a fill and texts, overlapping one another.
void drawMixedPicture(Canvas& canvas)
{
    canvas.setBrushColor(Qt::white);
    canvas.fillRect(QRect(0, 0, 40, 40));
    canvas.setPenColor(Qt::darkGreen);
    canvas.moveTo(0, 12);
    canvas.lineTo(39, 12);
    canvas.setPenWidth(3);
    canvas.setPenColor(QColor(227, 135, 71));
    canvas.moveTo(2, 3);
    canvas.lineTo(30, 25);
    canvas.lineTo(35, 25);
    canvas.setPenStyle(PenStyle::Dash);
    canvas.setPenWidth(1);
    canvas.setPenColor(Qt::black);
    canvas.moveTo(20, 0);
    canvas.lineTo(20, 39);
    canvas.setFontSize(10);
    canvas.setFontBold(true);
    canvas.textOut(3, 20, QStringLiteral("F"));
    canvas.setFontSize(8);
    canvas.setFontBold(false);
    canvas.textOut(22, 28, QStringLiteral("L3"));
    canvas.setPenStyle(PenStyle::Solid);
    canvas.setPenWidth(3);
    canvas.moveTo(5, 35);
    canvas.lineTo(38, 30);
}

TEST(Batch, DrawsTheSamePixelsAsTheOperationsOneByOne)
{
    QImage single(40, 40, QImage::Format_RGB32);
    single.fill(Qt::gray);
    Canvas singleCanvas(&single);
    drawMixedPicture(singleCanvas);

    QImage batched(40, 40, QImage::Format_RGB32);
    batched.fill(Qt::gray);
    Canvas batchedCanvas(&batched);
    {
        const Canvas::Batch outer(batchedCanvas);
        const Canvas::Batch inner(batchedCanvas);
        drawMixedPicture(batchedCanvas);
    }
    EXPECT_EQ(batched, single);
}

} // namespace
