/*
 * Computes the installation force and then the buckling check for the trajectory tab. Each reads
 * its fields through a FieldReader named after its calculation, fills a design input struct and
 * calls the design routine; only then does it store results in the design state and write the
 * result fields, so a read or calculation that raises leaves that check's stored state unchanged.
 * The buckling check reads the SDR, modulus and forces the force calculation stored, so it must
 * follow it, as runForTrajectory does.
 */
#include "app/installationchecks.h"

#include "app/fieldreader.h"
#include "app/forms.h"
#include "design/calculationerror.h"
#include "design/design.h"
#include "design/silainstalacyjna.h"
#include "design/wyboczenieinstalacyjne.h"
#include "platform/numbers.h"
#include "platform/widgets/colors.h"

namespace {
const QString kTwoDecimals = QStringLiteral("0.00");
} // namespace

InstallationChecks::InstallationChecks(Forms& forms, design::Design& design) : forms_(forms), design_(design)
{
}

void InstallationChecks::ObliczSileInst()
{
    const auto& f = forms_.daneWyj;
    auto& t = forms_.trajektoria;
    auto& inst = design_.instalacja;
    auto& traj = design_.trajektoria;

    // A path without usable arcs leaves nothing to compute a force for.
    if (!traj.Obliczalna)
        throw design::CalculationError(traj.Blad);

    const FieldReader liczba(design::NazwaSilyInstalacyjnej);
    design::DaneSilyInstalacyjnej dane;
    // Any state of the PRCI button other than checked selects ASTM.
    dane.Metoda = f.RB_PRCI->isChecked() ? design::MetodaSily::PRCI : design::MetodaSily::ASTM;
    dane.IndeksKlasy = f.CombBox_Klasa->currentIndex();
    dane.SDR = inst.SDR;
    dane.ModulE12h = liczba(f.LE_ModulE12h);
    // A disabled jacket field counts as 0 and is not read, so its text can be anything.
    dane.GrubPlaszcza = f.Edit_GrubPlaszcza->isEnabled() ? liczba(f.Edit_GrubPlaszcza) : 0;
    dane.Srednica = liczba(f.CombBox_Srednica, PoradaSrednicy);
    dane.WytrzNaRozc = liczba(f.Edit_WytrzNaRozc);
    dane.WspBezpRozc = liczba(f.Edit_WspBezpRozc);
    dane.WspolCzasu = liczba(f.Edit_WspolCzasu, QStringLiteral("Wybierz czas rozciągania z listy."));
    dane.WspolTemp = liczba(f.Edit_WspolTemp, QStringLiteral("Wybierz temperaturę rury z listy."));
    dane.GestoscPE = liczba(f.LE_GestoscPE100);
    dane.CiezarPluczki = liczba(f.LE_Ciezar_ObjPluczki);
    dane.Balastowanie = f.CombBox_Balastowanie->currentIndex();
    dane.CieczBalast = f.CombBoxCieczBalast->currentIndex();
    // Only the chosen method's fields are read; a non-number in a field of the other method raises
    // nothing.
    if (dane.Metoda == design::MetodaSily::ASTM) {
        dane.WspTarciaTerenu = liczba(f.LE_WspTarciaTerenu);
        dane.WspTarcia = liczba(f.LE_WspTarcia);
        dane.DodatkowaDlug = liczba(f.LE_DodatkowaDlug);
        dane.SilaTarciaCH =
            liczba(f.TarcieodCH,
                   QStringLiteral("Sprawdź średnicę otworu wiertniczego i ciśnienie hydrokinetyczne."));
    } else {
        dane.WspTarcia = liczba(f.LE_WspTarcia);
        dane.OporPluczki = liczba(f.LE_OporPluczki);
    }
    // The path's geometry comes from the trajectory state, not from the tab's fields.
    dane.L1 = traj.L1;
    dane.L2 = traj.L2;
    dane.L3 = traj.L3;
    dane.L4 = traj.L4;
    dane.L5 = traj.L5;
    dane.HC = traj.HC;
    dane.HD = traj.HD;
    dane.Rwe = traj.Rwe;
    dane.Rwy = traj.Rwy;
    dane.Alfa = traj.Alfa;
    dane.Beta = traj.Beta;

    const design::WynikSilyInstalacyjnej wynik = design::ObliczSileInst(dane);

    inst.SDR = wynik.SDR;
    inst.ModulE = wynik.ModulE;
    inst.Dz = wynik.Dz;
    inst.NaprGiecia = wynik.NaprGiecia;
    inst.DopSilaInst = wynik.DopSilaInst;
    inst.SilaInst = wynik.SilaInst;
    // The four ASTM section forces exist only for that method; with PRCI the stored TA to TD and
    // SilaTarciaCH keep their earlier values.
    if (wynik.ASTM) {
        inst.TA = wynik.ASTM->TA;
        inst.TB = wynik.ASTM->TB;
        inst.TC = wynik.ASTM->TC;
        inst.TD = wynik.ASTM->TD;
        inst.SilaTarciaCH = dane.SilaTarciaCH;
    }
    // The path's L1 is replaced by the force calculation's L1, which later reads of traj.L1 then
    // see.
    traj.L1 = wynik.L1;

    t.LE_DopSilaCiagn->setText(platform::formatNumber(wynik.DopSilaInst, kTwoDecimals));
    t.LE_SilaCiagn->setText(platform::formatNumber(wynik.SilaInst, kTwoDecimals));
    const QStringList komunikaty = wynik.Komunikaty();
    // Of several messages only the last reaches the status line.
    if (!komunikaty.isEmpty())
        t.LE_Traj_Status->setText(komunikaty.last());
    if (wynik.SilaWiekszaOdDopuszczalnej) {
        t.LE_SilaCiagn->setColor(platform::colors::warning);
        t.LE_DopSilaCiagn->setColor(platform::colors::warning);
    }
}

