// Renders one hand-written page (HTML, in the subset that Qt's rich text understands) to a PDF document or
// to one JPEG picture.
//
//     wirtan_html2page pdf  <page.html> <document.pdf> [--resources <folder>]... [--depfile <file>]
//     wirtan_html2page jpeg <page.html> <picture.jpg> <width> <height> [--scale <factor>] [--margin <px>]
//                           [--resources <folder>]... [--depfile <file>]
//
// pdf:  the page flows over as many A4 pages as it needs (20 mm at the sides, 18 mm at the top, 12 mm at
//       the bottom), with a footer that holds the page's <title> and "Strona n z m". Fonts are embedded.
//       A block styled "page-break-before: always" starts a new page.
// jpeg: one picture of <width> x <height> pixels on white. The page is laid out <width>/<scale> CSS pixels
//       wide (one CSS pixel is 1/96 inch, so 10 pt text is 13.3 of them) and drawn <scale> times larger:
//       a page framed 465 x 743 report units (1/96 inch) prints sharp as 1395 x 2229 pixels at --scale 3.
//       --margin leaves that many CSS pixels blank around the content (default 0). Content that does not
//       fit the picture is an error, never cut off.
//
// The text is Liberation Sans 10 pt unless the page names another family. Pictures (<img src="...">) are
// relative paths, looked up beside the page and then in each --resources folder; --depfile lists the page
// and every picture it used for the build. Any fault (a missing or empty page, a page without content, a
// picture not found, content that does not fit, an output that cannot be written) ends the tool with a
// message naming the file and a non-zero exit, so a broken page fails the build.

#include "tools/buildoutput.h"
#include "tools/htmlpage.h"

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

#include <cmath>
#include <cstdio>

namespace {

using tools::HtmlPage;

const QString usage = QStringLiteral(
    "usage: wirtan_html2page pdf <page.html> <document.pdf> [--resources <folder>]... [--depfile <file>]\n"
    "       wirtan_html2page jpeg <page.html> <picture.jpg> <width> <height> [--scale <factor>] "
    "[--margin <px>] [--resources <folder>]... [--depfile <file>]");

const QMarginsF pdfMargins(20, 18, 20, 12); // millimetres
constexpr double footerHeight = 30;         // CSS pixels at the bottom of the printable area
constexpr double fitTolerance = 0.5;        // layout rounding, in CSS pixels

int fail(const QString& subject, const QString& message)
{
    std::fprintf(stderr, "wirtan_html2page: %s: %s\n", qPrintable(subject), qPrintable(message));
    return 1;
}

// The offscreen platform of a build machine complains about its missing runtime folder, which says
// nothing about the page and would only clutter the build's output; everything else is passed on.
void quietPlatformNotes(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtDebugMsg || type == QtInfoMsg || message.startsWith(QLatin1String("QStandardPaths:")))
        return;
    std::fprintf(stderr, "%s\n", qPrintable(message));
}

enum class Mode { Pdf, Jpeg };

struct Arguments {
    Mode mode = Mode::Pdf;
    QString source;
    QString output;
    QSize size;
    double scale = 1;
    double margin = 0;
    QStringList resources;
    QString depfile;
    QString error;
};

bool readNumber(const QString& text, double lowest, double highest, double& value)
{
    bool ok = false;
    const double read = text.toDouble(&ok);
    if (!ok || !std::isfinite(read) || read < lowest || read > highest)
        return false;
    value = read;
    return true;
}

// Options may stand anywhere after the mode; what is left are the positional arguments.
Arguments parseArguments(const QStringList& list)
{
    Arguments args;
    QStringList positional;
    QString scale;
    QString margin;
    for (qsizetype i = 1; i < list.size(); ++i) {
        const QString& option = list[i];
        const bool hasValue = i + 1 < list.size();
        if (option == QLatin1String("--resources") && hasValue)
            args.resources.append(list[++i]);
        else if (option == QLatin1String("--depfile") && hasValue)
            args.depfile = list[++i];
        else if (option == QLatin1String("--scale") && hasValue)
            scale = list[++i];
        else if (option == QLatin1String("--margin") && hasValue)
            margin = list[++i];
        else
            positional.append(option);
    }
    const QString mode = positional.value(0);
    args.mode = mode == QLatin1String("jpeg") ? Mode::Jpeg : Mode::Pdf;
    const qsizetype expected = args.mode == Mode::Jpeg ? 5 : 3;
    if ((mode != QLatin1String("pdf") && mode != QLatin1String("jpeg")) || positional.size() != expected ||
        (args.mode == Mode::Pdf && !(scale.isEmpty() && margin.isEmpty()))) {
        args.error = usage;
        return args;
    }
    args.source = positional[1];
    args.output = positional[2];
    if (args.mode == Mode::Pdf)
        return args;

    double width = 0;
    double height = 0;
    if (!readNumber(positional[3], 1, 10000, width) || !readNumber(positional[4], 1, 10000, height) ||
        width != std::floor(width) || height != std::floor(height))
        args.error = QStringLiteral("the picture size must be two whole numbers from 1 to 10000");
    else if (!scale.isEmpty() && !readNumber(scale, 0.1, 10, args.scale))
        args.error = QStringLiteral("the scale must be a number from 0.1 to 10");
    else if (!margin.isEmpty() && !readNumber(margin, 0, 1000, args.margin))
        args.error = QStringLiteral("the margin must be a number of CSS pixels from 0 to 1000");
    args.size = QSize(int(width), int(height));
    return args;
}

QString doesNotFit(QSizeF needed, QSizeF available)
{
    return QStringLiteral("the content needs %1 x %2 pixels but the page has %3 x %4")
        .arg(std::ceil(needed.width()))
        .arg(std::ceil(needed.height()))
        .arg(std::floor(available.width()))
        .arg(std::floor(available.height()));
}

