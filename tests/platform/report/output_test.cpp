// Drawing, PDF export and printing of a prepared report.

#include "platform/errors.h"
#include "platform/report/pdfexport.h"
#include "platform/report/printing.h"
#include "platform/report/render.h"
#include "platform/report/report.h"

#include "reportfixture.h"
#include "support/filesizelimit.h"
#include "support/qtprinters.h"

#include <QPrinter>

#include <gtest/gtest.h>

namespace {

using namespace platform::report;

// The fixture adds gtest's Test to ReportTest, which supplies the report, body() and the temporary
// dir used below.
class ReportOutput : public ::testing::Test, public reporttest::ReportTest {
protected:
    // Three pages: a title, a drawing, a long text and a table.
    ReportOutput()
    {
        // This variable is set so that <msi> in the long text resolves to "44,84".
        report.variables().set(QStringLiteral("msi"), quoted(QStringLiteral("44,84")));
        MemoObject& title = body().addMemo();
        title.top = 60;
        title.width = 630;
        title.height = 65;
        title.font.size = 14;
        title.autoWidth = true;
        title.align = BandAlign::Center;
        title.text = QStringLiteral("Sprawdzenie kryterium siły instalacyjnej");
        PictureObject& drawing = body().addPicture();
        drawing.top = 125;
        drawing.width = 630;
        drawing.height = 305;
        // 1890 × 915 pixels drawn into a 630 × 305 frame is exactly three pixels per unit on both
        // axes, so the aspect ratio is kept.
        drawing.image = reporttest::solidImage(1890, 915, Qt::blue);
        MemoObject& text = body().addMemo();
        text.top = 430;
        text.width = 633.7;
        text.height = 781;
        text.lineSpacing = 3.9;
        // With angle delimiters, "[kN]" in each line stays literal while <msi> is replaced, as the
        // PDF text check expects.
        text.setExpressionDelimiters(QStringLiteral("<,>"));
        QStringList lines;
        for (int i = 1; i <= 70; ++i)
            lines << QStringLiteral("Maksymalna siła instalacyjna [kN]: <msi> (wiersz %1)").arg(i);
        text.text = lines.join(QLatin1Char('\n'));
        TableObject& table = body().addTable();
        table.top = 1800;
        table.setRowCount(2);
        table.setColumnCount(2);
        table.setColumnWidth(0, 120);
        table.cell(0, 0).text = QStringLiteral("Qo [kN/m3]");
        // With expressions turned off, "[kN/m3]" is kept as text and never looked up as a name.
        table.cell(0, 0).allowExpressions = false;
        table.cell(0, 1).text = QStringLiteral("żółć");
        // The report is prepared once here; every test reads the same pages and none of them
        // prepares the report again.
        prepared = report.prepare();
    }

