#include "report/reportbuilder.h"

#include "design/calculationerror.h"
#include "design/design.h"
#include "platform/activecontrol.h"
#include "platform/dialogs.h"
#include "platform/report/pdfexport.h"
#include "platform/report/preview.h"
#include "platform/report/report.h"
#include "platform/runtimefolder.h"
#include "report/formvalues.h"
#include "report/obiektyraportu.h"
#include "report/ukladraportu.h"
#include "report/zawartoscraportu.h"
#include "report/zmienneraport.h"

#include <QWidget>

ReportBuilder::ReportBuilder(QWidget& window, design::Design& design, platform::Dialogs& dialogs,
                             PrzygotowanieRaportu przygotowanie)
    : QObject(&window), window_(window), design_(design), dialogs_(dialogs),
      przygotowanie_(std::move(przygotowanie)), report_(std::make_unique<platform::report::Report>())
{
}

ReportBuilder::~ReportBuilder() = default;

void ReportBuilder::Menu_GenerujRaport()
{
    // The field being edited is finished first, as leaving it would; a value
    // its exit refuses stops the report, so that the user sees what was kept.
    if (!platform::finishEdit(window_))
        return;
    if (ZbudujRaport())
        platform::report::showPreview(*report_, dialogs_, ustawieniaPdf(), &window_);
}

bool ReportBuilder::ZbudujRaport()
{
    std::optional<QString> bladWybEkspl;
    try {
        bladWybEkspl = przelicz();
    } catch (const design::CalculationError& error) {
        // The user's to mend, and told in the plain box as every other
        // refusal of the report is.
        dialogs_.message(error.message());
        return false;
    }
    const report::WindowValues form(window_);
    // Loading discards the previous generation, objects and variables alike.
    report_->loadTemplate(platform::runtimePath(QStringLiteral("Raport/Raport.fr3")));
    report::OpublikujZmienne(*report_, report::ZmienneRaport(form, design_));

    report::ZawartoscRaportu zawartosc = report::OdczytajZawartosc(form);
    if (!design_.trajektoria.Blad.isEmpty())
        zawartosc.BladTrajektorii = design_.trajektoria.Blad;
    zawartosc.BladWybEkspl = bladWybEkspl;
    const report::UkladRaportu uklad = report::UlozRaport(zawartosc);
    if (uklad.stronaDanych)
        report_->page(1).visible = true;
    report::WstawObiekty(*report_, uklad.obiekty);
    if (uklad.odmowa) {
        dialogs_.message(*uklad.odmowa);
        return false;
    }
    return true;
}

std::optional<QString> ReportBuilder::przelicz()
{
    // The installation results and their fields must match the inputs the
    // report shows next to them.
    przygotowanie_.odswiezInstalacje();
    // So must the operational results; a check never run keeps its refusal.
    const report::WindowValues form(window_);
    if (form.checked("CB_WybEkspl") && !form.text("LE_WspUgiecEkspl").isEmpty())
        return przygotowanie_.odswiezWybEkspl();
    return std::nullopt;
}

platform::report::PdfSettings ReportBuilder::ustawieniaPdf() const
{
    platform::report::PdfSettings settings = frxPDFExport1();
    // A title of several lines reads as one in a viewer's title bar.
    settings.title = report::WindowValues(window_).text("RE_Tytul").simplified();
    if (settings.title.isEmpty())
        settings.title = QStringLiteral("Raport");
    settings.folder = platform::startFolder(design_.SciezkaProjektu);
    return settings;
}

platform::report::PdfSettings ReportBuilder::frxPDFExport1()
{
    platform::report::PdfSettings settings;
    settings.author = QStringLiteral("OKTRAW");
    settings.subject = QStringLiteral("PDF export");
    settings.overwritePrompt = true;
    settings.openAfterExport = true;
    return settings;
}
