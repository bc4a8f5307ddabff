// The picture box: a cleared picture of the control's size, drawing that shows
// at the next paint, a clear inside a batch, opacity, stretching, and loading
// pictures with clear errors.

#include "platform/errors.h"
#include "platform/widgets/picturebox.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using platform::PictureBox;

TEST(PictureBox, ClearMakesAWhitePictureOfTheControlSize)
{
    PictureBox box;
    box.resize(120, 80);
    // clear on a box that has no picture yet takes its size from the earlier resize.
    box.clear();
    const QImage picture = box.picture();
    EXPECT_EQ(picture.size(), QSize(120, 80));
    EXPECT_EQ(picture.format(), QImage::Format_RGB32);
    QImage white(120, 80, QImage::Format_RGB32);
    white.fill(Qt::white);
    // QImage equality compares size, format and every pixel, so this checks both the format and
    // the colour.
    EXPECT_EQ(picture, white);
}

TEST(PictureBox, CanvasWithoutPictureStartsOneOfTheControlSize)
{
    PictureBox box;
    box.resize(1, 100);
    box.canvas().setPenColor(Qt::blue);
    box.canvas().moveTo(0, 0);
    // Row 99 is the bottom row of the 100-pixel-high picture, so the line has to reach the bottom
    // edge of a picture that no clear ever created.
    box.canvas().lineTo(0, 100);
    EXPECT_EQ(box.picture().size(), QSize(1, 100));
    EXPECT_EQ(box.picture().pixel(0, 99), qRgb(0, 0, 255));
}

TEST(PictureBox, ClearStartsTheCanvasAfresh)
{
    PictureBox box;
    box.resize(20, 20);
    box.canvas().setPenColor(Qt::red);
    box.canvas().moveTo(5, 5);
    // The pen has been moved to (5, 5) and coloured red; the checks below show that clear puts it
    // back at the origin and turns its colour back to black.
    box.clear();
    EXPECT_EQ(box.canvas().penPos(), QPoint(0, 0));
    box.canvas().lineTo(0, 10);
    EXPECT_EQ(box.picture().pixel(0, 5), qRgb(0, 0, 0));
}

// A picture started afresh in the middle of a batch is drawn on by the rest
// of the batch, and the batches after it still keep their painter.
TEST(PictureBox, AClearInsideABatchLeavesTheBatchAndLaterOnesWorking)
{
    PictureBox box;
    box.resize(20, 20);
    box.clear();
    {
        const platform::Canvas::Batch batch(box.canvas());
        // The resize and clear happen while the batch is still open, and the fill that follows has
        // to land on the new 30x10 picture, not the old 20x20 one.
        box.resize(30, 10);
        box.clear();
        box.canvas().setBrushColor(Qt::blue);
        box.canvas().fillRect(QRect(0, 0, 15, 10));
    }
    QImage expected(30, 10, QImage::Format_RGB32);
    // Expected result: columns 0 to 14 blue and 15 to 29 white, on every row.
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 30; ++x)
            expected.setPixel(x, y, x < 15 ? qRgb(0, 0, 255) : qRgb(255, 255, 255));
    EXPECT_EQ(box.picture(), expected);
    for (int later = 0; later < 2; ++later) {
        SCOPED_TRACE(later);
        // Each of the two later batches has to get a painter on the picture again.
        const platform::Canvas::Batch batch(box.canvas());
        EXPECT_TRUE(box.canvas().image().paintingActive()) << "the batch holds one painter on the picture";
        box.canvas().setPenColor(Qt::red);
        box.canvas().moveTo(0, 9);
        // The line runs to x = 30, one past the right edge, so pixel 29 is the last one it covers.
        box.canvas().lineTo(30, 9);
    }
    // Once the last batch is out of scope, nothing is painting on the picture.
    EXPECT_FALSE(box.canvas().image().paintingActive());
    EXPECT_EQ(box.picture().pixel(29, 9), qRgb(255, 0, 0));
}

TEST(PictureBox, PaintShowsTheLatestDrawing)
{
    PictureBox box;
    box.resize(30, 20);
    box.clear();
    // grab() renders the widget straight away, so each check sees the current state of the canvas.
    EXPECT_EQ(box.grab().toImage().pixel(10, 10), qRgb(255, 255, 255));
    box.canvas().setBrushColor(Qt::green);
    box.canvas().fillRect(QRect(0, 0, 30, 20));
    EXPECT_EQ(box.grab().toImage().pixel(10, 10), qRgb(0, 255, 0));
}

TEST(PictureBox, StretchesItsPictureToItsSize)
{
    QImage picture(2, 1, QImage::Format_RGB32);
    picture.setPixel(0, 0, qRgb(255, 0, 0));
    picture.setPixel(1, 0, qRgb(0, 0, 255));
    PictureBox box;
    box.resize(4, 6);
    box.setPicture(picture);
    // Without stretching, the 2x1 picture covers only the top-left corner, so (3, 5) does not show
    // its blue.
    EXPECT_NE(box.grab().toImage().pixel(3, 5), qRgb(0, 0, 255));
    box.setStretch(true);
    const QImage shown = box.grab().toImage();
    // When stretched, the 2 columns become 4 (0 and 1 red, 2 and 3 blue), and the single row fills
    // all 6 rows, so row 5 still shows the picture.
    EXPECT_EQ(shown.pixel(0, 5), qRgb(255, 0, 0));
    EXPECT_EQ(shown.pixel(3, 5), qRgb(0, 0, 255));
}

