// The three pictures stored with the form come with the library alone (no resource initialisation in
// the program), have the sizes of their places, and the start drawing is the one the window would load
// for its starting state.

#include "data/formpictures.h"
#include "pixels.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <gtest/gtest.h>

namespace {

TEST(FormPictures, ResourceFolderHoldsExactlyTheThreePictures)
{
    const QStringList expected{"Image2.jpg", "Image3.jpg", "ImgWybEkspl.jpg"};
    EXPECT_EQ(QDir(QStringLiteral(":/pictures")).entryList(QDir::Files, QDir::Name), expected);
}

TEST(FormPictures, EachLoadsWithTheSizeOfItsPlace)
{
    const struct {
        QString resource;
        QSize size;
    } pictures[] = {
        {formpictures::imgWybEkspl(), QSize(799, 239)},
        {formpictures::image3(), QSize(166, 248)},
        {formpictures::image2(), QSize(170, 120)},
    };
    for (const auto& picture : pictures) {
        SCOPED_TRACE(picture.resource.toStdString());
        const QImage image(picture.resource);
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.size(), picture.size);
        EXPECT_GE(datatests::inkShare(image), 0.005);
    }
}

TEST(FormPictures, StartDrawingIsTheFlatGroundDrawingOfTheStartingMethod)
{
    // The window starts with flat ground and the ASTM F1962 method; choosing them again loads
    // Rysunki/plaski_eksplA.jpg, which must not change the picture.
    QFile stored(formpictures::imgWybEkspl());
    QFile loaded(QCoreApplication::applicationDirPath() + QStringLiteral("/Rysunki/plaski_eksplA.jpg"));
    ASSERT_TRUE(stored.open(QIODevice::ReadOnly));
    ASSERT_TRUE(loaded.open(QIODevice::ReadOnly));
    EXPECT_TRUE(stored.readAll() == loaded.readAll());
}

} // namespace
