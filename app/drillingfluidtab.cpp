/*
 * Handles the drilling-fluid tab's events: entering a soil layer's height and soil, computing one
 * calculation point into the grid, and adding or removing point rows. Layer entry runs
 * design::WprowadzWarstwe on a copy of design_.pluczka and shows the outcome through showLayer.
 * The calculation checks the layer state and fields, reads shared inputs through inputs_, computes
 * in obliczPunkt and writes cells only when no step raised. design_.LiczbaWierszy counts the
 * grid's rows with the title row; the row buttons and the point list both follow it.
 */
#include "app/drillingfluidtab.h"

#include "app/fieldreader.h"
#include "app/forms.h"
#include "design/design.h"
#include "design/krytcisnpluczki.h"
#include "design/tekstnaliczbe.h"
#include "design/warstwypluczki.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/events.h"
#include "platform/numbers.h"
#include "project/projectdata.h"

#include <vector>

using design::TekstNaLiczbe;
using platform::formatNumber;

namespace {

// Number patterns for formatNumber: no, one and two decimals.
const QString kNoDecimals = QStringLiteral("0");
const QString kOneDecimal = QStringLiteral("0.0");
const QString kTwoDecimals = QStringLiteral("0.00");

// The grid holds up to 20 points under its title row; from the 9th point on
// it scrolls and widens by its scroll bar.
constexpr int kMaxRows = 21;
// Counted in grid rows with the title row: 9 rows hold eight points, so adding the ninth point (10
// rows) widens the grid and removing back to 9 rows narrows it.
constexpr int kRowsWithoutScrollBar = 9;
// The sum of the fourteen column widths set in setupCalculationPointGrid; the wide grid adds 18
// pixels.
constexpr int kNarrowGrid = 547;
constexpr int kWideGrid = 565;

// One soil parameter of a layer's field, in the field's pattern.
struct SoilField {
    platform::LabeledEdit* field;
    // The ParametryGruntu member that fills the field when a table soil is shown.
    double design::ParametryGruntu::*value;
    QString pattern;
};

// A layer's group box, the start of its caption and its soil fields.
struct LayerControls {
    platform::GroupBox* box;
    QString caption;
    platform::LabeledEdit* name;
    std::vector<SoilField> numbers;
};

LayerControls layerControls(Ui::TabSzczelin& s, int warstwa)
{
    using P = design::ParametryGruntu;
    // Layer 1 has all five soil fields, the upper layers only their unit weight; any index other
    // than design::Warstwa1, 1 or 2 gets layer 2.3's controls.
    switch (warstwa) {
    case design::Warstwa1:
        return {s.GB_OdcCA_W1,
                QStringLiteral("WARSTWA 1  H1 = "),
                s.LE_NazwaG_W1,
                {{s.LE_CiezObj_W1, &P::CiezarObj, kOneDecimal},
                 {s.LE_KatTarcia_W1, &P::KatTarcia, kOneDecimal},
                 {s.LE_Kohezja_W1, &P::Kohezja, kOneDecimal},
                 {s.LE_ModulE_W1, &P::ModulOdksztalcenia, kOneDecimal},
                 {s.LE_Poisson_W1, &P::Poisson, kTwoDecimals}}};
    case 1:
        return {s.GB_OdcCA_W2,
                QStringLiteral("WARSTWA 2.1  H2.1 = "),
                s.LE_NazwaG_W2,
                {{s.LE_CiezObj_W2, &P::CiezarObj, kOneDecimal}}};
    case 2:
        return {s.GB_OdcCA_W3,
                QStringLiteral("WARSTWA 2.2  H2.2 = "),
                s.LE_NazwaG_W3,
                {{s.LE_CiezObj_W3, &P::CiezarObj, kOneDecimal}}};
    default:
        return {s.GB_OdcCA_W4,
                QStringLiteral("WARSTWA 2.3  H2.3 = "),
                s.LE_NazwaG_W4,
                {{s.LE_CiezObj_W4, &P::CiezarObj, kOneDecimal}}};
    }
}

} // namespace

