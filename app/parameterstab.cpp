/*
 * Keeps the "Parametry wyjściowe" tab's dependent fields in step with its choices: each control
 * event bound in bindEvents runs one handler that rewrites derived fields, switches inputs on or
 * off, or stores values in the shared design. The borehole diameter and the pressure field feed
 * the friction force, which goes into design_.instalacja and is shown, or is emptied when it
 * cannot be read. Choosing a pipe diameter resets the borehole to 1.5 times the pipe and moves the
 * whole cover of the operational tab into its first layer. The two method buttons switch the
 * straight-section and friction inputs and reload the operational drawing.
 */
#include "app/parameterstab.h"

#include "app/fieldreader.h"
#include "app/forms.h"
#include "app/operationaldrawing.h"
#include "design/design.h"
#include "design/parametry.h"
#include "platform/activecontrol.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/events.h"
#include "platform/numbers.h"

#include <exception>

using platform::formatNumber;

ParametersTab::ParametersTab(Forms& forms, design::Design& design, platform::Dialogs& dialogs,
                             QObject* parent)
    : QObject(parent), forms_(forms), design_(design), dialogs_(dialogs)
{
    bindEvents();
}

void ParametersTab::bindEvents()
{
    auto& f = forms_.daneWyj;
    platform::bind(f.LE_SredOtworuWiert, &platform::Edit::exited, this, &ParametersTab::ObliczSTodCH);
    platform::bind(f.LE_CisnHydroKinet, &platform::Edit::exited, this, &ParametersTab::ObliczSTodCH);
    platform::bind(f.CombBox_Srednica, &platform::ComboBox::changed, this, &ParametersTab::WyborSrednicy);
    platform::bind(f.CombBox_Typ, &platform::ComboBox::changed, this, &ParametersTab::PlaszczEnabled);
    platform::bind(f.CombBox_TempRury, &platform::ComboBox::changed, this, &ParametersTab::WspTemp);
    platform::bind(f.CombBox_CzasRozc, &platform::ComboBox::changed, this, &ParametersTab::WspCzasu);
    platform::bind(f.CombBox_Balastowanie, &platform::ComboBox::changed, this,
                   &ParametersTab::CB_balastChange);
    platform::bindClick(f.RB_ASTM, this, [this] { RB_ASTMClick(); });
    platform::bindClick(f.RB_PRCI, this, [this] { RB_PRCIClick(); });
}

void ParametersTab::ObliczSTodCH()
{
    // The friction force shown belongs to the diameters and the pressure on
    // screen or is not shown at all: whatever stops the calculation (a text
    // that is no number, values beyond the range of numbers) empties it.
    try {
        obliczTarcieCH();
    } catch (const platform::Error&) {
        forms_.daneWyj.TarcieodCH->clear();
        // The error still reaches the caller after the stale force is emptied, so the reason is
        // reported as usual.
        throw;
    }
}

void ParametersTab::obliczTarcieCH()
{
    auto& f = forms_.daneWyj;
    const FieldReader liczba(design::NazwaSilyTarciaCH);
    const double d = liczba(f.CombBox_Srednica, PoradaSrednicy);
    // An empty borehole field defaults to 1.5 times the pipe diameter, e.g. a 110 diameter gives
    // "165".
    if (f.LE_SredOtworuWiert->text().isEmpty())
        f.LE_SredOtworuWiert->setText(formatNumber(1.5 * d, QStringLiteral("0")));
    if (f.LE_CisnHydroKinet->text().isEmpty())
        f.LE_CisnHydroKinet->setText(QStringLiteral("70"));
    // Both fields are rewritten in their display pattern before the values are stored, so design_
    // holds the rounded numbers: "165.4" becomes "165" and Do becomes 0.165.
    f.LE_SredOtworuWiert->setText(formatNumber(liczba(f.LE_SredOtworuWiert), QStringLiteral("0")));
    f.LE_CisnHydroKinet->setText(formatNumber(liczba(f.LE_CisnHydroKinet), QStringLiteral("0.0")));

    auto& inst = design_.instalacja;
    // Field values are divided by 1000 on storing, so Do and Dz hold a thousandth of what the
    // fields show.
    inst.Do = liczba(f.LE_SredOtworuWiert) / 1000;
    inst.Dz = d / 1000;
    // A borehole narrower than the pipe is refused, and both the field and Do fall back to 1.5
    // times the pipe before the calculation goes on.
    if (inst.Do < inst.Dz) {
        platform::refuseValue(
            dialogs_, QStringLiteral("Średnica otworu wiertniczego nie może być mniejsza od średnicy rury!"));
        f.LE_SredOtworuWiert->setText(formatNumber(inst.Dz * 1.5 * 1000, QStringLiteral("0")));
        inst.Do = inst.Dz * 1.5;
    }
    inst.CisnHydroKinet = liczba(f.LE_CisnHydroKinet);
    inst.SilaTarciaCH = design::SilaTarciaCH({inst.Do, inst.Dz, inst.CisnHydroKinet});
    f.TarcieodCH->setText(formatNumber(inst.SilaTarciaCH, QStringLiteral("0.00")));
}

