#include "design/metodaprci.h"

#include "design/calculationerror.h"
#include "platform/errors.h"

#include <cmath>

namespace design {

namespace {

using platform::checkedDivide;
using platform::checkedFinite;
using platform::checkedPow;

// The PRCI method's own constants: 3.14 for pi and a longer degree factor
// than the ASTM F1962 path uses.
constexpr double Pi = 3.14;
constexpr double k = 0.0174532925;

// The iteration stops once the mean tension changes by less than this, per cent.
constexpr double DokladnoscIteracji = 0.1;

// One arc as the iteration sees it.
struct Luk {
    QString nazwa;    // "CB" or "ED", for the messages
    QString opisKata; // the angle the user may change, for the messages
    double kat = 0;
    double R = 0;
    double Tpocz = 0;       // tension where the pipe enters the arc
    double znakCiezaru = 0; // -1 where the pipe goes down the arc and its weight helps, +1 where it goes up
};

struct WynikLuku {
    double Tkon = 0; // tension where the pipe leaves the arc
    std::vector<double> zmiany;
};

[[noreturn]] void SilaNiedodatnia(const Luk& luk)
{
    throw CalculationError(
        QStringLiteral(
            "Obliczenie siły instalacyjnej metodą PRCI jest niemożliwe: siła ciągnięcia rury na "
            "odcinku %1 nie jest dodatnia (ciężar rury przeważa nad oporami ruchu). Zwiększ "
            "współczynnik tarcia otworu wiertniczego lub jednostkowy opór płuczki albo zmniejsz %2.")
            .arg(luk.nazwa, luk.opisKata));
}

// The tension through one arc: its contact force N follows from the mean
// tension Tp, the tension at the far end from N, and Tp from both ends,
// until Tp settles.
WynikLuku IterujLuk(const DanePRCI& d, const Luk& luk)
{
    const double mu = d.WspTarcia;
    const double Cd = d.OporPluczki;
    const double Larc = luk.R * k * luk.kat;
    const double polKata = luk.kat * 0.5 * k;
    const double h = (1 - std::cos(polKata)) * luk.R;
    const double scianka = d.Dz - d.t;
    const double I = Pi * (scianka * scianka * scianka) * d.t * 0.125;

    WynikLuku wynik;
    double Tp = luk.Tpocz;
    while (static_cast<int>(wynik.zmiany.size()) < MaksIteracjiLuku) {
        if (!(Tp > 0))
            SilaNiedodatnia(luk);
        const double j = checkedPow(checkedDivide(d.ModulE * 1000 * I, Tp), 0.5);
        const double U = checkedDivide(Larc, j);
        const double X = Larc * 3 / 12 - std::tanh(U * 0.5) * (j * 0.5);
        const double Y = 18 * ((Larc / 12) * (Larc / 12)) - j * j * (1 - 1 / std::cosh(U * 0.5));
        if (X == 0)
            throw CalculationError(
                QStringLiteral("Obliczenie siły instalacyjnej metodą PRCI jest niemożliwe: nacisku rury na "
                               "ścianę otworu na odcinku %1 nie da się wyznaczyć. Zmień promień tego odcinka "
                               "albo %2.")
                    .arg(luk.nazwa, luk.opisKata));
        const double N = checkedDivide(h * Tp - std::cos(polKata) * d.wb * Y, X);
        const double dT = checkedFinite(2 * std::fabs(mu * N) + Cd * d.Dz * Pi * Larc +
                                        luk.znakCiezaru * (std::sin(polKata) * Larc * d.wb));
        wynik.Tkon = checkedFinite(luk.Tpocz + dT);
        const double Tavg = (wynik.Tkon + luk.Tpocz) * 0.5;
        const double zmiana = std::fabs(checkedDivide(Tavg - Tp, Tp) * 100);
        wynik.zmiany.push_back(zmiana);
        Tp = Tavg;
        if (zmiana < DokladnoscIteracji)
            return wynik;
    }
    throw CalculationError(
        QStringLiteral("Obliczenia siły instalacyjnej metodą PRCI nie są zbieżne na odcinku %1 "
                       "(brak zbieżności po %2 iteracjach). Zmień promień tego odcinka lub "
                       "parametry rury.")
            .arg(luk.nazwa)
            .arg(MaksIteracjiLuku));
}

} // namespace

SilyPRCI ObliczPRCI(const DanePRCI& d)
{
    if (!(d.ModulE > 0))
        throw CalculationError(QStringLiteral("Moduł sprężystości E 12h PE musi być większy od zera. "
                                              "Popraw go w parametrach obliczeniowych."));
    const double mu = d.WspTarcia;
    const double Cd = d.OporPluczki;
    const double wb = d.wb;
    SilyPRCI s;

    const double a = d.Alfa * k;
    double Lp = checkedDivide(d.L1, std::cos(a));
    s.T1 = checkedFinite(Cd * d.Dz * Pi * Lp + std::fabs(mu * std::cos(a) * Lp * wb) - std::sin(a) * Lp * wb);

    WynikLuku cb =
        IterujLuk(d, {QStringLiteral("CB"), QStringLiteral("kąt wyjścia"), d.Alfa, d.Rwe, s.T1, -1});
    s.T2 = cb.Tkon;
    s.ZmianyCB = std::move(cb.zmiany);

    const double dT3 = Cd * d.Dz * Pi * d.L3 + std::fabs(mu * d.L3 * wb);
    s.T3 = checkedFinite(dT3 + s.T2);

    WynikLuku ed =
        IterujLuk(d, {QStringLiteral("ED"), QStringLiteral("kąt wejścia"), d.Beta, d.Rwy, s.T3, +1});
    s.T4 = ed.Tkon;
    s.ZmianyED = std::move(ed.zmiany);

    const double b = d.Beta * k;
    Lp = checkedDivide(d.L5, std::cos(b));
    s.dT5 =
        checkedFinite(std::sin(b) * Lp * wb + (Cd * d.Dz * Pi * Lp + std::fabs(mu * std::cos(b) * Lp * wb)));
    return s;
}

} // namespace design
