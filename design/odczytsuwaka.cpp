/*
 * Turns a track-bar position into the readout. StrefaSuwaka picks the part of the path, and the
 * helpers below build that part's captions, distance text and axis depth from pixel positions
 * divided by Skala. znajdzPrzeszkody then fills the obstacle fields. The functions after
 * OdczytSuwaka serve the redraw: StronaZOpisu reads the side from the distance caption left on
 * screen, PozycjaDlaOdleglosci turns the remembered metres back into a position, PozycjaWGranicach
 * keeps it within the end segments and PrzepiszOdczyt writes the texts again.
 */
#include "design/odczytsuwaka.h"

#include "design/przeszkody.h"
#include "platform/numbers.h"

#include <algorithm>
#include <cmath>

namespace design {

namespace {

// Degrees to radians with the factor the bore path has always used.
constexpr double StopienNaRadian = 0.01745329;

// The pattern passed to platform::formatNumber for every number the readout shows.
const QString JednoMiejsce = QStringLiteral("0.0");

// A negative axis depth shows as this fixed text, whatever the locale.
const QString ZeroGlebokosci = QStringLiteral("0,0");

QString liczba(double wartosc)
{
    return platform::formatNumber(wartosc, JednoMiejsce);
}

// The text of a range, its two ends joined by " - ", shown for the straight DC.
QString zakres(double od, double doOdleglosci)
{
    return liczba(od) + QStringLiteral(" - ") + liczba(doOdleglosci);
}

// These parts count from F and the entry level; the others count from A and the exit level.
bool poStronieWejscia(Strefa strefa)
{
    return strefa == Strefa::FE || strefa == Strefa::ED || strefa == Strefa::DCodF;
}

// The depth of the bore axis below the level of its side at P.
double glebokoscOsi(Strefa strefa, int P, const UkladWspolrzednych& w)
{
    // P is in pixels and P / s is metres, so on the entry side P / s is metres from F and on the
    // exit side (Z - P) / s is metres from A. For FE with Beta 10 degrees, P 100 and s 10:
    // tan(0.1745) × 10 ≈ 1.76 m. On the arcs the depth is HD or HC less R(1 − cos θ), θ being the
    // angle whose sine SinusPunktuLuku gives.
    const Trajektoria& t = w.t;
    const double s = w.u.Skala;
    const int Z = w.u.ZakresSuwaka;
    switch (strefa) {
    case Strefa::FE:
        return P <= 0 ? 0 : std::tan(t.Beta * StopienNaRadian) * P / s;
    case Strefa::ED: {
        const double theta = std::asin(SinusPunktuLuku(t.L5 + t.L4 - P / s, t.Rwy));
        return t.HD - (t.Rwy - t.Rwy * std::cos(theta));
    }
    case Strefa::DCodF:
        return t.HD;
    case Strefa::DCodA:
        return t.HC;
    case Strefa::CB: {
        if (P >= Z)
            return 0;
        const double theta = std::asin(SinusPunktuLuku(t.L1 + t.L2 - (Z - P) / s, t.Rwe));
        return t.HC - (t.Rwe - t.Rwe * std::cos(theta));
    }
    case Strefa::BA:
        return P >= Z ? 0 : std::tan(t.Alfa * StopienNaRadian) * (Z - P) / s;
    }
    // Reached only for a value outside the enum.
    return 0;
}

// On the curved and sloping segments a depth above the level shows as zero.
QString tekstGlebokosciOsi(Strefa strefa, int P, const UkladWspolrzednych& w)
{
    const double v = glebokoscOsi(strefa, P, w);
    const bool naDC = strefa == Strefa::DCodF || strefa == Strefa::DCodA;
    // The DC depths, HD or HC as stored, are shown even when negative.
    return !naDC && v < 0 ? ZeroGlebokosci : liczba(v);
}

QString tekstOdleglosci(Strefa strefa, int P, const UkladWspolrzednych& w)
{
    const Trajektoria& t = w.t;
    switch (strefa) {
    case Strefa::FE:
    case Strefa::ED:
        return liczba(P / w.u.Skala);
    case Strefa::DCodF:
        return zakres(t.L5 + t.L4, t.L5 + t.L4 + t.L3);
    case Strefa::DCodA:
        return zakres(t.L1 + t.L2, t.L2 + t.L1 + t.L3);
    case Strefa::CB:
    case Strefa::BA:
        break;
    }
    // CB and BA count from A: with ZakresSuwaka 1000, P 900 and Skala 10 this gives 10 m.
    return liczba((w.u.ZakresSuwaka - P) / w.u.Skala);
}

QString opisOdleglosci(Strefa strefa)
{
    switch (strefa) {
    case Strefa::FE:
    case Strefa::ED:
        return OpisOdcinkaL5L4;
    case Strefa::DCodF:
        return OpisOdcinkaL3OdF;
    case Strefa::DCodA:
        return OpisOdcinkaL3OdA;
    case Strefa::CB:
    case Strefa::BA:
        break;
    }
    // StronaZOpisu later matches these captions to decide whether the cursor can be put back.
    return OpisOdcinkaL1L2;
}

QString tekstPrzeszkody(const Przeszkoda& przeszkoda, const Trajektoria& t)
{
    // The depth is adjusted by the obstacle's own distance.
    return liczba(GlebokoscPokazywana(przeszkoda[Glebokosc], przeszkoda[Odleglosc], t));
}

// The obstacle under the cursor and those at exactly its distance.
void znajdzPrzeszkody(int P, const UkladWspolrzednych& w, const std::vector<Przeszkoda>& lista,
                      WynikOdczytu& wynik)
{
    const int liczbaPrzeszkod = static_cast<int>(lista.size());
    // This is the text shown when no obstacle is under the cursor.
    wynik.GlebokoscPrzeszkody = liczba(0);
    // Later matches overwrite earlier ones, so the last non-deleted obstacle under the cursor is
    // the one found.
    for (int i = 0; i < liczbaPrzeszkod; ++i) {
        if (lista[i][Usunieta] == 0 && w.PodKursorem(w.KolumnaPrzeszkody(lista[i][Odleglosc]), P)) {
            wynik.GlebokoscPrzeszkody = tekstPrzeszkody(lista[i], w.t);
            wynik.PrzeszkodaPodKursorem = i;
        }
    }
    if (wynik.PrzeszkodaPodKursorem < 0)
        return;
    const double odleglosc = lista[wynik.PrzeszkodaPodKursorem][Odleglosc];
    // Stored distances are compared exactly, and the found obstacle itself is included; deleted
    // ones are left out.
    for (int j = 0; j < liczbaPrzeszkod; ++j) {
        if (lista[j][Odleglosc] == odleglosc && lista[j][Usunieta] == 0)
            wynik.PrzeszkodyNaPozycji.push_back(j);
    }
    wynik.IndeksNaPozycji = static_cast<int>(wynik.PrzeszkodyNaPozycji.size()) - 1;
    // With one obstacle at the distance its text stands; with more, the last one flagged Pokazana,
    // if any, replaces it.
    if (wynik.PrzeszkodyNaPozycji.size() < 2)
        return;
    for (const int j : wynik.PrzeszkodyNaPozycji) {
        if (lista[j][Pokazana] == 1)
            wynik.GlebokoscPrzeszkody = tekstPrzeszkody(lista[j], w.t);
    }
}

} // namespace

// Each bound closes the part before it, except d, which opens CB; with a ≤ b ≤ c ≤ d ≤ e every P
// lands in exactly one part.
std::optional<Strefa> StrefaSuwaka(int P, const UkladWspolrzednych& w)
{
    std::optional<Strefa> strefa;
    if (P <= w.a)
        strefa = Strefa::FE;
    if (w.a < P && P <= w.b)
        strefa = Strefa::ED;
    if (w.b < P && P <= w.c)
        strefa = Strefa::DCodF;
    if (w.c < P && P < w.d)
        strefa = Strefa::DCodA;
    if (w.d <= P && P <= w.e)
        strefa = Strefa::CB;
    if (P > w.e)
        strefa = Strefa::BA;
    return strefa;
}

WynikOdczytu OdczytSuwaka(int P, const UkladWspolrzednych& w, const std::vector<Przeszkoda>& lista)
{
    WynikOdczytu wynik;
    // The cursor line and the obstacle fields are filled even when no part holds P.
    if (const std::optional<Strefa> strefa = StrefaSuwaka(P, w)) {
        const bool wejscie = poStronieWejscia(*strefa);
        wynik.Teksty = WynikOdczytu::TekstyStrefy{
            opisOdleglosci(*strefa),
            wejscie ? OpisOsiOdWejscia : OpisOsiOdWyjscia,
            wejscie ? OpisPrzeszkodyOdWejscia : OpisPrzeszkodyOdWyjscia,
            tekstOdleglosci(*strefa, P, w),
            tekstGlebokosciOsi(*strefa, P, w),
        };
    }
    wynik.Kreska = w.Kreska(P);
    znajdzPrzeszkody(P, w, lista, wynik);
    return wynik;
}

std::optional<StronaKursora> StronaZOpisu(const QString& opisOdleglosci)
{
    if (opisOdleglosci == OpisOdcinkaL5L4)
        return StronaKursora::Wejscie;
    if (opisOdleglosci == OpisOdcinkaL1L2)
        return StronaKursora::Wyjscie;
    return std::nullopt;
}

int PozycjaDlaOdleglosci(StronaKursora strona, double odleglosc, const UkladWspolrzednych& w)
{
    // The inverse of the distance texts: 10 m from A with ZakresSuwaka 1000 and Skala 10 gives
    // 1000 − 100 = 900.
    const double s = w.u.Skala;
    return strona == StronaKursora::Wejscie ? Piksel(s * odleglosc)
                                            : Piksel(w.u.ZakresSuwaka - s * odleglosc);
}

int PozycjaWGranicach(StronaKursora strona, int P, const UkladWspolrzednych& w)
{
    return strona == StronaKursora::Wejscie ? std::min(P, w.b) : std::max(P, w.d);
}

std::optional<PrzepisanyOdczyt> PrzepiszOdczyt(int P, double odlegloscKursora, const UkladWspolrzednych& w)
{
    const Trajektoria& t = w.t;
    const auto odczyt = [&](bool naGranicy, double granica, Strefa strefa) {
        return PrzepisanyOdczyt{liczba(naGranicy ? granica : odlegloscKursora),
                                tekstGlebokosciOsi(strefa, P, w)};
    };
    std::optional<PrzepisanyOdczyt> wynik;
    // Unlike in StrefaSuwaka, P equal to e counts as BA here and shows L1. On a, b, d or e the
    // exact segment length replaces the remembered distance.
    if (P <= w.a)
        wynik = odczyt(P == w.a, t.L5, Strefa::FE);
    if (w.a < P && P <= w.b)
        wynik = odczyt(P == w.b, t.L5 + t.L4, Strefa::ED);
    if (w.d <= P && P < w.e)
        wynik = odczyt(P == w.d, t.L1 + t.L2, Strefa::CB);
    if (P >= w.e)
        wynik = odczyt(P == w.e, t.L1, Strefa::BA);
    return wynik;
}

} // namespace design
