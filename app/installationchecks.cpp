#include "app/installationchecks.h"

#include "app/forms.h"
#include "design/calculationerror.h"
#include "design/design.h"
#include "design/silainstalacyjna.h"
#include "design/tekstnaliczbe.h"
#include "design/wyboczenieinstalacyjne.h"
#include "platform/numbers.h"
#include "platform/widgets/colors.h"

using design::TekstNaLiczbe;

namespace {
const QString kTwoDecimals = QStringLiteral("0.00");
}

InstallationChecks::InstallationChecks(Forms& forms, design::Design& design) : forms_(forms), design_(design)
{
}

void InstallationChecks::ObliczSileInst()
{
    const auto& f = forms_.daneWyj;
    auto& t = forms_.trajektoria;
    auto& inst = design_.instalacja;
    auto& traj = design_.trajektoria;

    design::DaneSilyInstalacyjnej dane;
    dane.Metoda = f.RB_PRCI->isChecked() ? design::MetodaSily::PRCI : design::MetodaSily::ASTM;
    dane.IndeksKlasy = f.CombBox_Klasa->currentIndex();
    dane.SDR = inst.SDR;
    dane.ModulE12h = TekstNaLiczbe(f.LE_ModulE12h->text());
    dane.GrubPlaszcza = f.Edit_GrubPlaszcza->isEnabled() ? TekstNaLiczbe(f.Edit_GrubPlaszcza->text()) : 0;
    dane.Srednica = TekstNaLiczbe(f.CombBox_Srednica->text());
    dane.WytrzNaRozc = TekstNaLiczbe(f.Edit_WytrzNaRozc->text());
    dane.WspBezpRozc = TekstNaLiczbe(f.Edit_WspBezpRozc->text());
    dane.WspolCzasu = TekstNaLiczbe(f.Edit_WspolCzasu->text());
    dane.WspolTemp = TekstNaLiczbe(f.Edit_WspolTemp->text());
    dane.GestoscPE = TekstNaLiczbe(f.LE_GestoscPE100->text());
    dane.CiezarPluczki = TekstNaLiczbe(f.LE_Ciezar_ObjPluczki->text());
    dane.Balastowanie = f.CombBox_Balastowanie->currentIndex();
    dane.CieczBalast = f.CombBoxCieczBalast->currentIndex();
    if (dane.Metoda == design::MetodaSily::ASTM) {
        dane.WspTarciaTerenu = TekstNaLiczbe(f.LE_WspTarciaTerenu->text());
        dane.WspTarcia = TekstNaLiczbe(f.LE_WspTarcia->text());
        dane.DodatkowaDlug = TekstNaLiczbe(f.LE_DodatkowaDlug->text());
        dane.SilaTarciaCH = TekstNaLiczbe(f.TarcieodCH->text());
    } else {
        dane.WspTarcia = TekstNaLiczbe(f.LE_WspTarcia->text());
        dane.OporPluczki = TekstNaLiczbe(f.LE_OporPluczki->text());
    }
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
    if (wynik.ASTM) {
        inst.TA = wynik.ASTM->TA;
        inst.TB = wynik.ASTM->TB;
        inst.TC = wynik.ASTM->TC;
        inst.TD = wynik.ASTM->TD;
        inst.SilaTarciaCH = dane.SilaTarciaCH;
    }
    traj.L1 = wynik.L1;

    t.LE_DopSilaCiagn->setText(platform::formatNumber(wynik.DopSilaInst, kTwoDecimals));
    t.LE_SilaCiagn->setText(platform::formatNumber(wynik.SilaInst, kTwoDecimals));
    const QStringList komunikaty = wynik.Komunikaty();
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

    design::DaneWyboczeniaInstalacyjnego dane;
    dane.Hmax = design_.trajektoria.Hmax;
    dane.hw = TekstNaLiczbe(f.LE_WodaGruntInstalacja->text());
    dane.CiezarPluczki = TekstNaLiczbe(f.LE_Ciezar_ObjPluczki->text());
    dane.CisnHydroKinet = TekstNaLiczbe(f.LE_CisnHydroKinet->text());
    dane.MinWspBezpWybInst = TekstNaLiczbe(t.LE_MinWspBWybInst->text());
    dane.IndeksKlasy = f.CombBox_Klasa->currentIndex();
    dane.SDR = inst.SDR;
    dane.Balastowanie = f.CombBox_Balastowanie->currentIndex();
    dane.CieczBalast = f.CombBoxCieczBalast->currentIndex();
    dane.ModulE = inst.ModulE;
    dane.SilaInst = inst.SilaInst;
    dane.DopSilaInst = inst.DopSilaInst;

    const design::WynikWyboczeniaInstalacyjnego wynik = design::ObliczWybInst(dane);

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

    t.LE_MaxCisnInstal->setText(platform::formatNumber(wynik.P, kTwoDecimals));
    t.LE_KrytCisnWybInstal->setText(platform::formatNumber(wynik.Pcr, kTwoDecimals));
    t.LE_WspBezpInst->setText(platform::formatNumber(wynik.WspBezpObliczony, kTwoDecimals));
    if (wynik.Ostrzezenie) {
        t.LE_Traj_Status->setText(design::KomunikatWyboczenieInstalacyjne);
        t.LE_WspBezpInst->setColor(platform::colors::warning);
        t.LE_MinWspBWybInst->setColor(platform::colors::warning);
    }
}

void InstallationChecks::runForTrajectory()
{
    auto& t = forms_.trajektoria;
    try {
        ObliczSileInst();
    } catch (const design::CalculationError& error) {
        clearForceResults();
        clearBucklingResults();
        t.LE_Traj_Status->setText(error.message());
        return;
    }
    try {
        ObliczWybInst();
    } catch (const design::CalculationError& error) {
        clearBucklingResults();
        t.LE_Traj_Status->setText(error.message());
    }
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
