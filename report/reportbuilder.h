#pragma once
// The command "Generuj raport": refreshes the installation results, loads the
// report template, publishes the report variables, adds the ticked sections
// and shows the preview, from which the user prints or exports a PDF.

#include <QObject>

#include <functional>
#include <memory>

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

class ReportBuilder : public QObject {
    Q_OBJECT

public:
    // refreshInstallation runs the installation force and then the
    // installation-buckling check, as the bore-path recomputation does.
    ReportBuilder(QWidget& window, design::Design& design, platform::Dialogs& dialogs,
                  std::function<void()> refreshInstallation);
    ~ReportBuilder() override;

    void Menu_GenerujRaport();

    // Everything the command does but the preview: true when the report is
    // ready to show; false when a section was refused, after its message.
    // Errors (a field that is no number, a missing template or picture)
    // propagate.
    bool ZbudujRaport();

    // The report as the last generation left it.
    platform::report::Report& frxReport1() { return *report_; }

    // The settings of the preview's PDF export.
    static platform::report::PdfSettings frxPDFExport1();

private:
    QWidget& window_;
    design::Design& design_;
    platform::Dialogs& dialogs_;
    std::function<void()> refreshInstallation_;
    std::unique_ptr<platform::report::Report> report_;
};
