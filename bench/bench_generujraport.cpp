// "Generuj raport" with every section and every methodology page, ASTM F1962,
// gravity pipe, one calculation point, then "Eksport do PDF" in its preview:
// the bore path, the installation and the operational results refreshed, the
// template, the 100 variables, the drawings and methodology pages read from the
// run-time folder, the report prepared into the preview and written as a PDF.
// It runs while the user waits and must stay under a second.

#include "app/mainwindow.h"
#include "platform/dialogs.h"
#include "platform/findcontrol.h"
#include "platform/report/preview.h"
#include "platform/report/report.h"
#include "platform/widgets/combobox.h"
#include "platform/widgets/labelededit.h"
#include "report/reportbuilder.h"

#include <QApplication>
#include <QFileInfo>
#include <QPushButton>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// The operational check with the form's defaults and the drilling-fluid
// pressure of one point, so that no section is refused.
void computeResults(const MainWindow& window)
{
    platform::control<QPushButton>(window, "But_OblWybEkspl").click();
    platform::control<platform::LabeledEdit>(window, "LE_SredOtworuWiert").setText(QStringLiteral("210"));
    platform::control<platform::ComboBox>(window, "CB_WarstGruntu").setItemIndex(0);
    auto& soil = platform::control<platform::ComboBox>(window, "CB_RodzajGruntuTyp");
    soil.setItemIndex(1);
    Q_EMIT soil.activated(1);
    platform::control<platform::LabeledEdit>(window, "LE_Hwarstwy").setText(QStringLiteral("3"));
    platform::control<QPushButton>(window, "But_WprowadzG").click();
    platform::control<platform::LabeledEdit>(window, "LE_OdlOdWejscia").setText(QStringLiteral("12"));
    platform::control<platform::LabeledEdit>(window, "LE_HwodyGrunt").setText(QStringLiteral("1"));
    platform::control<QPushButton>(window, "But_Szczel_Oblicz").click();
}

void GenerujRaportDoPdf(benchmark::State& state)
{
    platform::ScriptedDialogs dialogs;
    MainWindow window(dialogs);
    // Showing the window lays out the bore path the installation results need.
    window.resize(1230, 694);
    window.show();
    QApplication::processEvents();
    computeResults(window);
    auto& builder = *window.findChild<ReportBuilder*>();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Raport.pdf"));
    for (auto _ : state) {
        if (!builder.ZbudujRaport()) {
            state.SkipWithError("a section was refused");
            break;
        }
        platform::report::PreviewDialog preview(builder.frxReport1().prepare(), dialogs,
                                                builder.ustawieniaPdf());
        if (preview.pageCount() == 0) {
            state.SkipWithError("the report has no page");
            break;
        }
        dialogs.fileAnswers.push_back(path);
        dialogs.documentAnswers.push_back(true);
        if (!preview.exportToPdf() || QFileInfo(path).size() == 0) {
            state.SkipWithError("no PDF was written");
            break;
        }
    }
    if (!dialogs.messages().isEmpty())
        state.SkipWithError("the generation showed a message");
}

BENCHMARK(GenerujRaportDoPdf)->Unit(benchmark::kMillisecond);

} // namespace
