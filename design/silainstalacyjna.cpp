/*
 * Computes the allowable installation force of a PE pipe and the force needed to pull it in, from
 * inputs already converted to numbers. ObliczSileInst passes the whole calculation to
 * WZakresieObliczen along with a hint that names the inputs of the chosen method.
 * ObliczSileInstBezposrednio always runs ObliczRure first, which fills the pipe geometry, the
 * stresses and the weights into the result. Only then can ObliczASTM or the DanePRCI for
 * ObliczPRCI be built, because both read w.wp, w.wb, w.Dz and w.t from it. The chosen method's
 * total becomes SilaInst, which is compared with DopSilaInst to set the flags that Komunikaty
 * turns into texts.
 */
#include "design/silainstalacyjna.h"

#include "design/calculationerror.h"
#include "design/metodaprci.h"
#include "design/parametry.h"
#include "design/trajektoria.h"
#include "platform/errors.h"
#include "platform/numbers.h"

#include <algorithm>
#include <cmath>

namespace design {

namespace {

using platform::checkedDivide;
using platform::checkedFinite;
using platform::checkedPow;

// The published ASTM F1962 constants: 3.14 for pi, 2.718282 for e, 0.01745329
// for degrees to radians and 9.81 kN/m3 for water.
constexpr double Pi = 3.14;
constexpr double PodstawaWykladnicza = 2.718282;
constexpr double StopienNaRadian = 0.01745329;
constexpr double CiezarWody = 9.81;

[[noreturn]] void PromienNiedodatni(const DaneSilyInstalacyjnej& d, bool lukCB)
{
    // The message names the arc that was chosen as the tighter one and its radius, and is worded
    // for the PRCI or the ASTM method.
    throw CalculationError(
        KomunikatPromieniaNiedodatniego(lukCB, lukCB ? d.Rwe : d.Rwy, d.Metoda == MetodaSily::PRCI));
}

// Steps up to the allowable force and the weights: the part common to both
// methods.
void ObliczRure(const DaneSilyInstalacyjnej& d, WynikSilyInstalacyjnej& w)
{
    w.SDR = SDRKlasy(d.IndeksKlasy, d.SDR);
    w.ModulE = d.ModulE12h;
    // Millimetres become metres, so that areas come out in m2 and weights in kN/m; a 110 mm pipe
    // gives Dz 0.11 m and Rb 4.4 m.
    w.tj = d.GrubPlaszcza / 1000;
    w.Dz = d.Srednica / 1000;
    w.Rb = 40 * w.Dz;
    w.t = checkedDivide(w.Dz, w.SDR);

    // On equal radii the arc CB is taken; lukCB also decides which radius the error message
    // reports.
    const bool lukCB = d.Rwe <= d.Rwy;
    w.Rmin = lukCB ? d.Rwe : d.Rwy;
    w.PromienMniejszyOdGiecia = w.Rmin < w.Rb;
    // A radius of zero or below would make the bending stress E·Dz/(2R) infinite or negative, so
    // the calculation stops here.
    if (w.Rmin <= 0)
        PromienNiedodatni(d, lukCB);
    // For example, Dz 0.11 m, Rmin 50 m and E 800 MPa give 0.11/100·800 = 0.88 MPa.
    w.NaprGiecia = checkedFinite(w.Dz / (w.Rmin * 2) * w.ModulE);

    // Outer radius including the jacket, and the inner radius of the bore. With tj 0 the area A is
    // the pipe wall alone.
    const double zewn = w.Dz * 0.5 + w.tj;
    const double wewn = w.Dz * 0.5 - w.t;
    w.A = checkedFinite(Pi * (zewn * zewn) - Pi * (wewn * wewn));
    // The factor divides in the next step, so zero is rejected before it is used.
    if (d.WspBezpRozc == 0)
        throw CalculationError(
            QStringLiteral("Współczynnik bezpieczeństwa dla rozciągania nie może być równy zeru. "
                           "Wpisz jego wartość w parametrach obliczeniowych."));
    w.sigma_t = checkedFinite(1 / d.WspBezpRozc * d.WytrzNaRozc * d.WspolCzasu * d.WspolTemp);

    // Pi·Dz²·(1/SDR − 1/SDR²) equals Pi·t·(Dz − t), the wall section. The factor 1000 turns MPa·m2
    // into kN.
    w.DopSilaInst = checkedFinite((w.sigma_t - w.NaprGiecia) * 1000 * Pi * w.Dz * w.Dz *
                                  (checkedDivide(1, w.SDR) - checkedDivide(1, w.SDR * w.SDR)));
    // A negative allowance would read as a pipe that pushes itself in; the
    // smallest shown force makes any required force exceed it instead.
    if (w.DopSilaInst < 0)
        w.DopSilaInst = 0.01;

    w.wp = checkedFinite(d.GestoscPE * w.A);
    w.ww = checkedFinite(w.wp + Pi * (wewn * wewn) * CiezarWody);
    w.wm = checkedFinite(w.wp + Pi * (wewn * wewn) * d.CiezarPluczki);
    w.B = checkedFinite(d.CiezarPluczki * Pi * (zewn * zewn));
    double ciezar = w.wp;
    // With ballast, CieczBalast 0 fills the pipe with water and any other index fills it with
    // drilling fluid.
    if (d.Balastowanie != 0)
        ciezar = d.CieczBalast == 0 ? w.ww : w.wm;
    // The absolute value makes wb the net load on the bore wall whether the pipe floats or sinks:
    // for example, wp 0.05 with B 0.15 gives 0.10 kN/m.
    w.wb = std::fabs(ciezar - w.B);
}

SilyASTM ObliczASTM(const DaneSilyInstalacyjnej& d, const WynikSilyInstalacyjnej& w)
{
    const double va = d.WspTarciaTerenu;
    const double vb = d.WspTarcia;
    const double La = d.DodatkowaDlug;
    const double wp = w.wp;
    const double wb = w.wb;
    // Capstan factors: e to the power friction × angle in radians. ea and eb use the entry angle
    // Alfa, and ef uses the exit angle Beta.
    const double ea = checkedPow(PodstawaWykladnicza, va * StopienNaRadian * d.Alfa);
    const double eb = checkedPow(PodstawaWykladnicza, vb * StopienNaRadian * d.Alfa);
    const double ef = checkedPow(PodstawaWykladnicza, vb * StopienNaRadian * d.Beta);

    SilyASTM s;
    // Each tension builds on the one before it, adding the bore friction of wb over the next
    // segment. HC lifts the load and HD lowers it.
    s.TA = checkedFinite(ea * va * wp * (La + (d.L3 + d.L2 + d.L4)));
    s.TB = checkedFinite(eb * (s.TA + vb * wb * d.L2 + d.HC * wb - ea * va * wp * d.L2));
    s.TC = checkedFinite(s.TB + vb * wb * d.L3 - eb * ea * va * wp * d.L3);
    s.TD = checkedFinite(ef * (s.TC + vb * wb * d.L4 - d.HD * wb - eb * ea * va * wp * d.L4));
    return s;
}

} // namespace

QStringList WynikSilyInstalacyjnej::Komunikaty() const
{
    QStringList teksty;
    if (PromienMniejszyOdGiecia)
        teksty << KomunikatPromienGiecia;
    if (SilaWiekszaOdDopuszczalnej)
        teksty << KomunikatSilaInstalacyjna;
    return teksty;
}

// The calculation itself; the public function runs it within the range of numbers.
static WynikSilyInstalacyjnej ObliczSileInstBezposrednio(const DaneSilyInstalacyjnej& d)
{
    WynikSilyInstalacyjnej w;
    ObliczRure(d, w);
    w.L1 = d.L1;

    if (d.Metoda == MetodaSily::ASTM) {
        const SilyASTM s = ObliczASTM(d, w);
        w.ASTM = s;
        // The required force is the friction force from CH plus the largest of the four point
        // tensions.
        w.SilaInst = checkedFinite(d.SilaTarciaCH + std::max({s.TA, s.TB, s.TC, s.TD}));
    } else {
        // A straight BA of length 0 would leave the first segment without a
        // pull force to start the arc iteration from.
        if (w.L1 == 0)
            w.L1 = 0.001;
        const DanePRCI prci{.Dz = w.Dz,
                            .t = w.t,
                            .ModulE = w.ModulE,
                            .wb = w.wb,
                            .WspTarcia = d.WspTarcia,
                            .OporPluczki = d.OporPluczki,
                            .L1 = w.L1,
                            .L3 = d.L3,
                            .L5 = d.L5,
                            .Rwe = d.Rwe,
                            .Rwy = d.Rwy,
                            .Alfa = d.Alfa,
                            .Beta = d.Beta};
        w.PRCI = ObliczPRCI(prci);
        // The PRCI total is the tension after arc ED plus the increment of straight FE.
        w.SilaInst = checkedFinite(w.PRCI->dT5 + w.PRCI->T4);
    }

    if (w.SilaInst < 0)
        w.SilaInst = 0;
    // The comparison is strict, so a force equal to the allowance raises no warning.
    w.SilaWiekszaOdDopuszczalnej = w.SilaInst > w.DopSilaInst;
    return w;
}

WynikSilyInstalacyjnej ObliczSileInst(const DaneSilyInstalacyjnej& d)
{
    // Only the inputs the chosen method reads are worth checking.
    const QString porada =
        d.Metoda == MetodaSily::PRCI
            ? QStringLiteral("Sprawdź współczynnik tarcia otworu wiertniczego, jednostkowy opór płuczki, "
                             "długości i kąty trajektorii oraz parametry rury.")
            : QStringLiteral("Sprawdź współczynniki tarcia otworu wiertniczego i na powierzchni terenu, "
                             "dodatkową długość rury, długości i kąty trajektorii oraz parametry rury.");
    return WZakresieObliczen(NazwaSilyInstalacyjnej, porada, [&] { return ObliczSileInstBezposrednio(d); });
}

} // namespace design
