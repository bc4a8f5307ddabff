// Renders one drawing source (SVG with our include directives) to a picture of a given pixel size.
//
//     wirtan_svg2jpg <source.svg> <picture.jpg> <width> <height> [--depfile <file>]
//
// The build runs it for every drawing the program shows or prints. Any fault of the source (missing file,
// broken XML, an element or reference the SVG renderer does not understand, a page shape that does not
// match the requested size) ends it with a non-zero exit and a message naming the source, so a broken
// drawing fails the build instead of reaching a report.

#include "tools/buildoutput.h"
#include "tools/svgsource.h"

#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cmath>
#include <cstdio>

namespace {

// The page of the source may differ from the requested picture by rounding only; more would distort it.
constexpr double aspectTolerance = 0.01;

QStringList svgWarnings;

// The SVG renderer reports what it cannot draw only as log messages; collect them to fail on them. Other
// warnings (a missing runtime folder of the offscreen platform, for one) say nothing about the drawing and
// would only clutter the build's output.
void collectSvgWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (context.category && QByteArray(context.category).startsWith("qt.svg"))
        svgWarnings.append(message);
    else if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", qPrintable(message));
}

int fail(const QString& source, const QString& message)
{
    std::fprintf(stderr, "wirtan_svg2jpg: %s: %s\n", qPrintable(source), qPrintable(message));
    return 1;
}

struct Arguments {
    QString source;
    QString output;
    QSize size;
    QString depfile;
    QString error;
};

Arguments parseArguments(const QStringList& list)
{
    Arguments args;
    QStringList positional;
    for (qsizetype i = 1; i < list.size(); ++i) {
        if (list[i] == QLatin1String("--depfile") && i + 1 < list.size())
            args.depfile = list[++i];
        else
            positional.append(list[i]);
    }
    if (positional.size() != 4) {
        args.error = QStringLiteral("usage: wirtan_svg2jpg <source.svg> <picture.jpg> <width> <height> "
                                    "[--depfile <file>]");
        return args;
    }
    bool widthOk = false;
    bool heightOk = false;
    args.source = positional[0];
    args.output = positional[1];
    args.size = QSize(positional[2].toInt(&widthOk), positional[3].toInt(&heightOk));
    if (!widthOk || !heightOk || args.size.width() < 1 || args.size.height() < 1 ||
        args.size.width() > 10000 || args.size.height() > 10000)
        args.error = QStringLiteral("the picture size must be two whole numbers from 1 to 10000");
    return args;
}

QImage render(QSvgRenderer& renderer, QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                           QPainter::SmoothPixmapTransform);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    painter.end();
    return image;
}

} // namespace

int main(int argc, char** argv)
{
    // Runs on build machines without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(collectSvgWarnings);
    QGuiApplication application(argc, argv);
    // The sources name one family (the SVG renderer takes no list of families); where Liberation Sans is
    // missing, its metric twin Arial keeps every text at its place.
    QFont::insertSubstitutions(QStringLiteral("Liberation Sans"),
                               {QStringLiteral("Arial"), QStringLiteral("Helvetica")});

    const Arguments args = parseArguments(QCoreApplication::arguments());
    if (!args.error.isEmpty())
        return fail(QStringLiteral("arguments"), args.error);
    const QString suffix = QFileInfo(args.output).suffix().toLower();
    if (suffix != QLatin1String("jpg") && suffix != QLatin1String("jpeg"))
        return fail(args.output, QStringLiteral("the picture must be a .jpg file"));

    const tools::SvgSource source = tools::readSvgSource(args.source);
    if (!source.error.isEmpty())
        return fail(args.source, source.error);

    QSvgRenderer renderer(source.text);
    if (!renderer.isValid())
        return fail(args.source,
                    QStringLiteral("not a valid SVG drawing") +
                        (svgWarnings.isEmpty() ? QString() : QLatin1String(": ") + svgWarnings.join("; ")));
    const QRectF page = renderer.viewBoxF();
    const double wanted = double(args.size.width()) / args.size.height();
    if (page.isEmpty() || std::abs(page.width() / page.height() / wanted - 1.0) > aspectTolerance)
        return fail(args.source, QStringLiteral("its page %1 x %2 does not have the shape of %3 x %4 pixels")
                                     .arg(page.width())
                                     .arg(page.height())
                                     .arg(args.size.width())
                                     .arg(args.size.height()));

    const QImage image = render(renderer, args.size);
    if (!svgWarnings.isEmpty())
        return fail(args.source,
                    QStringLiteral("the SVG renderer did not understand: ") + svgWarnings.join("; "));

    if (const QString error = tools::saveJpeg(image, args.output); !error.isEmpty())
        return fail(args.output, QStringLiteral("cannot write the picture: ") + error);
    if (!args.depfile.isEmpty() && !tools::writeDepfile(args.depfile, args.output, source.files))
        return fail(args.depfile, QStringLiteral("cannot write the dependency file"));
    return 0;
}
