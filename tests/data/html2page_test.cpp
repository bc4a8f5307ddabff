// The page renderer turns a hand-written page with its pictures into a paginated A4 PDF or into one JPEG
// picture of a given size, and refuses every kind of broken page with a message and a non-zero exit, so
// a broken page fails the build instead of reaching the help or the report.

#include "programrun.h"
#include "support/testnames.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using datatests::ProgramRun;

// Each test gets its own temporary folder with a resources/Rysunki subfolder holding a 20 x 20
// black PNG; render always points the renderer at that resources folder, so pages name pictures
// relative to it, as Rysunki/square.png.
class Html2PageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs against a
        // folder that could not be made.
        ASSERT_TRUE(folder.isValid());
        ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("resources/Rysunki")));
        // A black square, shown by relative path from the resource folder as the pages show drawings.
        QImage square(20, 20, QImage::Format_RGB32);
        square.fill(Qt::black);
        ASSERT_TRUE(square.save(path("resources/Rysunki/square.png")));
    }

    QString path(const QString& name) const { return folder.filePath(name); }

    // Writes the bytes unchanged, so the UTF-8 Polish letters of the pages reach the renderer as
    // they are; the file is closed when it goes out of scope, before render runs.
    void write(const QString& name, const QByteArray& text) const
    {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

    // The arguments are taken by value so the --resources pair can be appended after each test's
    // own arguments; WIRTAN_HTML2PAGE is a string-literal macro naming the renderer.
    ProgramRun render(QStringList arguments) const
    {
        arguments << QStringLiteral("--resources") << path(QStringLiteral("resources"));
        return datatests::runProgram(QStringLiteral(WIRTAN_HTML2PAGE), arguments);
    }

    QTemporaryDir folder;
};

TEST_F(Html2PageTest, RendersAPaginatedPdfAndListsItsFilesForTheBuild)
{
    QByteArray page = "<html><head><title>Próba</title></head><body><h1>Zażółć gęślą jaźń</h1>"
                      "<p><img src=\"Rysunki/square.png\" width=\"20\" height=\"20\"></p>";
    // Eighty paragraphs make the page run over more than one A4 page, which the page count check
    // below needs.
    for (int i = 0; i < 80; ++i)
        page += "<p>Akapit, który wypełnia strony raportu i pomocy.</p>";
    page += "<p>Koniec strony.</p></body></html>";
    write("page.html", page);

    // The PDF goes into out/, which SetUp never makes, so success also shows the renderer creates
    // the output folder.
    const ProgramRun run =
        render({"pdf", path("page.html"), path("out/page.pdf"), "--depfile", path("page.d")});

    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    EXPECT_GT(datatests::pdfPages(path("out/page.pdf")), 1);
    const QString text = datatests::pdfText(path("out/page.pdf"));
    EXPECT_TRUE(text.contains(QStringLiteral("Zażółć gęślą jaźń")));
    EXPECT_TRUE(text.contains(QStringLiteral("Koniec strony.")));
    // pdfText turns every run of white space into one blank, so the footer's title and page text
    // are found as one phrase.
    EXPECT_TRUE(text.contains(QStringLiteral("Próba Strona 1 z")))
        << "the footer holds the title and the page";
    // The depfile must name both the page and the picture it pulls in, so a change to either is
    // seen by the build.
    QFile depfile(path("page.d"));
    ASSERT_TRUE(depfile.open(QIODevice::ReadOnly));
    const QString dependencies = QString::fromUtf8(depfile.readAll());
    EXPECT_TRUE(dependencies.contains(path("page.html")));
    EXPECT_TRUE(dependencies.contains(path("resources/Rysunki/square.png")));
}

TEST_F(Html2PageTest, RendersAJpegOfTheGivenSizeScaledInsideItsMargin)
{
    write("page.html",
          "<html><body><img src=\"Rysunki/square.png\" width=\"20\" height=\"20\"></body></html>");

    const ProgramRun run =
        render({"jpeg", path("page.html"), path("page.jpg"), "100", "60", "--scale", "2", "--margin", "5"});

    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    QImageReader reader(path("page.jpg"));
    EXPECT_EQ(reader.format(), QByteArray("jpeg"));
    const QImage image = reader.read();
    ASSERT_EQ(image.size(), QSize(100, 60));
    // The 20-pixel square lies 5 pixels in and is drawn twice as large: from 10 to 50 in the picture.
    EXPECT_LT(qGray(image.pixel(30, 30)), 40);
    // (4, 4) lies inside the 5-pixel margin and (70, 30) right of x = 50, while (30, 30) above
    // lies within 10 to 50 on both axes; the thresholds 40 and 215 leave room for JPEG noise.
    EXPECT_GT(qGray(image.pixel(4, 4)), 215) << "the margin stays white";
    EXPECT_GT(qGray(image.pixel(70, 30)), 215) << "the page beside the square is white";
}

// mode is the renderer's first argument and message a piece of text that must appear in its
// standard error.
struct BrokenPage {
    const char* name;
    const char* page; // nullptr: the page does not exist
    const char* mode;
    const char* message;
};

// gtest prints a parameter with this operator in failure messages, so a case shows as its name.
std::ostream& operator<<(std::ostream& out, const BrokenPage& broken)
{
    return out << broken.name;
}

// ContentTooLargeForThePicture asks for an 80 x 80 picture in the 40 x 40 JPEG the test requests;
// UnknownMode passes png, which the renderer must reject with its usage text.
const BrokenPage brokenPages[] = {
    {"MissingPage", nullptr, "pdf", "does not exist"},
    {"EmptyPage", " \n", "pdf", "is empty"},
    {"PageWithoutContent", "<html><body><p> </p></body></html>", "pdf", "has no content"},
    {"MissingPicture", "<p>Rysunek:</p><img src=\"Rysunki/nowhere.png\">", "pdf", "nowhere.png"},
    {"PictureByAbsolutePath", "<p>Rysunek:</p><img src=\"/tmp/square.png\">", "pdf", "relative"},
    {"ContentTooLargeForThePicture", "<img src=\"Rysunki/square.png\" width=\"80\" height=\"80\">", "jpeg",
     "the content needs"},
    {"UnknownMode", "<p>Tekst</p>", "png", "usage"},
};

class BrokenPageTest : public Html2PageTest, public ::testing::WithParamInterface<BrokenPage> {};

TEST_P(BrokenPageTest, FailsWithAMessageAndNoOutput)
{
    const BrokenPage broken = GetParam();
    if (broken.page)
        write("page.html", broken.page);
    // Only jpeg mode takes a width and height; the png case goes the pdf way with three arguments
    // and a page.pdf output.
    const bool jpeg = QByteArray(broken.mode) == "jpeg";
    const QString output = path(jpeg ? "page.jpg" : "page.pdf");
    QStringList arguments = {broken.mode, path("page.html"), output};
    if (jpeg)
        arguments << "40"
                  << "40";

    const ProgramRun run = render(arguments);

    // Exactly 1 is required: a crash or hang gives -1 from runProgram and fails here instead of
    // passing as any non-zero exit, and no partial output file may be left.
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.errors.contains(QLatin1String(broken.message))) << run.errors.toStdString();
    EXPECT_FALSE(QFile::exists(output));
}

INSTANTIATE_TEST_SUITE_P(Html2Page, BrokenPageTest, ::testing::ValuesIn(brokenPages), testnames::ByName());

} // namespace
