/*
 * Drives the operational-buckling tab and keeps the design's cover layers in step with its fields.
 * Exit handlers of the depth fields split the cover over the pipe into layer 1 and sublayers 2.1
 * to 2.3. The handlers cascade: a new depth resets everything below it, Hg1 determines layer 2,
 * Hg2.1 determines Hg2.2 and Hg2.2 determines Hg2.3, each handler ending by rewriting its own
 * field with two decimals. The terrain buttons and the pipe kind switch which fields are enabled.
 * The compute button reads every input, runs design::ObliczWybEkspl and shows the loads and the
 * case chosen by pipe kind and load duration.
 */
#include "app/operationaltab.h"

#include "app/fieldreader.h"
#include "app/forms.h"
#include "app/operationaldrawing.h"
#include "design/calculationerror.h"
#include "design/design.h"
#include "design/podwarstwy.h"
#include "design/tekstnaliczbe.h"
#include "design/wyboczenieeksploatacyjne.h"
#include "platform/activecontrol.h"
#include "platform/dialogs.h"
#include "platform/events.h"
#include "platform/numbers.h"
#include "platform/widgets/colors.h"

#include <array>

using design::ZaokraglonePrzezTekst;

namespace {

// Texts this tab writes with a decimal comma whatever the locale: fixed
// texts, not formatted numbers.
const QString kZeroText = QStringLiteral("0,00");

// Every number this tab writes gets two decimals through this pattern.
QString twoDecimals(double value)
{
    return platform::formatNumber(value, QStringLiteral("0.00"));
}

void write(platform::Edit* field, double value)
{
    field->setText(twoDecimals(value));
}

// The number in a field this tab reads; a text that is no number names the
// field.
double number(const platform::Edit* field)
{
    return FieldReader(design::NazwaWyboczeniaEksploatacyjnego)(field);
}

// The pipe's outer diameter in metres.
double pipeDiameter(const Forms& forms)
{
    // The combo gives millimetres, so 110 becomes 0.11.
    return FieldReader(design::NazwaWyboczeniaEksploatacyjnego)(forms.daneWyj.CombBox_Srednica,
                                                                PoradaSrednicy) /
           1000;
}

// A field rewritten from its own value, as every layer handler ends.
void reformat(platform::Edit* field)
{
    write(field, number(field));
}

// thickness is a reference into the design's cover layers, so writing it updates the design state
// itself.
struct SubLayer {
    double& thickness;
    platform::LabeledEdit* field;
    QLabel* label;
    platform::ComboBox* soil;
};

// Index 0 is sublayer 2.1, 1 is 2.2 and 2 is 2.3; emptySubLayersFrom counts on this order.
std::array<SubLayer, 3> subLayers(Forms& forms, design::WarstwyPrzykrycia& p)
{
    auto& w = forms.wybEkspl;
    return {{{p.Hg21, w.LE_Hg2_1, w.L_RodzGruntW21, w.CB_RodzajGruntuW2_1},
             {p.Hg22, w.LE_Hg2_2, w.L_RodzGruntW22, w.CB_RodzajGruntuW2_2},
             {p.Hg23, w.LE_Hg2_3, w.L_RodzGruntW23, w.CB_RodzajGruntuW2_3}}};
}

} // namespace

OperationalTab::OperationalTab(Forms& forms, design::Design& design, platform::Dialogs& dialogs,
                               QObject* parent)
    : QObject(parent), forms_(forms), design_(design), dialogs_(dialogs)
{
    bindEvents();
}

void OperationalTab::bindEvents()
{
    auto& w = forms_.wybEkspl;
    auto& f = forms_.daneWyj;
    platform::bind(w.LE_HwybEkspl, &platform::Edit::exited, this, &OperationalTab::WprowadzanieHe);
    platform::bind(w.LE_Hg1, &platform::Edit::exited, this, &OperationalTab::WprowadzanieHg1);
    platform::bind(w.LE_Hg2_1, &platform::Edit::exited, this, &OperationalTab::WprowadzanieHg21);
    platform::bind(w.LE_Hg2_2, &platform::Edit::exited, this, &OperationalTab::WprowadzanieHg22);
    platform::bind(w.CB_RodzajRuroc, &platform::ComboBox::changed, this,
                   &OperationalTab::ObliczDlugoT_Enabled);
    platform::bindClick(f.RB_TerenPlaski, this, [this] { ZmianaRysPlaski(); });
    platform::bindClick(f.RB_Nasyp, this, [this] { ZmianaRysNasyp(); });
    platform::bindClick(f.RB_CiekWodny, this, [this] { ZmianaRysCiek(); });
    platform::bindClick(w.But_OblWybEkspl, this, [this] { ObliczWybEkspl(); });
}

