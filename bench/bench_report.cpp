// A full design report, as "Generuj raport" builds it: an A4 page with header
// and footer, the project data with a site plan, four sections each with a
// title, a drawing, a long text with variables and a methodology picture, and
// the drilling-fluid section with its 21 × 14 point table and its picture;
// ten 1890 × 915 JPEG pictures read from files. Measured from the empty report to the written PDF (8 pages);
// it runs while the user waits for the preview and must stay well under a second.

#include "platform/report/pdfexport.h"
#include "platform/report/report.h"

#include <QFile>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cmath>

namespace {

using namespace platform::report;

// One picture per call of picture() in build: index 0 before the sections, two for each of the
// four sections (1 to 8), and 9 after the table, so the files rys0.jpg to rys9.jpg are all read.
constexpr int pictureCount = 10;
// Vertical step to which build rounds positions up to place a part at the top of a step; the first
// picture ends at y = 982, exactly one step.
constexpr double pageShare = 982;

// An engineering drawing of sorts: shaded ground, a bore path, dimension
// lines and captions, so the JPEG holds as much detail as a real one.
QImage drawing(int seed)
{
    QImage image(1890, 915, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient ground(0, 300, 0, 915);
    ground.setColorAt(0, QColor(222, 200, 160));
    ground.setColorAt(1, QColor(150, 120, 80));
    painter.fillRect(0, 300, 1890, 615, ground);
    painter.setPen(QPen(Qt::darkBlue, 6));
    QPainterPath path(QPointF(100, 300));
    // The first control point drops 10 units per seed, so each of the ten pictures has its own
    // curve as well as its own captions.
    path.cubicTo(500, 700 + seed * 10, 1400, 700, 1790, 300);
    painter.drawPath(path);
    painter.setFont(QFont(QStringLiteral("Arial"), 28));
    for (int i = 0; i < 18; ++i) {
        painter.setPen(QPen(Qt::black, 2));
        painter.drawLine(100 + i * 95, 120, 100 + i * 95, 880);
        // Captions cycle through three heights (100, 130, 160) by i % 3, so labels of neighbouring
        // lines, only 95 apart, are not on one row.
        painter.drawText(110 + i * 95, 100 + (i % 3) * 30,
                         QStringLiteral("L%1 = %2 m").arg(i).arg(seed + i * 1.5));
    }
    return image;
}

// Line i refers to variable i % 99, so every reference names one of v0 to v98 set in build,
// whatever the count of lines.
QString sectionText(int lines)
{
    QStringList text;
    for (int i = 0; i < lines; ++i)
        text << QStringLiteral(
                    "Współczynnik temperatury zmniejszający wytrzymałość na rozciąganie [-]: <v%1>")
                    .arg(i % 99);
    return text.join(QLatin1Char('\n'));
}

class ReportBuilder {
public:
    explicit ReportBuilder(const QTemporaryDir& dir) : dir_(dir) {}

    void build(Report& report)
    {
        Page& page = report.addPage(QStringLiteral("Page1"));
        page.leftMargin = page.rightMargin = 21.2;
        page.mirrorMargins = true;
        Band& header = page.addBand(BandKind::PageHeader, QStringLiteral("PageHeader1"));
        header.height = 35;
        MemoObject& made = header.addMemo();
        made.align = BandAlign::Right;
        made.autoWidth = true;
        made.height = 16;
        made.text = QStringLiteral("Obliczenia wykonano programem WIRTAN");
        Band& footer = page.addBand(BandKind::PageFooter, QStringLiteral("PageFooter1"));
        footer.height = 27;
        MemoObject& counters = footer.addMemo();
        counters.align = BandAlign::Right;
        counters.autoWidth = true;
        counters.top = 6;
        counters.height = 16;
        counters.text = QStringLiteral("Strona [PAGE#] z [TOTALPAGES#]");
        // memo, picture and table all add to body_, so it must be set here before any of them is
        // called.
        body_ = &page.addBand(BandKind::MasterData, QStringLiteral("MasterData1"));

        report.variables().set(QStringLiteral(" Zmienne"), QString());
        for (int i = 0; i < 99; ++i)
            report.variables().set(QStringLiteral("v%1").arg(i), quoted(QStringLiteral("%1,25").arg(i * 7)));

        double y = 60;
        memo(y, 65, QStringLiteral("Przewiert sterowany pod drogą krajową nr 7"), 14);
        y += 120;
        for (int i = 0; i < 4; ++i, y += 93)
            memo(y, 73, sectionText(3).replace(QStringLiteral("<v"), QStringLiteral("v")), 10);
        memo(y, 125, sectionText(6).replace(QStringLiteral("<v"), QStringLiteral("v")), 10);
        y += 125;
        int picture = 0;
        this->picture(y, picture++);
        y += 305;
        // Each section adds 60 + 65 + 305 + 450 + 305 = 1185 to y, so from 982 the loop ends at
        // 5722; its second picture sits 7 below the text.
        for (int section = 0; section < 4; ++section) {
            y += 60;
            memo(y, 65, QStringLiteral("Sprawdzenie kryterium %1").arg(section + 1), 14);
            y += 65;
            this->picture(y, picture++);
            y += 305;
            memo(y, 450, sectionText(25), 10).setExpressionDelimiters(QStringLiteral("<,>"));
            y += 450;
            this->picture(y + 7, picture++);
            y += 305;
        }
        // Rounding up to the next step and adding 60: 5722 / 982 is about 5.83, giving 6 × 982 +
        // 60 = 5952 for the fluid-pressure title.
        y = pageShare * std::ceil(y / pageShare) + 60;
        memo(y, 65, QStringLiteral("Krytyczne ciśnienie płuczki"), 14);
        y += 65;
        memo(y, 300, sectionText(14), 10).setExpressionDelimiters(QStringLiteral("<,>"));
        y += 300;
        table(y + 6);
        // The table starts at 6323; with y = 6317, 6317 / 982 rounds up to 7, so the last picture
        // is placed at 7 × 982 + 20 = 6894.
        this->picture(pageShare * std::ceil(y / pageShare) + 20, picture++);
    }

private:
    MemoObject& memo(double top, double height, const QString& text, double size)
    {
        MemoObject& m = body_->addMemo();
        m.left = 10;
        m.top = top;
        m.width = 630;
        m.height = height;
        m.font.size = size;
        m.lineSpacing = 3.9;
        m.text = text;
        return m;
    }

    void picture(double top, int index)
    {
        PictureObject& p = body_->addPicture();
        p.top = top;
        p.width = 630;
        p.height = 305;
        p.center = p.stretched = p.highQuality = true;
        p.loadFromFile(dir_.filePath(QStringLiteral("rys%1.jpg").arg(index)));
    }

    void table(double top)
    {
        // The widths add up to 626, within the 630 of the memos; column 5, the widest, holds the
        // soil name set at 720.
        static constexpr double widths[] = {36, 42, 37, 37, 39, 106, 44, 37, 38, 38, 38, 45, 39, 50};
        TableObject& t = body_->addTable();
        t.top = top;
        t.align = BandAlign::Center;
        t.setRowCount(21);
        t.setColumnCount(14);
        for (int c = 0; c < 14; ++c) {
            t.setColumnWidth(c, widths[c]);
            // cell takes the column first and the row second; expressions are turned off only in
            // the header row 0.
            t.cell(c, 0).text = QStringLiteral("Kolumna\n%1\n[kPa]").arg(c);
            t.cell(c, 0).allowExpressions = false;
        }
        t.setRowHeight(0, 70);
        for (int c = 0; c < 14; ++c)
            for (int r = 1; r < 21; ++r) {
                t.setRowHeight(r, 21);
                TableCell& cell = t.cell(c, r);
                cell.text =
                    c == 5 ? QStringLiteral("Glina piaszczysta") : QStringLiteral("%1,%2").arg(r).arg(c);
                cell.font.name = QStringLiteral("Arial Narrow");
                cell.hAlign = HAlign::Center;
                cell.vAlign = VAlign::Center;
            }
    }

    // A reference: the folder must outlive the builder, since picture loads rysN.jpg from it
    // during build.
    const QTemporaryDir& dir_;
    Band* body_ = nullptr;
};

void ReportToPdf(benchmark::State& state)
{
    QTemporaryDir dir;
    // The pictures are drawn and saved at JPEG quality 90 once, before timing, so the loop pays
    // only for loading them.
    for (int i = 0; i < pictureCount; ++i)
        drawing(i).save(dir.filePath(QStringLiteral("rys%1.jpg").arg(i)), "JPEG", 90);
    const QString pdf = dir.filePath(QStringLiteral("raport.pdf"));
    int pages = 0;
    for (auto _ : state) {
        // A fresh Report each pass, so every iteration times the build, the preparation and the
        // export together.
        Report report;
        ReportBuilder(dir).build(report);
        const PreparedReport prepared = report.prepare();
        exportPdf(prepared, pdf, {});
        pages = prepared.pageCount();
    }
    // Both counters come from the last iteration: its page count and the size of the PDF it wrote.
    state.counters["pages"] = pages;
    state.counters["pdf_kB"] = static_cast<double>(QFile(pdf).size()) / 1024;
}

BENCHMARK(ReportToPdf)->Unit(benchmark::kMillisecond);

} // namespace
