#include "design/wyboczenieinstalacyjne.h"

#include "design/calculationerror.h"
#include "design/parametry.h"
#include "design/tekstnaliczbe.h"
#include "platform/errors.h"
#include "platform/numbers.h"

namespace design {

namespace {

using platform::checkedDivide;
using platform::checkedFinite;

// Water weighs 9.80665 kN/m3 in this check (the pull-force weights use 9.81);
// 0.45 is the Poisson ratio of PE.
constexpr double CiezarWody = 9.80665;
constexpr double PoissonPE = 0.45;

// The factor of the pull on the collapse resistance; 0 from a ratio of 1.27 on.
double WspolczynnikRozciagania(double r)
{
    if (r < 1.27) {
        const double s = r + 1.09;
        return platform::checkedPow(5.57 - s * s, 0.5) - 1.09;
    }
    return 0;
}

} // namespace

// The calculation itself; the public function runs it within the range of numbers.
static WynikWyboczeniaInstalacyjnego ObliczWybInstBezposrednio(const DaneWyboczeniaInstalacyjnego& d)
{
    WynikWyboczeniaInstalacyjnego w;
    const double hs = d.Hmax;
    w.SDR = SDRKlasy(d.IndeksKlasy, d.SDR);
    w.CisnPluczki = checkedFinite(hs * d.CiezarPluczki);
    w.CisnWody = checkedFinite(d.hw * CiezarWody);
    w.P = checkedFinite(d.CisnHydroKinet + (w.CisnPluczki > w.CisnWody ? w.CisnPluczki : w.CisnWody));
    if (d.Balastowanie == 1)
        w.P = checkedFinite(w.P - hs * (d.CieczBalast == 0 ? CiezarWody : d.CiezarPluczki));

    if (d.ModulE == 0)
        throw CalculationError(QStringLiteral("Moduł sprężystości E 12h PE musi być większy od zera. "
                                              "Popraw go w parametrach obliczeniowych."));
    const double s1 = w.SDR - 1;
    w.K = checkedDivide(checkedDivide(d.ModulE, 12 * (s1 * s1 * s1)), 1 - PoissonPE * PoissonPE);
    w.UgiecieInst = checkedDivide(w.P * 1.25, w.K * 1000);
    w.WspUgieciaInst = 1 - w.UgiecieInst / 100 * 3;

    if (d.DopSilaInst == 0)
        throw CalculationError(
            QStringLiteral("Dopuszczalna siła instalacyjna wynosi zero, więc wpływu rozciągania "
                           "na wyboczenie rury nie da się obliczyć. Zwiększ promienie łuków "
                           "trajektorii albo wybierz inną klasę rury."));
    w.r = checkedDivide(d.SilaInst * 0.75, d.DopSilaInst * 2);
    w.WspRozciagania = WspolczynnikRozciagania(w.r);

    w.Pcr = checkedFinite(w.K * 24 * w.WspRozciagania * w.WspUgieciaInst * 1000);
    if (w.Pcr < 0)
        w.Pcr = 0;

    if (w.P == 0)
        throw CalculationError(
            QStringLiteral("Ciśnienie różnicowe działające na rurę wynosi zero, więc "
                           "współczynnika bezpieczeństwa na wyboczenie nie da się obliczyć. "
                           "Sprawdź ciśnienie hydrokinetyczne, ciężar płuczki, poziom wody "
                           "gruntowej i balastowanie."));
    w.WspBezpObliczony = checkedDivide(w.Pcr, w.P);
    // The verdict compares the factor as the user reads it, so a factor that
    // shows equal to the minimum passes.
    w.WspBezpWybInst = TekstNaLiczbe(platform::formatNumber(w.WspBezpObliczony, QStringLiteral("0.00")));
    w.Ostrzezenie = w.WspBezpWybInst < d.MinWspBezpWybInst;
    return w;
}

WynikWyboczeniaInstalacyjnego ObliczWybInst(const DaneWyboczeniaInstalacyjnego& d)
{
    return WZakresieObliczen(
        NazwaWyboczeniaInstalacyjnego,
        QStringLiteral(
            "Sprawdź ciężar płuczki, ciśnienie hydrokinetyczne, poziom wody i moduł sprężystości."),
        [&] { return ObliczWybInstBezposrednio(d); });
}

} // namespace design
