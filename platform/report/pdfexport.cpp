/*
 * Writes a PreparedReport to PDF through a QPdfWriter on a QSaveFile. Each prepared page gets its
 * own paper size and is drawn by renderPage with one painter across all pages. The writer and
 * painter live in an inner scope, so the PDF is finished before the file is committed. A report
 * with no page, a file that cannot be opened, a painter that cannot start or a failed commit each
 * raise platform::Error.
 */
#include "platform/report/pdfexport.h"

#include "platform/errors.h"
#include "platform/filemessages.h"
#include "platform/report/render.h"
#include "platform/savefile.h"

#include <QDir>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

namespace platform::report {

namespace {

// Dots per inch of the PDF's coordinate space: fine enough that no position
// is rounded visibly.
constexpr int pdfResolution = 1200;

QPageSize pageSize(const PreparedPage& page)
{
    // page.size is in report units, so dividing gives millimetres; FuzzyMatch lets Qt snap a size
    // close to a standard one onto it.
    return QPageSize(page.size / unitsPerMm, QPageSize::Millimeter, QString(), QPageSize::FuzzyMatch);
}

// Author and subject have no setter on the writer; they travel in the
// document's XMP metadata together with the title and the creating program.
QByteArray xmpMetadata(const PdfSettings& settings)
{
    const auto alt = [](const QString& text) {
        // Title and description are written as language alternatives with a default entry.
        return QStringLiteral("<rdf:Alt><rdf:li xml:lang=\"x-default\">%1</rdf:li></rdf:Alt>")
            .arg(text.toHtmlEscaped());
    };
    const QString xmp =
        QStringLiteral(
            "<?xpacket begin=\"\uFEFF\" id=\"W5M0MpCehiHzreSzNTczkc9d\"?>"
            "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\">"
            "<rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\">"
            "<rdf:Description rdf:about=\"\" xmlns:dc=\"http://purl.org/dc/elements/1.1/\""
            " xmlns:pdf=\"http://ns.adobe.com/pdf/1.3/\" xmlns:xmp=\"http://ns.adobe.com/xap/1.0/\">"
            "<dc:title>%1</dc:title>"
            "<dc:creator><rdf:Seq><rdf:li>%2</rdf:li></rdf:Seq></dc:creator>"
            "<dc:description>%3</dc:description>"
            "<xmp:CreatorTool>%4</xmp:CreatorTool>"
            "</rdf:Description></rdf:RDF></x:xmpmeta>"
            "<?xpacket end=\"w\"?>")
            .arg(alt(settings.title), settings.author.toHtmlEscaped(), alt(settings.subject),
                 settings.creator.toHtmlEscaped());
    return xmp.toUtf8();
}

QString writeError(const QString& path, const QString& reason)
{
    return QStringLiteral("Nie można zapisać pliku PDF „%1”: %2").arg(QDir::toNativeSeparators(path), reason);
}

} // namespace

void exportPdf(const PreparedReport& report, const QString& path, const PdfSettings& settings)
{
    // Checked before opening, so no empty file is created.
    if (report.pages.empty())
        throw Error(QStringLiteral("Raport nie ma żadnej strony do zapisania"));
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw Error(writeError(path, fileErrorReason(path, file.error())));
    {
        QPdfWriter writer(&file);
        writer.setResolution(pdfResolution);
        writer.setPdfVersion(QPagedPaintDevice::PdfVersion_1_6);
        writer.setTitle(settings.title);
        writer.setCreator(settings.creator);
        writer.setDocumentXmpMetadata(xmpMetadata(settings));
        // Zero margins let renderPage cover the whole sheet in device units at pdfResolution.
        writer.setPageMargins(QMarginsF());
        // Set before the painter begins, because beginning starts the first page; later pages take
        // their size just before newPage.
        writer.setPageSize(pageSize(report.pages.front()));
        QPainter painter;
        if (!painter.begin(&writer))
            throw Error(writeError(path, QStringLiteral("nie można rozpocząć zapisu")));
        for (std::size_t i = 0; i < report.pages.size(); ++i) {
            if (i > 0) {
                writer.setPageSize(pageSize(report.pages[i]));
                writer.newPage();
            }
            renderPage(report.pages[i], painter, QRectF(0, 0, writer.width(), writer.height()));
        }
        painter.end();
    }
    // A failed commit reports the file's error reason.
    if (!commitWhole(file))
        throw Error(writeError(path, fileErrorReason(path, file.error())));
}

} // namespace platform::report