void InstallationChecks::ObliczWybInst()
{
    const auto& f = forms_.daneWyj;
    auto& t = forms_.trajektoria;
    auto& inst = design_.instalacja;

    // Nor anything for the buckling check, whose loads follow from the force.
    if (!design_.trajektoria.Obliczalna)
        throw design::CalculationError(design_.trajektoria.Blad);

    const FieldReader liczba(design::NazwaWyboczeniaInstalacyjnego);
    design::DaneWyboczeniaInstalacyjnego dane;
    dane.Hmax = design_.trajektoria.Hmax;
    dane.hw = liczba(f.LE_WodaGruntInstalacja);
    dane.CiezarPluczki = liczba(f.LE_Ciezar_ObjPluczki);
    dane.CisnHydroKinet = liczba(f.LE_CisnHydroKinet);
    dane.MinWspBezpWybInst = liczba(t.LE_MinWspBWybInst);
    dane.IndeksKlasy = f.CombBox_Klasa->currentIndex();
    dane.SDR = inst.SDR;
    dane.Balastowanie = f.CombBox_Balastowanie->currentIndex();
    dane.CieczBalast = f.CombBoxCieczBalast->currentIndex();
    dane.ModulE = inst.ModulE;
    // These three come from the last successful force calculation, as ObliczSileInst stored them.
    dane.SilaInst = inst.SilaInst;
    dane.DopSilaInst = inst.DopSilaInst;

    const design::WynikWyboczeniaInstalacyjnego wynik = design::ObliczWybInst(dane);

    // The inputs are kept in the design state only after the check succeeded.
    inst.CiezarPluczki = dane.CiezarPluczki;
    inst.CisnHydroKinet = dane.CisnHydroKinet;
    inst.MinWspBezpWybInst = dane.MinWspBezpWybInst;
    inst.SDR = wynik.SDR;
    inst.CisnPluczki = wynik.CisnPluczki;
    inst.CisnWody = wynik.CisnWody;
    inst.UgiecieInst = wynik.UgiecieInst;
    inst.WspUgieciaInst = wynik.WspUgieciaInst;
    inst.WspRozciagania = wynik.WspRozciagania;
    inst.WspBezpWybInst = wynik.WspBezpWybInst;

    // P, Pcr and the computed factor are shown with two decimals; the warning colours are set only
    // when the result flags a warning.
    t.LE_MaxCisnInstal->setText(platform::formatNumber(wynik.P, kTwoDecimals));
    t.LE_KrytCisnWybInstal->setText(platform::formatNumber(wynik.Pcr, kTwoDecimals));
    t.LE_WspBezpInst->setText(platform::formatNumber(wynik.WspBezpObliczony, kTwoDecimals));
    if (wynik.Ostrzezenie) {
        t.LE_Traj_Status->setText(design::KomunikatWyboczenieInstalacyjne);
        t.LE_WspBezpInst->setColor(platform::colors::warning);
        t.LE_MinWspBWybInst->setColor(platform::colors::warning);
    }
}

std::optional<design::BrakLiczby> InstallationChecks::runForTrajectory()
{
    auto& t = forms_.trajektoria;
    const auto report = [&t](const design::CalculationError& error) -> std::optional<design::BrakLiczby> {
        t.LE_Traj_Status->setText(error.message());
        // Only an unreadable field is returned, copied as a BrakLiczby; other calculation errors
        // end on the status line alone.
        if (const auto* unreadable = dynamic_cast<const design::BrakLiczby*>(&error))
            return *unreadable;
        return std::nullopt;
    };
    // A failing force empties the buckling fields too and the buckling check is not run; a failing
    // buckling check keeps the force results just written.
    try {
        ObliczSileInst();
    } catch (const design::CalculationError& error) {
        clearResults();
        return report(error);
    }
    try {
        ObliczWybInst();
    } catch (const design::CalculationError& error) {
        clearBucklingResults();
        return report(error);
    }
    return std::nullopt;
}

void InstallationChecks::clearResults()
{
    clearForceResults();
    clearBucklingResults();
}

void InstallationChecks::clearForceResults()
{
    forms_.trajektoria.LE_DopSilaCiagn->clear();
    forms_.trajektoria.LE_SilaCiagn->clear();
}

void InstallationChecks::clearBucklingResults()
{
    auto& t = forms_.trajektoria;
    for (platform::Edit* result : {t.LE_MaxCisnInstal, t.LE_KrytCisnWybInstal, t.LE_WspBezpInst})
        result->clear();
}
