// The canvas: pixels land where the coordinates say; a line leaves its end
// point out; texts are written on the brush colour from their top-left corner;
// a batch draws the same pixels as the operations one by one and stays whole
// when a new picture is started inside it; clear() reuses a bitmap of the
// same size.

#include "platform/widgets/canvas.h"

#include <QImage>
#include <gtest/gtest.h>

#include <cstdlib>
#include <type_traits>

namespace {

using platform::Canvas;
using platform::PenStyle;

const QRgb white = qRgb(255, 255, 255);
const QRgb black = qRgb(0, 0, 0);

// Each test starts on a 40x40 white bitmap, so any pixel that is not white was drawn by the test.
class Drawing : public ::testing::Test {
protected:
    Drawing() { canvas.clear(QSize(40, 40), white); }

    const QImage& image() const { return canvas.image(); }

    // Counts the pixels exactly equal to a colour; the tests use it to check how many pixels an
    // operation touched.
    int count(QRgb colour) const
    {
        int n = 0;
        for (int y = 0; y < image().height(); ++y)
            for (int x = 0; x < image().width(); ++x)
                n += image().pixel(x, y) == colour;
        return n;
    }

    // Gives the bounding box of every non-white pixel as a union of 1x1 rectangles, or an empty
    // rectangle when nothing was drawn.
    QRect inked() const
    {
        QRect box;
        for (int y = 0; y < image().height(); ++y)
            for (int x = 0; x < image().width(); ++x)
                if (image().pixel(x, y) != white)
                    box |= QRect(x, y, 1, 1);
        return box;
    }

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
        // The bitmap is cleared for each line, so the pixel count below covers only that line.
        canvas.clear(QSize(40, 40), white);
        canvas.moveTo(line.from.x(), line.from.y());
        canvas.lineTo(line.to.x(), line.to.y());
        EXPECT_EQ(canvas.penPos(), line.to);
        EXPECT_EQ(image().pixel(line.from), black);
        EXPECT_EQ(image().pixel(line.to), white);
        const QPoint d = line.to - line.from;
        // The start point is painted and the end point is not, so the count equals the longer axis
        // distance. For example, (3,4)-(30,13) has d=(27,9) and paints 27 pixels.
        EXPECT_EQ(count(black), std::max(std::abs(d.x()), std::abs(d.y())));
    }
}

// (2,2)-(10,2) paints x 2..9, which is 8 pixels. (10,2)-(10,10) paints y 2..9, another 8. That
// makes 16 in all, with the corner (10,2) painted only by the second line and (10,10) left white.
TEST_F(Drawing, ConnectedLinesPaintTheCornerOnce)
{
    canvas.setPenColor(Qt::red);
    canvas.moveTo(2, 2);
    canvas.lineTo(10, 2);
    canvas.lineTo(10, 10);
    EXPECT_EQ(image().pixel(10, 2), qRgb(255, 0, 0));
    EXPECT_EQ(image().pixel(10, 10), white);
    EXPECT_EQ(count(qRgb(255, 0, 0)), 16);
}

TEST_F(Drawing, LinesOutsideTheImageAreClipped)
{
    // Only x 0..39 at y=5 lie inside the image, so 40 pixels are painted.
    canvas.moveTo(-10, 5);
    canvas.lineTo(60, 5);
    EXPECT_EQ(count(black), 40);
}

TEST_F(Drawing, DashedLineDrawsEighteenAndLeavesSix)
{
    canvas.setPenStyle(PenStyle::Dash);
    canvas.moveTo(0, 3);
    canvas.lineTo(39, 3);
    // The pattern repeats every 24 pixels, 18 on and 6 off: x 0..17 are black, 18..23 white and
    // 24..38 black again. x stops at 38 because the end point 39 is left out.
    for (int x = 0; x < 39; ++x)
        EXPECT_EQ(image().pixel(x, 3), x % 24 < 18 ? black : white) << x;
}

TEST_F(Drawing, WideLineIsCentredOnItsPixels)
{
    // A 3-pixel pen on y=20 covers y 19..21 and nothing above or below.
    canvas.setPenWidth(3);
    canvas.moveTo(10, 20);
    canvas.lineTo(30, 20);
    for (const int y : {19, 20, 21})
        EXPECT_EQ(image().pixel(20, y), black) << y;
    EXPECT_EQ(image().pixel(20, 18), white);
    EXPECT_EQ(image().pixel(20, 22), white);
}

TEST_F(Drawing, FillRectFillsItsPixelsWithTheBrush)
{
    canvas.setBrushColor(Qt::blue);
    canvas.fillRect(QRect(2, 3, 4, 5));
    // The fill covers exactly 4x5=20 pixels, no extra row or column, as the inked box confirms.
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
    // The yellow brush fills the text cell behind the glyph, so the inked box starts exactly at
    // the given corner.
    EXPECT_EQ(box.topLeft(), QPoint(5, 7));
    EXPECT_EQ(image().pixel(5, 7), qRgb(255, 255, 0));
    // 10 points are 13 pixels; the text cell is at least that high.
    EXPECT_GE(box.height(), 13);
    // The upper bound leaves room for the font's line spacing above its nominal pixel height.
    EXPECT_LE(box.height(), 17);
    // The glyph itself is drawn in black, the pen colour a fresh canvas starts with.
    EXPECT_GT(count(black), 10);
}