DrillingFluidTab::DrillingFluidTab(Forms& forms, design::Design& design, platform::Dialogs& dialogs,
                                   QObject* parent)
    : QObject(parent), forms_(forms), design_(design), dialogs_(dialogs), inputs_(forms, design)
{
    // Their texts go into the grid's cells as typed, and a cell is no longer.
    for (platform::LabeledEdit* field : {forms_.szczelin.LE_OdlOdWejscia, forms_.szczelin.LE_HwodyGrunt})
        field->setMaxLength(project::kLongestCellText);
    bindEvents();
}

void DrillingFluidTab::bindEvents()
{
    auto& s = forms_.szczelin;
    platform::bindClick(s.But_WprowadzG, this, [this] { But_WprowadzGClick(); });
    platform::bind(s.CB_WarstGruntu, &platform::ComboBox::changed, this,
                   &DrillingFluidTab::CB_WarstGruntuChange);
    platform::bind(s.CB_RodzajGruntuTyp, &platform::ComboBox::changed, this,
                   &DrillingFluidTab::CB_RodzajGruntuTypChange);
    platform::bindClick(s.But_Szczel_Oblicz, this, [this] { But_Szczel_ObliczClick(); });
    platform::bindClick(s.But_DodajPobl, this, [this] { But_DodajPoblClick(); });
    platform::bindClick(s.But_UsunPobl, this, [this] { But_UsunPoblClick(); });
}

void DrillingFluidTab::But_WprowadzGClick()
{
    auto& s = forms_.szczelin;
    // An empty height is refused before anything is read or stored.
    if (s.LE_Hwarstwy->text().isEmpty()) {
        dialogs_.message(QStringLiteral("Podaj wysokość warstwy gruntu!"));
        return;
    }
    auto& warstwy = design_.pluczka;
    design::DaneWarstwyPluczki dane;
    dane.Warstwa = s.CB_WarstGruntu->currentIndex();
    dane.Grunt = s.CB_RodzajGruntuTyp->currentIndex();
    // Read errors name the tab's caption as what read the field.
    const QString obliczenie = nazwaZakladki(*s.LE_Hwarstwy);
    if (dane.Warstwa == design::Warstwa1) {
        // For layer 1 the borehole diameter in millimetres is read before the height and stored in
        // metres; a non-number there raises out of this handler.
        design_.instalacja.Do = FieldReader(obliczenie)(forms_.daneWyj.LE_SredOtworuWiert) / 1000;
        dane.Do = design_.instalacja.Do;
    } else {
        // Kept before the height is read: a refusal puts it back.
        warstwy.PoprzedniaWys = design::WysokoscWarstwy(warstwy, dane.Warstwa);
    }
    // The height is read with the locale's separator only.
    dane.h = FieldReader(obliczenie, FieldReader::Conversion::Strict)(s.LE_Hwarstwy);
    // The editor works on a copy of the current layers; its returned layers replace the design's
    // even when it refuses.
    dane.Warstwy = warstwy;

    const design::WynikWarstwyPluczki wynik = design::WprowadzWarstwe(dane);
    warstwy = wynik.Warstwy;
    if (wynik.Odmowa.isEmpty()) {
        showLayer(dane.Warstwa, dane.Grunt);
        return;
    }
    dialogs_.message(wynik.Odmowa);
    // For an upper layer the height field gets back PoprzedniaWys of the returned layers, and the
    // focus; for layer 1 the typed height stays.
    if (dane.Warstwa != design::Warstwa1) {
        s.LE_Hwarstwy->setText(formatNumber(warstwy.PoprzedniaWys, kOneDecimal));
        s.LE_Hwarstwy->setFocus(Qt::OtherFocusReason);
    }
}

