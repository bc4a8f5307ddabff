// The build-time renderer turns a drawing source with its shared pieces into a picture, and refuses
// every kind of broken source with a message and a non-zero exit, so a broken drawing fails the build
// instead of reaching a report.

#include "support/testnames.h"

#include <QFile>
#include <QImageReader>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A 40 x 20 page whose viewBox has the same shape; each source appends its body and the closing
// tag.
constexpr char header[] =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20" viewBox="0 0 40 20">)";

// exitCode stays -1 when the renderer did not finish in time or did not exit normally; only
// standard error is kept, as the tests read nothing else.
struct Rendering {
    int exitCode = -1;
    QString errors;
};

class Svg2JpgTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(folder.isValid()); }

    QString path(const QString& name) const { return folder.filePath(name); }

    void write(const QString& name, const QByteArray& text) const
    {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

    Rendering render(const QStringList& arguments) const
    {
        QProcess process;
        process.start(QStringLiteral(WIRTAN_SVG2JPG), arguments);
        // On a timeout the default Rendering is returned: exit code -1 and no errors.
        if (!process.waitForFinished(60000))
            return {};
        return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
                QString::fromLocal8Bit(process.readAllStandardError())};
    }

    QTemporaryDir folder;
};

TEST_F(Svg2JpgTest, RendersASourceWithItsPiecesAndListsThemForTheBuild)
{
    // The piece is pulled in by the include instruction; its 20 x 20 black square covers the left
    // half of the 40 x 20 page, so (5, 10) must be dark and (35, 10) white.
    write("piece.svgi", R"(<rect x="0" y="0" width="20" height="20" style="fill:#000"/>)");
    write("drawing.svg", QByteArray(header) + "<?include piece.svgi?></svg>");

    // Width 40 and height 20 match the header's shape; out/ does not exist yet, so the renderer
    // has to make it.
    const Rendering run =
        render({path("drawing.svg"), path("out/drawing.jpg"), "40", "20", "--depfile", path("d.d")});

    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    QImageReader reader(path("out/drawing.jpg"));
    EXPECT_EQ(reader.format(), QByteArray("jpeg"));
    const QImage image = reader.read();
    ASSERT_EQ(image.size(), QSize(40, 20));
    EXPECT_LT(qGray(image.pixel(5, 10)), 40);   // the included black square
    EXPECT_GT(qGray(image.pixel(35, 10)), 215); // the white page beside it
    QFile depfile(path("d.d"));
    ASSERT_TRUE(depfile.open(QIODevice::ReadOnly));
    const QString dependencies = QString::fromUtf8(depfile.readAll());
    EXPECT_TRUE(dependencies.contains(path("drawing.svg")));
    EXPECT_TRUE(dependencies.contains(path("piece.svgi")));
}

// width is passed as the picture width; the height is always 20.
struct BrokenSource {
    const char* name;
    const char* source; // nullptr: the source file does not exist
    const char* piece;  // written as piece.svgi when not nullptr
    const char* width;
    const char* message;
};

std::ostream& operator<<(std::ostream& out, const BrokenSource& broken)
{
    return out << broken.name;
}

// MissingSource writes no drawing.svg; PageOfAnotherShape asks for 20 x 20 from a 40 x 20 page;
// IncludeCycle's piece includes itself; BadSize asks for width 0.
const BrokenSource brokenSources[] = {
    {"MissingSource", nullptr, nullptr, "40", "cannot read"},
    {"NotXml", "<svg <rect", nullptr, "40", "not a valid SVG"},
    {"UnsupportedFill",
     R"svg(<defs><pattern id="p" width="4" height="4"/></defs><rect width="9" height="9" fill="url(#p)"/></svg>)svg",
     nullptr, "40", "did not understand"},
    {"PageOfAnotherShape", "</svg>", nullptr, "20", "does not have the shape"},
    {"MissingPiece", "<?include absent.svgi?></svg>", nullptr, "40", "included by"},
    {"IncludeCycle", "<?include piece.svgi?></svg>", "<?include piece.svgi?>", "40", "cyclic include"},
    {"BadSize", "</svg>", nullptr, "0", "picture size"},
};

class BrokenSourceTest : public Svg2JpgTest, public ::testing::WithParamInterface<BrokenSource> {};

TEST_P(BrokenSourceTest, FailsWithAMessageAndNoPicture)
{
    const BrokenSource broken = GetParam();
    if (broken.source)
        write("drawing.svg", QByteArray(header) + broken.source);
    if (broken.piece)
        write("piece.svgi", broken.piece);

    // No --depfile here, so only the picture could be written.
    const Rendering run = render({path("drawing.svg"), path("drawing.jpg"), broken.width, "20"});

    // Exactly 1 is required, so a crash or timeout (-1) fails, and the picture must not exist
    // afterwards.
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.errors.contains(QLatin1String(broken.message))) << run.errors.toStdString();
    EXPECT_FALSE(QFile::exists(path("drawing.jpg")));
}

INSTANTIATE_TEST_SUITE_P(Svg2Jpg, BrokenSourceTest, ::testing::ValuesIn(brokenSources), testnames::ByName());

} // namespace