// Zeroes and disables the sublayers from index first on: first = 1 clears 2.2 and 2.3 and leaves
// 2.1. Their labels and soil lists follow only when followRule runs, which every caller does
// afterwards.
void OperationalTab::emptySubLayersFrom(int first)
{
    const auto layers = subLayers(forms_, design_.przykrycie);
    for (int i = first; i < static_cast<int>(layers.size()); ++i) {
        layers[i].thickness = 0;
        write(layers[i].field, 0);
        layers[i].field->setEnabled(false);
    }
}

void OperationalTab::followRule()
{
    for (const SubLayer& layer : subLayers(forms_, design_.przykrycie)) {
        // A sublayer's label and soil list are usable exactly when its thickness field is.
        layer.label->setEnabled(layer.field->isEnabled());
        layer.soil->setEnabled(layer.field->isEnabled());
    }
}

void OperationalTab::WprowadzanieHe()
{
    auto& w = forms_.wybEkspl;
    auto& p = design_.przykrycie;
    // Read again each time, since the diameter may have changed on the parameters page.
    p.DzEkspl = pipeDiameter(forms_);
    if (w.LE_HwybEkspl->text().isEmpty())
        w.LE_HwybEkspl->setText(kZeroText);

    // Only a new depth resets the layers, so leaving the field unchanged
    // keeps what the user split.
    const double depth = number(w.LE_HwybEkspl);
    if (depth != p.Hr) {
        p.Hr = depth;
        // Cover over the pipe crown: a depth of 2.00 with a 0.11 m pipe gives 2.00 - 0.055 = 1.945
        // before rounding through its text.
        p.Hprzykr = ZaokraglonePrzezTekst(p.Hr - p.DzEkspl * 0.5);
        // A depth shallower than half the diameter leaves no cover, never a negative one.
        if (p.Hprzykr < 0)
            p.Hprzykr = 0;
        // All the cover goes to layer 1, and layer 2 with its sublayers is emptied.
        p.Hg1 = p.Hprzykr;
        write(w.LE_Hg1, p.Hg1);
        p.Hg2 = 0;
        write(w.LE_Hg2, 0);
        emptySubLayersFrom(0);
        followRule();
    }

    // The water level is capped at the depth even when the depth is unchanged.
    if (number(w.LE_Hwe) > p.Hr)
        write(w.LE_Hwe, p.Hr);
    reformat(w.LE_HwybEkspl);
}

void OperationalTab::WprowadzanieHg1()
{
    auto& w = forms_.wybEkspl;
    auto& p = design_.przykrycie;
    p.DzEkspl = pipeDiameter(forms_);
    // Depth and cover are recomputed from the fields rather than taken from the state, so they are
    // right even if the depth field was never left.
    p.Hr = number(w.LE_HwybEkspl);
    p.Hprzykr = ZaokraglonePrzezTekst(p.Hr - p.DzEkspl * 0.5);
    const double Do = number(forms_.daneWyj.LE_SredOtworuWiert);
    // The lowest Hg1 is the borehole radius less the pipe radius: a 200 mm hole and a 0.11 m pipe
    // give 0.1 - 0.055 = 0.045 before rounding.
    p.Hg1Min = ZaokraglonePrzezTekst((Do / 1000) * 0.5 - p.DzEkspl * 0.5);
    // An empty field counts as 0, which falls below that minimum whenever the minimum is positive.
    p.Hg1 = w.LE_Hg1->text().isEmpty() ? 0 : number(w.LE_Hg1);

    // A layer 1 thinner than the cover leaves the rest to layer 2, all of it first in sublayer
    // 2.1: a cover of 1.945 and Hg1 of 1.2 give Hg2 = Hg2.1 = 0.745, with 2.2 and 2.3 emptied.
    if (p.Hg1 < p.Hprzykr) {
        if (p.Hg1 < p.Hg1Min) {
            platform::refuseValue(
                dialogs_,
                QStringLiteral("Hg1 musi sięgać przynajmniej do sklepienia otworu wiertniczego, min Hg1 = ") +
                    twoDecimals(p.Hg1Min) + QStringLiteral(" m!"));
            p.Hg1 = p.Hg1Min;
            write(w.LE_Hg1, p.Hg1);
        }
        w.LE_Hg2_1->setEnabled(true);
        p.Hg2 = p.Hprzykr - p.Hg1;
        write(w.LE_Hg2, p.Hg2);
        p.Hg21 = p.Hg2;
        write(w.LE_Hg2_1, p.Hg21);
        emptySubLayersFrom(1);
    } else {
        // Hg1 equal to or above the cover is set to the cover; only a larger value is reported,
        // and layer 2 is emptied.
        if (p.Hg1 > p.Hprzykr)
            platform::refuseValue(dialogs_,
                                  QStringLiteral("Hg1 nie może być większe od H - Dz/2, max Hg1 = ") +
                                      twoDecimals(p.Hprzykr) + QStringLiteral(" m!"));
        p.Hg1 = p.Hprzykr;
        write(w.LE_Hg1, p.Hg1);
        p.Hg2 = 0;
        write(w.LE_Hg2, 0);
        emptySubLayersFrom(0);
    }
    followRule();
    reformat(w.LE_Hg1);
}