void DrillingFluidTab::showLayer(int warstwa, int grunt)
{
    const LayerControls layer = layerControls(forms_.szczelin, warstwa);
    // The caption ends in the layer's stored height with one decimal and " m".
    layer.box->setTitle(layer.caption +
                        formatNumber(design::WysokoscWarstwy(design_.pluczka, warstwa), kOneDecimal) +
                        QStringLiteral(" m"));
    // The user's own soil: its parameters are typed into the opened fields.
    const bool wlasny = grunt == design::GruntInne;
    if (wlasny) {
        layer.name->setText(QStringLiteral("Wprowadź dane gruntu"));
        for (const SoilField& number : layer.numbers)
            number.field->clear();
        layer.name->setFocus(Qt::OtherFocusReason);
    } else {
        // A table soil fills the name and the fields from row grunt of TabelaGruntow; at throws
        // std::out_of_range for an index outside it.
        const design::ParametryGruntu& row = design::TabelaGruntow().at(grunt);
        layer.name->setText(design_.NazwyG.at(grunt));
        for (const SoilField& number : layer.numbers)
            number.field->setText(formatNumber(row.*number.value, number.pattern));
    }
    // Table soils lock the fields, the user's own soil opens them.
    layer.name->setReadOnly(!wlasny);
    for (const SoilField& number : layer.numbers)
        number.field->setReadOnly(!wlasny);
}

void DrillingFluidTab::CB_WarstGruntuChange()
{
    auto& s = forms_.szczelin;
    // Switching layers shows that layer's stored height in the height field.
    s.LE_Hwarstwy->setText(formatNumber(
        design::WysokoscWarstwy(design_.pluczka, s.CB_WarstGruntu->currentIndex()), kOneDecimal));
}

void DrillingFluidTab::CB_RodzajGruntuTypChange()
{
    // A soil choice takes effect only with "Wprowadź", for the layer chosen
    // then; choosing alone changes neither the fields nor the divisor.
}

void DrillingFluidTab::But_Szczel_ObliczClick()
{
    auto& s = forms_.szczelin;
    // A layer-1 height of 0 is taken as no layers entered.
    if (design_.pluczka.H1 == 0) {
        dialogs_.message(QStringLiteral("Wprowadź poprawne dane warstw gruntu!"));
        return;
    }
    if (s.LE_OdlOdWejscia->text().isEmpty()) {
        dialogs_.message(QStringLiteral("Wprowadź odległość punktu obliczeniowego od punktu wejścia!"));
        return;
    }
    if (s.LE_HwodyGrunt->text().isEmpty()) {
        dialogs_.message(QStringLiteral("Wprowadź zagłębienie wody gruntowej w punkcie obliczeniowym!"));
        return;
    }
    // Only platform::Error is caught; any other exception leaves this handler with the grid
    // unchanged.
    QStringList cells;
    try {
        // The borehole may have changed since layer 1 was entered (a new pipe
        // rewrites it): a layer 1 that no longer reaches above the crown is
        // refused as the layer editor refuses it, and nothing is written.
        const double Do = inputs_.borehole();
        if (const auto odmowa = design::OdmowaWarstwy1(design_.pluczka.H1, Do)) {
            dialogs_.message(*odmowa);
            return;
        }
        cells = obliczPunkt(Do);
    } catch (const platform::Error&) {
        // Whatever went wrong (a text that is no number, a friction angle or a
        // modulus of 0, an undefined power), the user's remedy is the same.
        dialogs_.message(QStringLiteral("Wprowadź poprawne dane!"));
        return;
    }
    // Row 0 holds the titles, so point index 0 (point 1) lands in row 1.
    const int row = s.CB_PunktObl->currentIndex() + 1;
    // Column c gets cells[c - 1]: the thirteen texts fill columns 1 to 13 and column 0's point
    // number is kept.
    for (int column = static_cast<int>(cells.size()); column >= 1; --column)
        s.Tab_S->setCell(column, row, cells[column - 1]);
}