void ParametersTab::WyborSrednicy()
{
    auto& f = forms_.daneWyj;
    auto& w = forms_.wybEkspl;
    auto& p = design_.przykrycie;
    const QString zero = formatNumber(0, QStringLiteral("0.00"));

    p.DzEkspl = FieldReader(nazwaZakladki(*f.CombBox_Srednica))(f.CombBox_Srednica, PoradaSrednicy) / 1000;
    // Any borehole typed earlier is replaced by 1.5 times the new pipe.
    design_.instalacja.Do = p.DzEkspl * 1.5;
    f.LE_SredOtworuWiert->setText(formatNumber(design_.instalacja.Do * 1000, QStringLiteral("0")));
    // The cover layers are reset for the new pipe even when the friction
    // force cannot be computed, so that no layer of the old pipe stays beside
    // the new diameter; the friction's error is reported afterwards.
    std::exception_ptr tarcie;
    try {
        ObliczSTodCH();
    } catch (const platform::Error&) {
        tarcie = std::current_exception();
    }

    // The cover above the crown is the axis depth less half the pipe, e.g. Hr 2.0 and DzEkspl 0.2
    // give Hprzykr 1.9. The smallest first layer is half of the gap between borehole and pipe;
    // with Do at 1.5 times the pipe that is 0.05 here.
    p.Hr = liczbaPola(w.LE_HwybEkspl);
    p.Hprzykr = p.Hr - p.DzEkspl * 0.5;
    p.Hg1Min = design_.instalacja.Do * 0.5 - p.DzEkspl * 0.5;
    // All of the cover goes into layer 1, so layer 2 and its sublayers start at zero.
    p.Hg1 = p.Hprzykr;
    w.LE_Hg1->setText(formatNumber(p.Hg1, QStringLiteral("0.00")));
    p.Hg2 = 0;
    w.LE_Hg2->setText(zero);

    struct SubLayer {
        double& thickness;
        platform::LabeledEdit* field;
        QLabel* label;
        platform::ComboBox* soil;
    };
    const SubLayer subLayers[] = {
        {p.Hg21, w.LE_Hg2_1, w.L_RodzGruntW21, w.CB_RodzajGruntuW2_1},
        {p.Hg22, w.LE_Hg2_2, w.L_RodzGruntW22, w.CB_RodzajGruntuW2_2},
        {p.Hg23, w.LE_Hg2_3, w.L_RodzGruntW23, w.CB_RodzajGruntuW2_3},
    };
    // Each sublayer's thickness is zeroed and its field, label and soil combo disabled.
    for (const SubLayer& layer : subLayers) {
        layer.thickness = 0;
        layer.field->setText(zero);
        for (QWidget* control : {static_cast<QWidget*>(layer.field), static_cast<QWidget*>(layer.label),
                                 static_cast<QWidget*>(layer.soil)})
            control->setEnabled(false);
    }

    f.Edit_GrubPlaszcza->setText(formatNumber(liczbaPola(f.Edit_GrubPlaszcza), QStringLiteral("0.0")));
    // The friction error, held back so that the layers above were still reset, is raised last.
    if (tarcie)
        std::rethrow_exception(tarcie);
}

void ParametersTab::PlaszczEnabled()
{
    auto& f = forms_.daneWyj;
    const int index = f.CombBox_Typ->currentIndex();
    // An index outside 0 to 3, such as -1 with nothing selected, leaves the jacket inputs as they
    // are.
    if (index < 0 || index > 3)
        return;
    const bool jacket = index == 3;
    for (QWidget* w :
         {static_cast<QWidget*>(f.Lab_RodzajPlaszcza), static_cast<QWidget*>(f.Lab_GrubPlaszcza),
          static_cast<QWidget*>(f.CombBox_RodzajPlaszcza), static_cast<QWidget*>(f.Edit_GrubPlaszcza)})
        w->setEnabled(jacket);
}

void ParametersTab::WspTemp()
{
    auto& f = forms_.daneWyj;
    // When no factor is returned for the index, the field keeps its previous text.
    if (const auto factor = design::WspolczynnikTemperatury(f.CombBox_TempRury->currentIndex()))
        f.Edit_WspolTemp->setText(*factor);
}

void ParametersTab::WspCzasu()
{
    auto& f = forms_.daneWyj;
    if (const auto factor = design::WspolczynnikCzasu(f.CombBox_CzasRozc->currentIndex()))
        f.Edit_WspolCzasu->setText(*factor);
}

void ParametersTab::CB_balastChange()
{
    auto& f = forms_.daneWyj;
    const int index = f.CombBox_Balastowanie->currentIndex();
    // Only indices 0 and 1 change anything; the ballast liquid inputs are enabled only for 1.
    if (index != 0 && index != 1)
        return;
    f.Lab_CieczBalast->setEnabled(index == 1);
    f.CombBoxCieczBalast->setEnabled(index == 1);
}

void ParametersTab::setMethodInputs(bool prci)
{
    auto& t = forms_.trajektoria;
    auto& f = forms_.daneWyj;
    // With PRCI both straight sections become "12,0" and stay editable; with ASTM they are "0,0"
    // and locked.
    const QString length = prci ? QStringLiteral("12,0") : QStringLiteral("0,0");
    for (platform::LabeledEdit* straight : {t.LE_prostyL5, t.LE_prostyL1}) {
        straight->setText(length);
        straight->setEnabled(prci);
    }
    // The field LE_OporPluczki is open only with PRCI, the terrain friction and extra length only
    // with ASTM.
    f.LE_OporPluczki->setEnabled(prci);
    f.LE_WspTarciaTerenu->setEnabled(!prci);
    f.LE_DodatkowaDlug->setEnabled(!prci);
}

void ParametersTab::RB_ASTMClick()
{
    setMethodInputs(false);
    loadOperationalDrawing(forms_, false);
}

void ParametersTab::RB_PRCIClick()
{
    setMethodInputs(true);
    loadOperationalDrawing(forms_, true);
}