void OperationalTab::WprowadzanieHg21()
{
    auto& w = forms_.wybEkspl;
    auto& p = design_.przykrycie;
    // Both are read from the fields, so the split follows what is shown, not the state.
    p.Hg2 = number(w.LE_Hg2);
    p.Hg21 = number(w.LE_Hg2_1);
    // An entry of 0 means all of layer 2.
    if (const auto ocena = design::OcenPodwarstwe(p.Hg21, p.Hg2); ocena.BierzeReszte) {
        if (ocena.ZaGruba)
            platform::refuseValue(dialogs_, QStringLiteral("Hg2.1 nie może być większe od Hg2!"));
        p.Hg21 = p.Hg2;
        write(w.LE_Hg2_1, p.Hg21);
        emptySubLayersFrom(1);
    }
    // What 2.1 leaves goes to 2.2 when ZostajeNaPodwarstwe accepts it: Hg2 of 0.745 with Hg2.1 of
    // 0.5 leaves 0.245, and 2.3 is emptied so that 2.2 can be split next.
    if (design::ZostajeNaPodwarstwe(p.Hg2 - p.Hg21)) {
        w.LE_Hg2_2->setEnabled(true);
        p.Hg22 = p.Hg2 - p.Hg21;
        write(w.LE_Hg2_2, p.Hg22);
        emptySubLayersFrom(2);
    }
    followRule();
    reformat(w.LE_Hg2_1);
}

void OperationalTab::WprowadzanieHg22()
{
    auto& w = forms_.wybEkspl;
    auto& p = design_.przykrycie;
    p.Hg2 = number(w.LE_Hg2);
    p.Hg21 = number(w.LE_Hg2_1);
    p.Hg22 = number(w.LE_Hg2_2);
    const double rest = p.Hg2 - p.Hg21;
    // The same rule as for 2.1, measured against what 2.1 left instead of the whole layer 2.
    if (const auto ocena = design::OcenPodwarstwe(p.Hg22, rest); ocena.BierzeReszte) {
        if (ocena.ZaGruba)
            platform::refuseValue(dialogs_,
                                  QStringLiteral("Hg2.2 nie może być większe od Hg2 - Hg2.1, max Hg2.2 = ") +
                                      twoDecimals(rest) + QStringLiteral(" m!"));
        p.Hg22 = rest;
        write(w.LE_Hg2_2, p.Hg22);
        emptySubLayersFrom(2);
    }
    // Sublayer 2.3 is always the remainder: its field stays read-only.
    if (design::ZostajeNaPodwarstwe(p.Hg2 - p.Hg21 - p.Hg22)) {
        w.LE_Hg2_3->setEnabled(true);
        p.Hg23 = p.Hg2 - p.Hg21 - p.Hg22;
        write(w.LE_Hg2_3, p.Hg23);
    }
    followRule();
    reformat(w.LE_Hg2_2);
}

void OperationalTab::ObliczDlugoT_Enabled()
{
    auto& w = forms_.wybEkspl;
    // Only indices 0 and 1 change anything; any other selection leaves the fields as they are.
    switch (w.CB_RodzajRuroc->currentIndex()) {
    case 0: // gravity pipe: either duration, no vacuum
        w.RB_Dlugotermin->setEnabled(true);
        w.LE_Podcisn->setEnabled(false);
        w.LE_Podcisn->setText(kZeroText);
        break;
    case 1: // pressure pipe: short-term with a vacuum
        w.RB_Dlugotermin->setEnabled(false);
        // A pressure pipe is taken as short-term, so the long-term choice is switched off with
        // short-term checked.
        w.RB_Krotkoterm->setChecked(true);
        w.LE_Podcisn->setEnabled(true);
        w.LE_Podcisn->setText(QStringLiteral("0,80"));
        break;
    default:
        break;
    }
}

