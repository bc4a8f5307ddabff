#pragma once
// The design state that lives outside the controls: the values one
// calculation leaves for another, the drawing layout, the obstacle list and
// the tables. The controls of the main window hold everything else.

#include "soiltable.h"

#include <QString>

#include <array>
#include <vector>

namespace design {

// The bore path as the last recomputation left it (metres, degrees).
struct Trajektoria {
    double L = 0, L1 = 0, L2 = 0, L3 = 0, L4 = 0, L5 = 0;
    double HC = 0, HD = 0, Hmax = 0;
    double Alfa = 0, Beta = 0;
    double Rwe = 0, Rwy = 0, MinR = 0;
    double HBA = 0, HCB = 0, HED = 0, HFE = 0;
    // The one verdict on the path, recorded by the recomputation that
    // computed it or found it beyond the range of numbers: why no pipe can be
    // pulled along it, empty when one can; and whether the installation
    // checks can compute from its values (a negative straight DC lets them,
    // an arc whose radius is not positive or a path not computed does not).
    QString Blad;
    bool Obliczalna = true;
};

// Which member of each up-down pair moved last, and the frozen differences.
struct Sprzezenie {
    int ZmianaHwe = 0, ZmianaHwy = 0;
    int ZmianaKatWe = 0, ZmianaKatWy = 0;
    int RoznicaPozH = 0, RoznicaPozKat = 0;
};

// The coordinate system of the bore-path drawing.
struct UkladRysunku {
    double Skala = 0;
    int SzerRysunku = 0;
    int ZakresSuwaka = 0;
    int MargBoczny = 0, MargGorny = 0, SzerPrzerwy = 0;
};

// One obstacle: depth below the entry level, distance from F, shown flag,
// deleted flag.
using Przeszkoda = std::array<double, 4>;

struct Przeszkody {
    std::vector<Przeszkoda> lista;
    int LicznikPrzeszkod = 0;
    int KierunekPrzegladu = 0; // stepping through one distance: 1 toward the first, 0 toward the last
};

struct Odczyt {
    int PrzeszkodaPodKursorem = -1;
    std::vector<int> PrzeszkodyNaPozycji;
    int IndeksNaPozycji = 0;
    double OdlegloscKursora = 0;
};

// Pipe, installation force and installation buckling.
struct Instalacja {
    double Dz = 0, Do = 0, CisnHydroKinet = 0, SilaTarciaCH = 0;
    double SDR = 0, ModulE = 0;
    double NaprGiecia = 0, DopSilaInst = 0, SilaInst = 0;
    double TA = 0, TB = 0, TC = 0, TD = 0;
    double CiezarPluczki = 0, CisnPluczki = 0, CisnWody = 0;
    double UgiecieInst = 0, WspUgieciaInst = 0, WspRozciagania = 0;
    double WspBezpWybInst = 0, MinWspBezpWybInst = 0;
};

// Cover layers of the operational-buckling tab.
struct WarstwyPrzykrycia {
    double Hr = 0, Hw = 0, Hz = 0, Hprzykr = 0;
    double Hg1 = 0, Hg2 = 0, Hg21 = 0, Hg22 = 0, Hg23 = 0, Hg1Min = 0;
    double DzEkspl = 0;
};

// Operational buckling; the three-valued results are long-term, short-term
// for a gravity pipe and short-term for a pressure pipe.
struct Eksploatacja {
    double Podcisnienie = 0;                                          // bar
    double ObcPodcisn = 0, ObcWoda = 0, ObcPojazdy = 0, ObcGrunt = 0; // kPa
    double KatTarciaW1 = 0, WspKoncentr = 0;
    double SztywnoscKrotko = 0, SztywnoscDlugo = 0, MinWspBezpEkspl = 0;
    std::array<double, 3> SumaObc{}, UgiecieEkspl{}, WspUgieciaEkspl{}, CisnWyboczEkspl{}, WspBezpEkspl{};
};

// Soil layers of the drilling-fluid tab.
struct WarstwyPluczki {
    double H1 = 0, H21 = 0, H22 = 0, H23 = 0, PoprzedniaWys = 0;
    double DzielnikRpMax = 0;
    int GruntW1Nr = 0;
};

struct Design {
    Trajektoria trajektoria;
    Sprzezenie sprzezenie;
    UkladRysunku uklad;
    Przeszkody przeszkody;
    Odczyt odczyt;
    Instalacja instalacja;
    WarstwyPrzykrycia przykrycie;
    Eksploatacja eksploatacja;
    WarstwyPluczki pluczka;
    NazwyGArray NazwyG{};
    NazwyGSkrotArray NazwyGSkrot{};
    int LiczbaWierszy = 0;
    QString SciezkaProjektu;
};

} // namespace design
