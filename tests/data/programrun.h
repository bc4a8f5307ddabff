#pragma once
// Runs a build tool or a PDF utility as the build would, and keeps what it said.

#include <QString>
#include <QStringList>

namespace datatests {

struct ProgramRun {
    int exitCode = -1; // -1: it did not start, crashed or hung
    QString output;    // standard output
    QString errors;    // standard error
};

ProgramRun runProgram(const QString& program, const QStringList& arguments);

// The text of a PDF with every run of white space made one blank, so phrases split over lines are found
// (pdftotext of poppler-utils).
QString pdfText(const QString& pdf);
// The page count that pdfinfo reports; 0 when it cannot be read.
int pdfPages(const QString& pdf);

} // namespace datatests