// Thin, wide and dashed lines, a fill and texts, overlapping one another.
void drawMixedPicture(Canvas& canvas)
{
    // The whole 40x40 area is filled first, so the result does not depend on the grey starting
    // bitmap.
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

// Gives a grey RGB32 image, so both canvases start from a bitmap that neither the fill nor clear()
// produced.
QImage grey(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::gray);
    return image;
}

TEST(Batch, DrawsTheSamePixelsAsTheOperationsOneByOne)
{
    Canvas single;
    single.setImage(grey(QSize(40, 40)));
    drawMixedPicture(single);

    Canvas batched;
    batched.setImage(grey(QSize(40, 40)));
    {
        const Canvas::Batch outer(batched);
        // Nesting a second batch inside the first must not change the pixels drawn.
        const Canvas::Batch inner(batched);
        drawMixedPicture(batched);
    }
    EXPECT_EQ(batched.image(), single.image());
}

// The canvas alone holds its bitmap; a move would take the bitmap from
// under an open batch.
static_assert(!std::is_copy_constructible_v<Canvas> && !std::is_move_constructible_v<Canvas>);
static_assert(!std::is_copy_assignable_v<Canvas> && !std::is_move_assignable_v<Canvas>);

// A new picture started inside a batch, of another size or of the same, is
// drawn on by the rest of the batch through its painter, the change is
// reported once when the batch ends, and the batches after it batch again.
TEST(Batch, APictureStartedInsideABatchKeepsTheBatchWhole)
{
    // One size differs from the 20x20 picture already on the canvas and one matches it, covering
    // both a new bitmap and a reused one.
    for (const QSize size : {QSize(30, 10), QSize(20, 20)}) {
        SCOPED_TRACE(size.width());
        int reported = 0;
        // The callback counts how often the canvas reports a change.
        Canvas canvas([&reported] { ++reported; });
        canvas.clear(QSize(20, 20), Qt::gray);
        // Whatever the first clear reported is set aside; only reports from the batch are counted.
        reported = 0;
        {
            const Canvas::Batch batch(canvas);
            canvas.clear(size, Qt::white);
            EXPECT_TRUE(canvas.image().paintingActive());
            canvas.setBrushColor(Qt::blue);
            canvas.fillRect(QRect(0, 0, 10, 10));
            canvas.setImage(grey(size));
            EXPECT_TRUE(canvas.image().paintingActive()) << "a picture handed over inside the batch";
            canvas.fillRect(QRect(0, 0, 5, 5));
            EXPECT_EQ(reported, 0);
        }
        EXPECT_EQ(reported, 1);
        EXPECT_FALSE(canvas.image().paintingActive());
        EXPECT_EQ(canvas.image().size(), size);
        // The 10x10 blue fill went onto the picture that setImage() replaced. The later 5x5 fill
        // landed on the grey handed-over image, so (4,4) is blue and (5,5) stays grey.
        EXPECT_EQ(canvas.image().pixel(4, 4), qRgb(0, 0, 255));
        EXPECT_EQ(canvas.image().pixel(5, 5), QColor(Qt::gray).rgb());
        // Batches after the first one still open a painter. They draw nothing, so they report
        // nothing.
        for (int later = 0; later < 2; ++later) {
            const Canvas::Batch batch(canvas);
            EXPECT_TRUE(canvas.image().paintingActive()) << "later batch " << later;
        }
        EXPECT_EQ(reported, 1) << "nothing drawn, nothing reported";
    }
}

TEST(Batch, ABatchOnNoPictureOpensItsPainterOnThePictureStartedInIt)
{
    Canvas canvas;
    const Canvas::Batch batch(canvas);
    canvas.clear(QSize(5, 5), Qt::white);
    EXPECT_TRUE(canvas.image().paintingActive());
}

TEST(Canvas, ClearKeepsTheBitmapOfTheSameSizeAndStartsTheToolsAfresh)
{
    Canvas canvas;
    canvas.clear(QSize(8, 6), Qt::white);
    const uchar* const bits = canvas.image().constBits();
    canvas.setPenColor(Qt::red);
    canvas.setBrushColor(Qt::blue);
    canvas.moveTo(3, 3);
    canvas.clear(QSize(8, 6), Qt::green);
    // A clear to the same 8x6 size keeps the same pixel buffer.
    EXPECT_EQ(canvas.image().constBits(), bits);
    EXPECT_EQ(canvas.image().pixel(7, 5), qRgb(0, 255, 0));
    EXPECT_EQ(canvas.penPos(), QPoint(0, 0));
    // The pen starts again at (0,0), so this line paints (0,0) and (0,1) in the default pen
    // colour.
    canvas.lineTo(0, 2);
    canvas.fillRect(QRect(5, 0, 1, 1));
    EXPECT_EQ(canvas.image().pixel(0, 1), qRgb(0, 0, 0)) << "the pen is black again";
    EXPECT_EQ(canvas.image().pixel(5, 0), qRgb(255, 255, 255)) << "the brush is white again";
}

} // namespace
