#include "design/ukladrysunku.h"

#include "platform/errors.h"
#include "platform/numbers.h"

#include <algorithm>
#include <cmath>

namespace design {

namespace {

// The dimension line of the segments lies 80 pixels below DC; the cursor line
// reaches from its end level down to it.
constexpr int DoLiniiWymiarowej = 80;

// Rows below DC taken by the two dimension lines and their captions.
constexpr int PodDnem = 145;

// The picture lies two pixels left of the scroll box's edge.
constexpr int PrzesuniecieObrazu = 2;

// A cursor this many pixels or fewer from an obstacle's column finds it.
constexpr int Tolerancja = 2;

} // namespace

int Piksel(double wartosc)
{
    constexpr double granica = 1e9;
    return static_cast<int>(
        platform::roundHalfEven(std::clamp(platform::checkedFinite(wartosc), -granica, granica)));
}

double SinusPunktuLuku(double przesuniecie, double promien)
{
    if (std::fabs(przesuniecie) < std::fabs(promien))
        return przesuniecie / promien;
    if (przesuniecie == 0)
        return 0.0;
    return (przesuniecie > 0) == (promien >= 0) ? 1.0 : -1.0;
}

WierszeLuku::WierszeLuku(double skala, double Hmax, int margGorny, double promien)
    : s(skala), dno(skala * Hmax + margGorny), R(promien), promienPx(Piksel(skala * promien)),
      // Both ways err by a few units in the last place of the values they
      // handle, some 1e-15 of them; the margin is a million times that.
      zapas(1e-9 * (std::fabs(dno) + std::fabs(skala * promien) + 1))
{
}

int WierszeLuku::operator()(int przesuniecie) const
{
    const double sinus = SinusPunktuLuku(przesuniecie, promienPx);
    const double wiersz = dno - s * (R - R * std::sqrt((1 - sinus) * (1 + sinus)));
    if (std::fabs(wiersz - std::floor(wiersz) - 0.5) > zapas)
        return Piksel(wiersz);
    return Piksel(dno - s * (R - R * std::cos(std::asin(sinus))));
}

Skalowanie ObliczSkale(int szerokosc, const Trajektoria& t, const UkladRysunku& u)
{
    const int miejsce = szerokosc - u.SzerPrzerwy - 2 * u.MargBoczny;
    if (miejsce <= 0)
        return {0, BrakRysunku::WaskieOkno};
    const double suma = t.L2 + t.L1 + t.L4 + t.L5;
    if (!(suma > 0))
        return {0, BrakRysunku::Trajektoria};
    const double skala = miejsce / suma;
    for (const double wymiar : {t.L1, t.L2, t.L4, t.L5, t.HBA, t.HFE, t.Hmax}) {
        if (!(std::fabs(skala * wymiar) <= szerokosc))
            return {0, BrakRysunku::Trajektoria};
    }
    return {skala, BrakRysunku::Zaden};
}

std::optional<QString> KomunikatBrakuRysunku(const Trajektoria& t)
{
    if (!(t.Rwe > 0 && t.Rwy > 0))
        return std::nullopt;
    return t.L2 + t.L1 + t.L4 + t.L5 > 0 ? KomunikatZnikomeOdleglosci : KomunikatSumaOdleglosci;
}

int WysokoscRysunku(double skala, const Trajektoria& t, const UkladRysunku& u)
{
    return u.MargGorny + Piksel(skala * t.Hmax) + PodDnem;
}

UkladWspolrzednych::UkladWspolrzednych(const Trajektoria& trajektoria, const UkladRysunku& uklad)
    : t(trajektoria), u(uklad)
{
    const double s = u.Skala;
    const int m = u.MargBoczny;
    const int g = u.MargGorny;
    const int W = u.SzerRysunku;
    const int Z = u.ZakresSuwaka;

    xF = m;
    xE = m + Piksel(s * t.L5);
    xD = m + Piksel(s * (t.L5 + t.L4));
    xC = xD + u.SzerPrzerwy;
    xB = W - m - Piksel(s * t.L1);
    xCp = W - m - Piksel(s * (t.L2 + t.L1));
    xA = W - m;

    yWejscie = g + Piksel(s * (t.Hmax - t.HD));
    yWyjscie = g + Piksel(s * (t.Hmax - t.HC));
    yE = g + Piksel(s * (t.Hmax - t.HD + t.HFE));
    yB = g + Piksel(s * (t.Hmax - t.HC + t.HBA));
    yDno = g + Piksel(s * t.Hmax);

    a = Piksel(s * t.L5);
    b = Piksel(s * (t.L5 + t.L4));
    c = Piksel(s * (t.L5 + t.L4) + u.SzerPrzerwy * 0.5);
    d = Piksel(Z - (t.L1 + t.L2) * s);
    e = Piksel(Z - s * t.L1);
}

int UkladWspolrzednych::KolumnaPrzeszkody(double odleglosc) const
{
    if (odleglosc <= t.L4 + t.L5)
        return u.MargBoczny + Piksel(u.Skala * odleglosc);
    if (odleglosc <= t.L4 + t.L5 + t.L3 / 2)
        return xD;
    if (odleglosc <= t.L4 + t.L5 + t.L3)
        return xD + u.SzerPrzerwy;
    return u.ZakresSuwaka - Piksel(u.Skala * (t.L4 + t.L5 + t.L3 + t.L2 + t.L1 - odleglosc)) + u.MargBoczny;
}

int UkladWspolrzednych::WierszPrzeszkody(double glebokosc) const
{
    return u.MargGorny + Piksel(u.Skala * (t.Hmax + glebokosc - t.HD));
}

bool UkladWspolrzednych::PodKursorem(int kolumna, int P) const
{
    const int kursor = u.MargBoczny + P;
    return kursor - Tolerancja <= kolumna && kolumna <= kursor + Tolerancja;
}

KreskaKursora UkladWspolrzednych::Kreska(int P) const
{
    const bool wejscie = P < c;
    return {u.MargBoczny + P - PrzesuniecieObrazu, wejscie ? yWejscie : yWyjscie,
            Piksel(u.Skala * (wejscie ? t.HD : t.HC)) + DoLiniiWymiarowej};
}

} // namespace design
