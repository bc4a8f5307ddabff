#pragma once
// The check of the laid pipe against buckling under the loads of its working
// life: water, soil (optionally reduced by arching), traffic and vacuum, in
// three load cases with the ring stiffness of the pipe's SDR class.

#include "design/obciazeniegruntu.h"

#include <QString>

#include <array>
#include <optional>

namespace design {

// The calculation's name in its messages.
inline const QString NazwaWyboczeniaEksploatacyjnego = QStringLiteral("Wyboczenie eksploatacyjne");

// The three cases, the index into every three-valued result.
enum PrzypadekEksploatacji {
    Dlugoterminowy = 0,      // water + soil, long-term stiffness
    KrotkoterminowyGraw = 1, // + traffic, short-term stiffness (gravity pipe)
    KrotkoterminowyCisn = 2, // + vacuum, short-term stiffness (pressure pipe)
};

// The vacuum load in kPa of a vacuum in bar.
constexpr double ObcPodcisnienia(double podcisnienieBar)
{
    return podcisnienieBar * 100;
}

struct DaneWyboczeniaEksploatacyjnego {
    double Podcisnienie = 0;  // LE_Podcisn, bar
    double Hr = 0;            // depth of the pipe axis, m
    double Hw = 0;            // depth of the groundwater table, m
    std::optional<double> Hz; // water height over a watercourse, only while LE_Hz is enabled, m
    double Hg1 = 0, Hg21 = 0, Hg22 = 0, Hg23 = 0; // layer thicknesses from the crown up, m
    double Do = 0;                                // borehole diameter, mm
    double D = 0;                                 // pipe outer diameter, m
    std::array<int, LiczbaWarstwGruntu> Grunty{}; // item indices of the four soil combos (1, 2.1, 2.2, 2.3)
    int Pojazdy = 0;                              // item index of CB_Pojazdy
    double ObcPojazdy = 0;      // traffic load of the last run, kept for an index outside the table
    int Redukcja = 0;           // item index of CB_RedukObcGrunt: 0 "NIE", 1 "TAK"
    int IndeksKlasy = 0;        // item index of CombBox_Klasa
    double SztywnoscKrotko = 0; // stiffness of the last run, kept for an index outside the table
};

struct WynikWyboczeniaEksploatacyjnego {
    double ObcPodcisn = 0;         // kPa
    double Hw = 0;                 // groundwater depth cut to the axis, then to the crown, m
    std::optional<double> Hz;      // as entered, 0 under a rock layer 1; only over a watercourse
    double Hprzykr = 0;            // cover above the crown, rounded to two decimals, m
    double KatTarciaW1 = 0;        // friction angle of layer 1, degrees
    double ObcWoda = 0;            // kPa
    double ObcPojazdy = 0;         // kPa
    WynikObciazeniaGruntu Nadklad; // effective overburden at the crown, before arching
    double WspKoncentr = 0;        // arching factor
    double ObcGrunt = 0;           // soil load, the overburden times the arching factor, kPa
    double SztywnoscKrotko = 0, SztywnoscDlugo = 0; // ring stiffness, MPa
    std::array<double, 3> SumaObc{};                // kPa
    std::array<double, 3> UgiecieEkspl{};           // ring deflection, %
    std::array<double, 3> WspUgieciaEkspl{};        // deflection factor, negative beyond a third
    std::array<double, 3> CisnWyboczEkspl{};        // critical buckling pressure, kPa
    std::array<double, 3> WspBezpEkspl{};           // safety factor
};

// Raises CalculationError for input that leaves a formula undefined: no soil
// chosen for a layer in use, a negative layer 2 thickness, car traffic over a
// negative cover, a borehole diameter of 0, no stiffness for the pipe class,
// a load sum of 0.
WynikWyboczeniaEksploatacyjnego ObliczWybEkspl(const DaneWyboczeniaEksploatacyjnego& dane);

// The traffic load in kPa over the cover H (m) by the item index of
// CB_Pojazdy; nothing for an index outside the table.
std::optional<double> ObcPojazdow(int indeks, double H);

// The short-term ring stiffness in MPa by the item index of CombBox_Klasa;
// nothing for an index outside the table.
std::optional<double> SztywnoscKlasy(int indeks);

enum class WerdyktEksploatacji { Mniejszy, Rowny, Wiekszy };

// The safety factor against the minimum, both as their two decimals show.
WerdyktEksploatacji OcenWspBezpEkspl(double wspBezp, double minWspBezp);
QString KomunikatWerdyktu(WerdyktEksploatacji werdykt);

} // namespace design
