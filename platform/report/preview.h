#pragma once
// The modal preview window of a prepared report: page navigation, zoom,
// printing, page setup and PDF export. Export asks for the file through
// platform::Dialogs, so tests script it; the parts are public so that tests
// drive them without running the dialog's event loop.

#include "platform/report/pdfexport.h"
#include "platform/report/prepared.h"

#include <QDialog>
#include <QPrinter>

class QComboBox;
class QLabel;
class QScrollArea;

namespace platform {
class Dialogs;
}

namespace platform::report {

class Report;

class PreviewDialog : public QDialog {
    Q_OBJECT

public:
    PreviewDialog(PreparedReport report, Dialogs& dialogs, PdfSettings pdfSettings,
                  QWidget* parent = nullptr);
    ~PreviewDialog() override;

    const PreparedReport& report() const { return report_; }
    int pageCount() const { return report_.pageCount(); }
    int currentPage() const { return current_; } // from 0

    void showPage(int index); // brought into range
    void firstPage();
    void previousPage();
    void nextPage();
    void lastPage();

    double zoom() const { return zoom_; } // 1: one unit per pixel
    void setZoom(double zoom);            // kept within 0.1 .. 8
    void zoomIn();
    void zoomOut();
    void fitPageWidth();
    void fitWholePage();

    // Asks for a file (Dialogs::saveFile) and writes the PDF; an error is
    // shown as a message. True when a file was written.
    bool exportToPdf();
    void print();     // the system's print dialog, then printing
    void pageSetup(); // the system's page-setup dialog for later printing
    QPrinter& printer() { return printer_; }

    // The picture of the current page as shown, for tests and the view.
    QImage currentPageImage() const;

private:
    void buildUi();
    // Opens within the free area of the screen the window opens on, frame
    // and all.
    void fitToScreen();
    void refresh();
    void zoomChosen(int index);

    PreparedReport report_;
    Dialogs& dialogs_;
    PdfSettings pdfSettings_;
    QPrinter printer_;
    int current_ = 0;
    double zoom_ = 1.0;

    QScrollArea* scroll_ = nullptr;
    QLabel* pageView_ = nullptr;
    QLabel* pageNumber_ = nullptr;
    QComboBox* zoomChoice_ = nullptr;
};

// Prepares the report and shows it in a modal preview.
void showPreview(const Report& report, Dialogs& dialogs, const PdfSettings& pdfSettings,
                 QWidget* parent = nullptr);

} // namespace platform::report
