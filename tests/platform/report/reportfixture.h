#pragma once
// A report laid out like the program's template (A4, 21.2 mm side margins,
// a header and a footer with page counters, the body band "MasterData1") and
// helpers to read exported PDF files back.

#include "platform/report/report.h"

#include <QString>
#include <QTemporaryDir>

namespace reporttest {

// The template's XML; the test writes it where it needs it.
QString templateXml();

// Writes text to name inside dir and returns the full path.
QString writeFile(const QTemporaryDir& dir, const QString& name, const QByteArray& content);

// Output of a poppler tool (pdftotext, pdfinfo, pdffonts) run on a file.
QString popplerOutput(const QString& tool, const QStringList& arguments);
QString pdfText(const QString& path);
int pdfPageCount(const QString& path);

// A solid picture of that size in pixels.
QImage solidImage(int width, int height, QColor color = Qt::darkBlue);

class ReportTest {
protected:
    ReportTest();
    QTemporaryDir dir;
    platform::report::Report report;
    platform::report::Band& body();
};

} // namespace reporttest