void OperationalTab::ZmianaRysPlaski()
{
    changeTerrain(forms_.daneWyj.RB_TerenPlaski, false);
}

void OperationalTab::ZmianaRysNasyp()
{
    changeTerrain(forms_.daneWyj.RB_Nasyp, false);
}

void OperationalTab::ZmianaRysCiek()
{
    changeTerrain(forms_.daneWyj.RB_CiekWodny, true);
}

void OperationalTab::changeTerrain(const QRadioButton* own, bool watercourse)
{
    // Each terrain button acts only when a click leaves it checked.
    if (!own->isChecked())
        return;
    // A drawing that fails to load stops here, before any field is switched.
    loadOperationalDrawing(forms_, forms_.daneWyj.RB_PRCI->isChecked());
    auto& w = forms_.wybEkspl;
    // The water-height fields are enabled only over a watercourse, here and on the fluid-pressure
    // page.
    w.LE_Hz->setEnabled(watercourse);
    // No traffic over a watercourse.
    if (watercourse)
        w.CB_Pojazdy->setItemIndex(0);
    w.CB_Pojazdy->setEnabled(!watercourse);
    w.L_Pojazdy->setEnabled(!watercourse);
    forms_.szczelin.LE_HCieku->setEnabled(watercourse);
}

std::optional<QString> OperationalTab::ObliczWybEkspl()
{
    auto& w = forms_.wybEkspl;
    const auto& f = forms_.daneWyj;
    auto& p = design_.przykrycie;
    auto& e = design_.eksploatacja;

    // Every input is read before anything is written: a text that is no
    // number stops the check with the tab, its variables and so the report
    // as they were, never half of one run beside the verdict of another.
    design::DaneWyboczeniaEksploatacyjnego d;
    d.Podcisnienie = number(w.LE_Podcisn);
    d.Hr = number(w.LE_HwybEkspl);
    d.Hw = number(w.LE_Hwe);
    d.Hg1 = number(w.LE_Hg1);
    d.Hg21 = number(w.LE_Hg2_1);
    d.Hg22 = number(w.LE_Hg2_2);
    d.Hg23 = number(w.LE_Hg2_3);
    const double minimum = number(w.LE_MinWspBezpWybEkspl);
    d.Do = number(f.LE_SredOtworuWiert);
    d.D = pipeDiameter(forms_);
    // The water height counts only over a watercourse.
    if (w.LE_Hz->isEnabled())
        d.Hz = number(w.LE_Hz);
    d.Grunty = {w.CB_RodzajGruntuW1->currentIndex(), w.CB_RodzajGruntuW2_1->currentIndex(),
                w.CB_RodzajGruntuW2_2->currentIndex(), w.CB_RodzajGruntuW2_3->currentIndex()};
    d.Pojazdy = w.CB_Pojazdy->currentIndex();
    // The traffic load and the short-term stiffness go in as the last run left them.
    d.ObcPojazdy = e.ObcPojazdy;
    d.Redukcja = w.CB_RedukObcGrunt->currentIndex();
    d.IndeksKlasy = f.CombBox_Klasa->currentIndex();
    d.SztywnoscKrotko = e.SztywnoscKrotko;

    // Written only after every read has succeeded; from here on the new inputs stand in the design
    // even if the calculation below stops.
    e.Podcisnienie = d.Podcisnienie;
    e.ObcPodcisn = design::ObcPodcisnienia(d.Podcisnienie);
    write(w.LE_ObcPodcisn, e.ObcPodcisn);
    p.Hr = d.Hr;
    p.Hw = d.Hw;
    p.Hg1 = d.Hg1;
    p.Hg21 = d.Hg21;
    p.Hg22 = d.Hg22;
    p.Hg23 = d.Hg23;

    design::WynikWyboczeniaEksploatacyjnego r;
    try {
        r = design::ObliczWybEkspl(d);
    } catch (const design::CalculationError& error) {
        // Nothing of the last run may stand beside the reason: the results
        // are emptied, which also keeps them out of the report.
        clearResults();
        // The reason stands in the status line where the verdict would be, and is returned for the
        // report to stop with.
        w.Status_WybEkspl->setText(error.message());
        return error.message();
    }

    // Hw and Hz are taken back from the result, which may have changed them; Hz only when the
    // result carries one.
    p.Hw = r.Hw;
    if (r.Hz)
        p.Hz = *r.Hz;
    p.Hprzykr = r.Hprzykr;
    e.KatTarciaW1 = r.KatTarciaW1;
    e.ObcWoda = r.ObcWoda;
    e.ObcPojazdy = r.ObcPojazdy;
    e.WspKoncentr = r.WspKoncentr;
    e.ObcGrunt = r.ObcGrunt;
    e.SumaObc = r.SumaObc;
    e.SztywnoscKrotko = r.SztywnoscKrotko;
    e.SztywnoscDlugo = r.SztywnoscDlugo;
    e.UgiecieEkspl = r.UgiecieEkspl;
    e.WspUgieciaEkspl = r.WspUgieciaEkspl;
    e.CisnWyboczEkspl = r.CisnWyboczEkspl;
    e.WspBezpEkspl = r.WspBezpEkspl;
    write(w.LE_ObcWodaGrunt, e.ObcWoda);
    write(w.LE_ObcPojazdy, e.ObcPojazdy);
    write(w.LE_WspKoncentr, e.WspKoncentr);
    write(w.LE_CiezarGruntu, e.ObcGrunt);

    // The minimum is stored with the results and both colours are reset, so showCase can mark a
    // failed verdict afresh.
    e.MinWspBezpEkspl = minimum;
    w.LE_WspBezpEkspl->setColor(platform::colors::menu);
    w.LE_MinWspBezpWybEkspl->setColor(platform::colors::window);

    // The case shown follows the pipe kind and, for a gravity pipe, the
    // load duration; the loads it leaves out show as 0.
    switch (w.CB_RodzajRuroc->currentIndex()) {
    // Long-term gravity shows the traffic and vacuum loads as 0, short-term gravity only the
    // vacuum load, and a pressure pipe all its loads; only the texts change, while the stored
    // loads stay as computed.
    case 0:
        if (w.RB_Dlugotermin->isChecked()) {
            w.LE_ObcPojazdy->setText(kZeroText);
            w.LE_ObcPodcisn->setText(kZeroText);
            showCase(design::Dlugoterminowy);
        } else {
            w.LE_ObcPodcisn->setText(kZeroText);
            showCase(design::KrotkoterminowyGraw);
        }
        break;
    case 1:
        showCase(design::KrotkoterminowyCisn);
        break;
    default:
        break;
    }
    // nullopt tells the report that the check ran.
    return std::nullopt;
}

