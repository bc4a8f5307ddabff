#pragma once
// The command "Generuj raport": refreshes the installation results, loads the
// report template, publishes the report variables, adds the ticked sections
// and shows the preview, from which the user prints or exports a PDF.

#include <QObject>

#include <functional>
#include <memory>
#include <optional>

class QWidget;
namespace design {
struct Design;
}
namespace platform {
class Dialogs;
}
namespace platform::report {
class Report;
struct PdfSettings;
} // namespace platform::report

// What the window does before a report reads it, so that the installation and
// operational sections print the results of the inputs the window holds now
// (the calculation points print as their rows were computed). A field read on
// the way that holds no number, or a design a calculation cannot compute,
// raises a design::CalculationError, which refuses the report with its message.
struct PrzygotowanieRaportu {
    // Recomputes the bore path, then the installation force and the
    // installation-buckling check where the path's verdict lets them compute.
    std::function<void()> odswiezInstalacje;
    // Runs the operational check again from its tab's inputs, as its button
    // does; asked only while its section is ticked and has results. Returns
    // why the check could not compute, when it could not.
    std::function<std::optional<QString>()> odswiezWybEkspl;
};

class ReportBuilder : public QObject {
    Q_OBJECT

public:
    ReportBuilder(QWidget& window, design::Design& design, platform::Dialogs& dialogs,
                  PrzygotowanieRaportu przygotowanie);
    ~ReportBuilder() override;

    void Menu_GenerujRaport();

    // Everything the command does but the preview: true when the report is
    // ready to show; false when it was refused (a section that cannot print,
    // a calculation that cannot compute, a field that holds no number), after
    // the refusal's message. A missing template or picture propagates.
    bool ZbudujRaport();

    // The report as the last generation left it.
    platform::report::Report& frxReport1() { return *report_; }

    // The settings of the preview's PDF export.
    static platform::report::PdfSettings frxPDFExport1();
    // Those settings for this design: the project's title as the document's
    // title ("Raport" without one), and the export dialog opening in the
    // project file's folder, else in the user's home folder.
    platform::report::PdfSettings ustawieniaPdf() const;

private:
    // Recomputes what the report prints; returns why the operational check,
    // when run again, could not compute.
    std::optional<QString> przelicz();

    QWidget& window_;
    design::Design& design_;
    platform::Dialogs& dialogs_;
    PrzygotowanieRaportu przygotowanie_;
    std::unique_ptr<platform::report::Report> report_;
};