TEST(PictureBox, APictureFileIsReadWhenItIsFirstAskedForOrPainted)
{
    QTemporaryDir dir;
    QImage red(3, 2, QImage::Format_RGB32);
    red.fill(Qt::red);
    const QString path = dir.filePath(QStringLiteral("obraz.png"));
    ASSERT_TRUE(red.save(path));

    PictureBox asked;
    // The box was never resized or shown, so picture() itself must read the file.
    asked.setPictureFile(path);
    EXPECT_EQ(asked.picture(), red);

    PictureBox painted;
    painted.resize(3, 2);
    painted.setPictureFile(path);
    // Here the file is read by the paint that grab() triggers.
    EXPECT_EQ(painted.grab().toImage().pixel(2, 1), qRgb(255, 0, 0));

    PictureBox replaced;
    replaced.setPictureFile(path);
    // A null picture set after the file replaces it, and the file is not read afterwards.
    replaced.setPicture(QImage());
    EXPECT_TRUE(replaced.picture().isNull()) << "a picture set later wins over the file";
}

// A picture at its own size that covers the whole control with no
// transparency paints every pixel of it: only then is nothing beneath painted
// first. A stretched one, a mark over a larger picture, is left out, so that
// it does not cut the region of the picture beneath into pieces.
TEST(PictureBox, IsOpaqueExactlyWhenItsPictureCoversItWithoutTransparency)
{
    // Every picture is filled with solid red, so in the "transparent" case the transparency comes
    // only from the ARGB32 format, not from any pixel.
    const auto picture = [](int width, int height, QImage::Format format) {
        QImage image(width, height, format);
        image.fill(Qt::red);
        return image;
    };
    const struct {
        const char* name;
        QImage picture;
        bool stretch;
        QSize boxSize;
        bool opaque;
    } cases[] = {
        {"covering", picture(20, 10, QImage::Format_RGB32), false, QSize(20, 10), true},
        {"larger than the box", picture(30, 12, QImage::Format_RGB32), false, QSize(20, 10), true},
        {"narrower", picture(19, 10, QImage::Format_RGB32), false, QSize(20, 10), false},
        {"lower", picture(20, 9, QImage::Format_RGB32), false, QSize(20, 10), false},
        {"stretched", picture(2, 1, QImage::Format_RGB32), true, QSize(20, 10), false},
        {"stretched at its size", picture(20, 10, QImage::Format_RGB32), true, QSize(20, 10), false},
        {"transparent", picture(20, 10, QImage::Format_ARGB32), false, QSize(20, 10), false},
        {"none", QImage(), false, QSize(20, 10), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PictureBox box;
        box.resize(c.boxSize);
        box.setStretch(c.stretch);
        box.setPicture(c.picture);
        EXPECT_EQ(box.testAttribute(Qt::WA_OpaquePaintEvent), c.opaque);
    }

    PictureBox box;
    box.resize(20, 10);
    box.show(); // a hidden box hears of its size when it is shown
    box.clear();
    EXPECT_TRUE(box.testAttribute(Qt::WA_OpaquePaintEvent)) << "a cleared picture covers its box";
    // The cleared picture is still 20 wide, so one more column of the box is left uncovered.
    box.resize(21, 10);
    EXPECT_FALSE(box.testAttribute(Qt::WA_OpaquePaintEvent)) << "the box grew past its picture";
    box.clear();
    EXPECT_TRUE(box.testAttribute(Qt::WA_OpaquePaintEvent));
    // The file does not exist, and the attribute is already cleared before any read is attempted.
    box.setPictureFile(QStringLiteral("nieprzeczytany.png"));
    EXPECT_FALSE(box.testAttribute(Qt::WA_OpaquePaintEvent)) << "a file not read yet covers nothing";
}

class Loading : public ::testing::Test {
protected:
    // Files are created inside the temporary directory, which is removed together with the
    // fixture.
    QString path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }

    QTemporaryDir dir;
    PictureBox box;
};

TEST_F(Loading, ReadsAPictureFile)
{
    QImage picture(3, 2, QImage::Format_RGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(path("rysunek.png")));
    box.loadFromFile(path("rysunek.png"));
    EXPECT_EQ(box.picture().size(), QSize(3, 2));
    EXPECT_EQ(box.picture().pixel(2, 1), qRgb(255, 0, 0));
}

TEST_F(Loading, MissingFileOrNoPictureRaisesAnErrorNamingTheFile)
{
    // The file has a .jpg name but contains only text, so reading fails even though the extension
    // looks like a picture.
    QFile text(path("notatka.jpg"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("to nie jest obraz");
    text.close();
    for (const char* name : {"brak.jpg", "notatka.jpg"}) {
        SCOPED_TRACE(name);
        try {
            box.loadFromFile(path(name));
            // This line runs only if loadFromFile returns without throwing.
            ADD_FAILURE() << "no error";
        } catch (const platform::Error& error) {
            EXPECT_TRUE(error.message().contains(QString::fromLatin1(name))) << error.message().toStdString();
        }
        // After the failed load the picture stays null; for the second file this is the same box
        // that has already failed once.
        EXPECT_TRUE(box.picture().isNull());
    }
}

} // namespace