// c picks the case out of every result array, and the verdict compares that case's safety factor
// with the stored minimum.
void OperationalTab::showCase(int c)
{
    auto& w = forms_.wybEkspl;
    const auto& e = design_.eksploatacja;
    write(w.LE_SumaObc, e.SumaObc[c]);
    write(w.LE_UgiecieEkspl, e.UgiecieEkspl[c]);
    write(w.LE_WspUgiecEkspl, e.WspUgieciaEkspl[c]);
    write(w.LE_CisnWybEkspl, e.CisnWyboczEkspl[c]);
    write(w.LE_WspBezpEkspl, e.WspBezpEkspl[c]);

    const auto werdykt = design::OcenWspBezpEkspl(e.WspBezpEkspl[c], e.MinWspBezpEkspl);
    w.Status_WybEkspl->setText(design::KomunikatWerdyktu(werdykt));
    // Only a Mniejszy verdict turns both factor fields to the warning colour.
    if (werdykt == design::WerdyktEksploatacji::Mniejszy) {
        w.LE_WspBezpEkspl->setColor(platform::colors::warning);
        w.LE_MinWspBezpWybEkspl->setColor(platform::colors::warning);
    }
}

// Empties every result field and restores the colours that a passing run leaves.
void OperationalTab::clearResults()
{
    auto& w = forms_.wybEkspl;
    for (platform::Edit* result :
         {w.LE_CiezarGruntu, w.LE_ObcWodaGrunt, w.LE_ObcPojazdy, w.LE_ObcPodcisn, w.LE_SumaObc,
          w.LE_WspKoncentr, w.LE_UgiecieEkspl, w.LE_WspUgiecEkspl, w.LE_CisnWybEkspl, w.LE_WspBezpEkspl})
        result->clear();
    w.LE_WspBezpEkspl->setColor(platform::colors::menu);
    w.LE_MinWspBezpWybEkspl->setColor(platform::colors::window);
}