bool fits(QSizeF needed, QSizeF available)
{
    return needed.width() <= available.width() + fitTolerance &&
           needed.height() <= available.height() + fitTolerance;
}

void drawContent(QPainter& painter, HtmlPage& page, const QRectF& clip)
{
    QAbstractTextDocumentLayout::PaintContext context;
    context.clip = clip;
    context.palette.setColor(QPalette::Text, Qt::black);
    painter.save();
    painter.setClipRect(clip);
    page.documentLayout()->draw(&painter, context);
    painter.restore();
}

void drawFooter(QPainter& painter, const QString& title, int number, int count, QSizeF area)
{
    const double top = area.height() - footerHeight;
    painter.save();
    painter.setPen(QPen(QColor(0x80, 0x80, 0x80), 0.75));
    painter.drawLine(QPointF(0, top + 8), QPointF(area.width(), top + 8));
    painter.setFont(QFont(HtmlPage::fontFamily, 8));
    const QRectF line(0, top + 12, area.width(), footerHeight - 12);
    painter.drawText(line, Qt::AlignLeft | Qt::AlignTop, title);
    painter.drawText(line, Qt::AlignRight | Qt::AlignTop,
                     QStringLiteral("Strona %1 z %2").arg(number).arg(count));
    painter.restore();
}

QString renderPdf(HtmlPage& page, const QString& output)
{
    QDir().mkpath(QFileInfo(output).absolutePath());
    QSaveFile file(output);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    {
        QPdfWriter writer(&file);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(pdfMargins, QPageLayout::Millimeter);
        writer.setResolution(HtmlPage::cssDpi);
        writer.setTitle(page.title());
        writer.setCreator(QStringLiteral("WIRTAN 3.0"));

        const QSizeF area = writer.pageLayout().paintRectPixels(HtmlPage::cssDpi).size();
        const QSizeF body(area.width(), area.height() - footerHeight);
        page.documentLayout()->setPaintDevice(&writer);
        page.setPageSize(body);
        // Pages are as long as they need; only a picture or a table wider than the page cannot flow.
        if (page.size().width() > body.width() + fitTolerance)
            return doesNotFit(QSizeF(page.size().width(), body.height()), body);

        QPainter painter;
        if (!painter.begin(&writer))
            return QStringLiteral("cannot start the PDF document");
        const int count = page.pageCount();
        for (int index = 0; index < count; ++index) {
            if (index > 0 && !writer.newPage())
                return QStringLiteral("cannot start page %1").arg(index + 1);
            painter.save();
            painter.translate(0, -index * body.height());
            drawContent(painter, page, QRectF(QPointF(0, index * body.height()), body));
            painter.restore();
            drawFooter(painter, page.title(), index + 1, count, area);
        }
        painter.end();
    }
    return file.commit() ? QString() : file.errorString();
}

QString renderJpeg(HtmlPage& page, const Arguments& args)
{
    const double dotsPerMeter = HtmlPage::cssDpi / 0.0254;
    QImage image(args.size, QImage::Format_RGB32);
    image.setDotsPerMeterX(qRound(dotsPerMeter));
    image.setDotsPerMeterY(qRound(dotsPerMeter));

    const QSizeF available(args.size.width() / args.scale, args.size.height() / args.scale);
    page.documentLayout()->setPaintDevice(&image);
    page.setDocumentMargin(args.margin);
    page.setTextWidth(available.width());
    if (!fits(page.size(), available))
        return doesNotFit(page.size() * args.scale, QSizeF(args.size));

    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                           QPainter::SmoothPixmapTransform);
    painter.scale(args.scale, args.scale);
    drawContent(painter, page, QRectF(QPointF(0, 0), available));
    painter.end();
    // The picture states its print size: the width in CSS pixels at 96 per inch.
    image.setDotsPerMeterX(qRound(dotsPerMeter * args.scale));
    image.setDotsPerMeterY(qRound(dotsPerMeter * args.scale));
    return tools::saveJpeg(image, args.output);
}

} // namespace

int main(int argc, char** argv)
{
    // Runs on build machines without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(quietPlatformNotes);
    QGuiApplication application(argc, argv);

    const Arguments args = parseArguments(QCoreApplication::arguments());
    if (!args.error.isEmpty())
        return fail(QStringLiteral("arguments"), args.error);
    const QString suffix = QFileInfo(args.output).suffix().toLower();
    const bool suffixFits = args.mode == Mode::Pdf
                                ? suffix == QLatin1String("pdf")
                                : suffix == QLatin1String("jpg") || suffix == QLatin1String("jpeg");
    if (!suffixFits)
        return fail(args.output, args.mode == Mode::Pdf ? QStringLiteral("the document must be a .pdf file")
                                                        : QStringLiteral("the picture must be a .jpg file"));
    // A missing font would be replaced silently by another one with other widths, and the pages would no
    // longer look as they were written.
    if (!QFontDatabase::families().contains(HtmlPage::fontFamily))
        return fail(QStringLiteral("fonts"),
                    HtmlPage::fontFamily + QStringLiteral(" is not installed (Debian "
                                                          "package fonts-liberation)"));

    HtmlPage page(args.resources);
    if (const QString error = page.load(args.source); !error.isEmpty())
        return fail(args.source, error);
    const QString error = args.mode == Mode::Pdf ? renderPdf(page, args.output) : renderJpeg(page, args);
    if (!error.isEmpty())
        return fail(args.source, QStringLiteral("cannot render %1: %2").arg(args.output, error));
    if (!args.depfile.isEmpty() && !tools::writeDepfile(args.depfile, args.output, page.files()))
        return fail(args.depfile, QStringLiteral("cannot write the dependency file"));
    return 0;
}