QStringList DrillingFluidTab::obliczPunkt(double Do)
{
    auto& s = forms_.szczelin;
    const design::WarstwyPluczki& warstwy = design_.pluczka;
    // The borehole and the cover thicknesses are written to the design state before the
    // calculation, so they stay even if a later step raises.
    design_.instalacja.Do = Do;
    const double hw = TekstNaLiczbe(s.LE_HwodyGrunt->text());
    const double hc = inputs_.waterColumn();

    design::DaneKrytCisnPluczki dane;
    dane.Polozenie = design::PolozenieOtworuPluczki(warstwy, Do, hw);
    auto& przykrycie = design_.przykrycie;
    przykrycie.Hg1 = dane.Polozenie.Grubosci[0];
    przykrycie.Hg21 = dane.Polozenie.Grubosci[1];
    przykrycie.Hg22 = dane.Polozenie.Grubosci[2];
    przykrycie.Hg23 = dane.Polozenie.Grubosci[3];

    dane.Ciezary = inputs_.unitWeights();
    dane.Do = Do;
    dane.hc = hc;
    dane.DzielnikRpMax = warstwy.DzielnikRpMax;
    const CalcPointInputs::Layer1 warstwa1 = inputs_.layer1();
    dane.KatTarcia = warstwa1.KatTarcia;
    dane.Kohezja = warstwa1.Kohezja;
    dane.Poisson = warstwa1.Poisson;
    dane.ModulE = warstwa1.ModulE;
    const design::WynikKrytCisnPluczki w = design::ObliczKrytCisnPluczki(dane);

    // The order matches grid columns 1 to 13: distance and depth as typed, the total depth, the
    // diameter back in millimetres (0.25 m gives 250), the short soil name (GruntW1Nr counts from
    // 1, so soil 1 takes name 0), then unit weight, friction angle and modulus as the result
    // returns them, cohesion and Poisson ratio as read.
    return {
        s.LE_OdlOdWejscia->text(),
        formatNumber(dane.Polozenie.Htot, kOneDecimal),
        s.LE_HwodyGrunt->text(),
        formatNumber(Do * 1000, kNoDecimals),
        design_.NazwyGSkrot.at(warstwy.GruntW1Nr - 1),
        formatNumber(w.Obciazenie.CiezarW[0], kOneDecimal),
        formatNumber(w.KatTarciaStopnie, kOneDecimal),
        formatNumber(dane.Kohezja, kOneDecimal),
        formatNumber(w.ModulEMPa, kOneDecimal),
        formatNumber(dane.Poisson, kTwoDecimals),
        formatNumber(w.s0, kOneDecimal),
        formatNumber(w.Rpmax, kTwoDecimals),
        formatNumber(w.Wynik, kOneDecimal),
    };
}

void DrillingFluidTab::But_DodajPoblClick()
{
    auto& grid = *forms_.szczelin.Tab_S;
    int& wiersze = design_.LiczbaWierszy;
    // The count is raised first and put back when it would pass 21 rows, so at most 20 points
    // exist.
    ++wiersze;
    if (wiersze > kMaxRows) {
        dialogs_.message(QStringLiteral("Maksymalna ilość wierszy to 20!"));
        --wiersze;
        return;
    }
    grid.setRowCount(wiersze);
    if (wiersze > kRowsWithoutScrollBar)
        grid.resize(kWideGrid, grid.height());
    // The new last row gets its point number, one less than the row count: going from 3 to 4 rows
    // numbers the new row 3.
    grid.setCell(0, wiersze - 1, formatNumber(wiersze - 1, kNoDecimals));
    rebuildPointList();
}

void DrillingFluidTab::But_UsunPoblClick()
{
    auto& grid = *forms_.szczelin.Tab_S;
    int& wiersze = design_.LiczbaWierszy;
    // With only the title row and point 1 nothing is removed, yet the list is still rebuilt;
    // otherwise only the last row goes.
    if (wiersze > 2) { // point 1 stays
        --wiersze;
        grid.setRowCount(wiersze);
        if (wiersze <= kRowsWithoutScrollBar)
            grid.resize(kNarrowGrid, grid.height());
    }
    rebuildPointList();
}

// The point list follows the grid's rows, with the last point chosen.
void DrillingFluidTab::rebuildPointList()
{
    // A count of 4 rows gives items 1, 2 and 3 with item 3 chosen, so the next calculation writes
    // the newest row.
    auto& list = *forms_.szczelin.CB_PunktObl;
    list.clear();
    for (int punkt = 1; punkt < design_.LiczbaWierszy; ++punkt)
        list.addItem(formatNumber(punkt, kNoDecimals));
    list.setItemIndex(list.count() - 1);
}
