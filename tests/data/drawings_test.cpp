// Every drawing the window and the report load from Rysunki/ beside the program exists after a build,
// is a JPEG picture of the size its place expects and shows a drawing with the bore path.

#include "pixels.h"
#include "support/testnames.h"

#include <QCoreApplication>
#include <QImageReader>
#include <gtest/gtest.h>

namespace {

struct Drawing {
    const char* name;
    int width;
    int height;
};

std::ostream& operator<<(std::ostream& out, const Drawing& drawing)
{
    return out << drawing.name;
}

// The operational-buckling tab shows its six drawings at their own size; the report prints the
// eighteen section drawings stretched into a 630 x 305 frame, so they come at three times that.
constexpr Drawing drawings[] = {
    {"plaski_ekspl", 799, 239},      {"plaski_eksplA", 799, 239},    {"nasyp_ekspl", 799, 239},
    {"nasyp_eksplA", 799, 239},      {"ciek_ekspl", 799, 239},       {"ciek_eksplA", 799, 239},
    {"ciagPlaskiPRCI", 1890, 915},   {"ciagNasypPRCI", 1890, 915},   {"ciagCiekPRCI", 1890, 915},
    {"ciagPlaskiASTM", 1890, 915},   {"ciagNasypASTM", 1890, 915},   {"ciagCiekASTM", 1890, 915},
    {"plaski_instRys", 1890, 915},   {"nasyp_instRys", 1890, 915},   {"ciek_instRys", 1890, 915},
    {"plaski_instARys", 1890, 915},  {"nasyp_instARys", 1890, 915},  {"ciek_instARys", 1890, 915},
    {"plaski_eksplRys", 1890, 915},  {"nasyp_eksplRys", 1890, 915},  {"ciek_eksplRys", 1890, 915},
    {"plaski_eksplARys", 1890, 915}, {"nasyp_eksplARys", 1890, 915}, {"ciek_eksplARys", 1890, 915},
};

// The colour the program draws the bore path in; every drawing shows the path.
const QColor borePath(227, 135, 71);
constexpr int minimumPathPixels = 300;
constexpr double minimumInk = 0.005;

class RysunkiTest : public ::testing::TestWithParam<Drawing> {};

TEST_P(RysunkiTest, IsAJpegDrawingOfItsSizeShowingTheBorePath)
{
    const Drawing drawing = GetParam();
    const QString path =
        QCoreApplication::applicationDirPath() + QStringLiteral("/Rysunki/%1.jpg").arg(drawing.name);
    QImageReader reader(path);
    ASSERT_TRUE(reader.canRead()) << path.toStdString() << ": " << reader.errorString().toStdString();
    EXPECT_EQ(reader.format(), QByteArray("jpeg"));
    const QImage image = reader.read();
    ASSERT_FALSE(image.isNull()) << reader.errorString().toStdString();
    EXPECT_EQ(image.size(), QSize(drawing.width, drawing.height));
    EXPECT_GE(datatests::pixelsNear(image, borePath), minimumPathPixels);
    EXPECT_GE(datatests::inkShare(image), minimumInk);
}

INSTANTIATE_TEST_SUITE_P(Rysunki, RysunkiTest, ::testing::ValuesIn(drawings), testnames::ByName());

} // namespace
