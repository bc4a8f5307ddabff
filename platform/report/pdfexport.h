#pragma once
// PDF export of a prepared report: one PDF page per report page at the page's
// paper size, fonts embedded, text extractable.

#include "platform/report/prepared.h"

#include <QString>

namespace platform::report {

struct PdfSettings {
    QString title;
    QString author;
    QString subject;
    QString creator = QStringLiteral("WIRTAN");
    // Used by the preview's export: ask before replacing a file, open the
    // written file with the system's viewer.
    bool overwritePrompt = true;
    bool openAfterExport = false;
    QString defaultFileName = QStringLiteral("Raport.pdf");
    // Where the export's file dialog opens; empty: the platform's choice.
    QString folder;
};

// Writes the whole file beside the target and replaces the target only when
// all went well. Raises platform::Error with a Polish message when the report
// has no page or the file cannot be written.
void exportPdf(const PreparedReport& report, const QString& path, const PdfSettings& settings);

} // namespace platform::report