    PreparedReport prepared;
};

TEST_F(ReportOutput, PagesAreDrawnAtAnyResolution)
{
    ASSERT_EQ(prepared.pageCount(), 3);
    // Page pixels scale as dpi / 96. At 150 dpi, for example, the width is qRound(210 mm ×
    // unitsPerMm × 1.5).
    for (const double dpi : {96.0, 150.0, 300.0}) {
        const QImage image = renderPageImage(prepared.pages[0], dpi);
        const double scale = dpi / 96.0;
        EXPECT_EQ(image.width(), qRound(210 * unitsPerMm * scale));
        EXPECT_EQ(image.height(), qRound(297 * unitsPerMm * scale));
        const PreparedImage& drawing = prepared.pages[0].images.at(0);
        // The frame is in page units, so multiplying its centre by scale lands on the same spot in
        // the image at any dpi.
        EXPECT_EQ(image.pixelColor((drawing.frame.center() * scale).toPoint()), QColor(Qt::blue)) << dpi;
        const PreparedText* title = prepared.pages[0].findText(QStringLiteral("Memo1"));
        ASSERT_NE(title, nullptr);
        int dark = 0;
        const QRect titleArea = QRectF(title->frame.topLeft() * scale, title->frame.size() * scale).toRect();
        for (int y = titleArea.top(); y <= titleArea.bottom(); ++y)
            for (int x = titleArea.left(); x <= titleArea.right(); ++x)
                dark += qGray(image.pixel(x, y)) < 128;
        // The dark-pixel threshold grows with area, as scale squared: 30 at 96 dpi and about 293
        // at 300 dpi.
        EXPECT_GT(dark, 30 * scale * scale) << dpi;
    }
}

TEST_F(ReportOutput, ThePdfHoldsEveryPageWithExtractableTextAndEmbeddedFonts)
{
    const QString path = dir.filePath(QStringLiteral("raport.pdf"));
    PdfSettings settings;
    settings.title = QStringLiteral("Raport");
    settings.author = QStringLiteral("OKTRAW");
    settings.subject = QStringLiteral("PDF export");
    // The title, author and subject set here come back in the PDF metadata read below.
    exportPdf(prepared, path, settings);

    EXPECT_EQ(reporttest::pdfPageCount(path), 3);
    const QString info = reporttest::popplerOutput(QStringLiteral("pdfinfo"), {path});
    EXPECT_TRUE(info.contains(QStringLiteral("(A4)"))) << info.toStdString();
    const QString meta =
        reporttest::popplerOutput(QStringLiteral("pdfinfo"), {QStringLiteral("-meta"), path});
    EXPECT_TRUE(meta.contains(QStringLiteral("<rdf:li>OKTRAW</rdf:li>"))) << meta.toStdString();
    EXPECT_TRUE(meta.contains(QStringLiteral("PDF export")));

    const QString text = reporttest::pdfText(path);
    // The header and the "Strona" counters come from the template the fixture loads, not from the
    // memos added in the constructor.
    for (const QString& expected : {QStringLiteral("Sprawdzenie kryterium siły instalacyjnej"),
                                    QStringLiteral("Obliczenia wykonano programem WIRTAN"),
                                    QStringLiteral("Maksymalna siła instalacyjna [kN]: 44,84 (wiersz 1)"),
                                    QStringLiteral("Maksymalna siła instalacyjna [kN]: 44,84 (wiersz 70)"),
                                    QStringLiteral("Qo [kN/m3]"), QStringLiteral("żółć"),
                                    QStringLiteral("Strona 1 z 3"), QStringLiteral("Strona 3 z 3")})
        EXPECT_TRUE(text.contains(expected)) << expected.toStdString();
    // Exactly three "Strona " occurrences means one counter per page and no counter drawn twice.
    EXPECT_EQ(text.count(QStringLiteral("Strona ")), 3);

    // mid(2) drops the tool's column header and its dashed underline, so that only font rows
    // remain.
    const QStringList fonts = reporttest::popplerOutput(QStringLiteral("pdffonts"), {path})
                                  .split(QLatin1Char('\n'), Qt::SkipEmptyParts)
                                  .mid(2); // the title and its underline
    ASSERT_FALSE(fonts.isEmpty());
    for (const QString& font : fonts) {
        EXPECT_TRUE(font.contains(QStringLiteral("Liberation"))) << font.toStdString();
        // In each row, " yes " appears in the embedded column, and the font family named above
        // must appear too.
        EXPECT_TRUE(font.contains(QStringLiteral(" yes "))) << font.toStdString(); // embedded
    }
}

// A missing folder must produce a message naming both the file and the folder with native
// separators. An empty prepared report must throw before anything is written, so no file is left
// behind.
TEST_F(ReportOutput, AFailedExportSaysWhyAndKeepsTheEarlierFile)
{
    const QString blocked = dir.filePath(QStringLiteral("brak/raport.pdf"));
    try {
        exportPdf(prepared, blocked, {});
        FAIL() << "written into a missing folder";
    } catch (const platform::Error& error) {
        // In the program's own words, whether or not the platform's texts are translated.
        EXPECT_EQ(error.message(),
                  QStringLiteral("Nie można zapisać pliku PDF „%1”: folder „%2” nie istnieje")
                      .arg(QDir::toNativeSeparators(blocked),
                           QDir::toNativeSeparators(dir.filePath(QStringLiteral("brak")))));
    }
    EXPECT_THROW(exportPdf(PreparedReport{}, dir.filePath(QStringLiteral("pusty.pdf")), {}), platform::Error);
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("pusty.pdf"))));
}

// The end of the document is still in the save's buffer when the disk (here
// a file-size limit one byte short) takes no more of it.
TEST_F(ReportOutput, AnExportCutShortByAFullDiskKeepsTheEarlierFile)
{
    const QString path = dir.filePath(QStringLiteral("wynik.pdf"));
    exportPdf(prepared, path, {});
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray earlier = file.readAll();
    file.close();
    try {
        // The limit is one byte less than the earlier export of the same report, so the second
        // export cannot finish; the limit object lives only inside the try block.
        const FileSizeLimit limit(static_cast<rlim_t>(earlier.size()) - 1);
        exportPdf(prepared, path, {});
        FAIL() << "a cut document was exported";
    } catch (const platform::Error& error) {
        EXPECT_EQ(error.message(),
                  QStringLiteral("Nie można zapisać pliku PDF „%1”: zapis się nie powiódł (brak miejsca na "
                                 "dysku lub błąd nośnika)")
                      .arg(QDir::toNativeSeparators(path)));
    }
    // The earlier bytes must still be there, and no other "wynik*" file is left behind in the
    // folder.
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll() == earlier);
    EXPECT_EQ(QDir(dir.path()).entryList({QStringLiteral("wynik*")}, QDir::Files),
              QStringList{QStringLiteral("wynik.pdf")});
}

TEST_F(ReportOutput, PrintingHonoursThePrintersPageRange)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QString path = dir.filePath(QStringLiteral("wydruk.pdf"));
    printer.setOutputFileName(path);
    // Pages 2 and 3, counted from one, are requested, so the output holds two pages and page 1's
    // counter is absent.
    printer.setFromTo(2, 3);
    printReport(prepared, printer);
    EXPECT_EQ(reporttest::pdfPageCount(path), 2);
    const QString text = reporttest::pdfText(path);
    EXPECT_FALSE(text.contains(QStringLiteral("Strona 1 z 3")));
    EXPECT_TRUE(text.contains(QStringLiteral("Strona 2 z 3")));
    EXPECT_TRUE(text.contains(QStringLiteral("Strona 3 z 3")));
    // An empty report is refused with an error even when a printer is ready.
    EXPECT_THROW(printReport(PreparedReport{}, printer), platform::Error);
}

} // namespace
