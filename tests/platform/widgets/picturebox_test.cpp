// The picture box: a cleared picture of the control's size, drawing that shows
// at the next paint, stretching, and loading pictures with clear errors.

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
    box.clear();
    const QImage picture = box.picture();
    EXPECT_EQ(picture.size(), QSize(120, 80));
    EXPECT_EQ(picture.format(), QImage::Format_RGB32);
    QImage white(120, 80, QImage::Format_RGB32);
    white.fill(Qt::white);
    EXPECT_EQ(picture, white);
}

TEST(PictureBox, CanvasWithoutPictureStartsOneOfTheControlSize)
{
    PictureBox box;
    box.resize(1, 100);
    box.canvas().setPenColor(Qt::blue);
    box.canvas().moveTo(0, 0);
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
    box.clear();
    EXPECT_EQ(box.canvas().penPos(), QPoint(0, 0));
    box.canvas().lineTo(0, 10);
    EXPECT_EQ(box.picture().pixel(0, 5), qRgb(0, 0, 0));
}

TEST(PictureBox, PaintShowsTheLatestDrawing)
{
    PictureBox box;
    box.resize(30, 20);
    box.clear();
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
    EXPECT_NE(box.grab().toImage().pixel(3, 5), qRgb(0, 0, 255));
    box.setStretch(true);
    const QImage shown = box.grab().toImage();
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
    asked.setPictureFile(path);
    EXPECT_EQ(asked.picture(), red);

    PictureBox painted;
    painted.resize(3, 2);
    painted.setPictureFile(path);
    EXPECT_EQ(painted.grab().toImage().pixel(2, 1), qRgb(255, 0, 0));

    PictureBox replaced;
    replaced.setPictureFile(path);
    replaced.setPicture(QImage());
    EXPECT_TRUE(replaced.picture().isNull()) << "a picture set later wins over the file";
}

class Loading : public ::testing::Test {
protected:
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
    QFile text(path("notatka.jpg"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("to nie jest obraz");
    text.close();
    for (const char* name : {"brak.jpg", "notatka.jpg"}) {
        SCOPED_TRACE(name);
        try {
            box.loadFromFile(path(name));
            ADD_FAILURE() << "no error";
        } catch (const platform::Error& error) {
            EXPECT_TRUE(error.message().contains(QString::fromLatin1(name))) << error.message().toStdString();
        }
        EXPECT_TRUE(box.picture().isNull());
    }
}

} // namespace
