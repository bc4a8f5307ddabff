#pragma once
// The allowable installation (pull-back) force of the pipe and the force
// needed to pull it into the bore, by the ASTM F1962 method (3-segment path)
// or the PRCI method (5-segment path).

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace design {

enum class MetodaSily { ASTM, PRCI };

// Everything the calculation reads, numbers already converted from the
// fields. Lengths in metres, angles in degrees.
struct DaneSilyInstalacyjnej {
    MetodaSily Metoda = MetodaSily::ASTM;

    int IndeksKlasy = 0;     // item index of CombBox_Klasa
    double SDR = 0;          // SDR as left by the last run, kept for an index outside the table
    double ModulE12h = 0;    // LE_ModulE12h, MPa
    double GrubPlaszcza = 0; // Edit_GrubPlaszcza, mm; 0 while that field is disabled
    double Srednica = 0;     // CombBox_Srednica, mm

    double WytrzNaRozc = 0; // Edit_WytrzNaRozc, MPa
    double WspBezpRozc = 0; // Edit_WspBezpRozc
    double WspolCzasu = 0;  // Edit_WspolCzasu
    double WspolTemp = 0;   // Edit_WspolTemp

    double GestoscPE = 0;     // LE_GestoscPE100, kN/m3
    double CiezarPluczki = 0; // LE_Ciezar_ObjPluczki, kN/m3
    int Balastowanie = 0;     // item index of CombBox_Balastowanie: 0 "NIE", 1 "TAK"
    int CieczBalast = 0;      // item index of CombBoxCieczBalast: 0 "woda", 1 "płuczka"

    double WspTarcia = 0; // LE_WspTarcia, friction in the borehole

    // ASTM F1962 only.
    double WspTarciaTerenu = 0; // LE_WspTarciaTerenu, friction on the ground surface
    double DodatkowaDlug = 0;   // LE_DodatkowaDlug, m
    double SilaTarciaCH = 0;    // TarcieodCH as displayed, kN

    // PRCI only.
    double OporPluczki = 0; // LE_OporPluczki, unit drag of the drilling fluid, kPa

    // The bore path.
    double L1 = 0, L2 = 0, L3 = 0, L4 = 0, L5 = 0;
    double HC = 0, HD = 0;
    double Rwe = 0, Rwy = 0;
    double Alfa = 0, Beta = 0;
};

// Pull forces at the points A, C, D and F of the 3-segment path, kN.
struct SilyASTM {
    double TA = 0, TB = 0, TC = 0, TD = 0;
};

// The PRCI method segment by segment in the direction of pulling, kN.
struct SilyPRCI {
    double T1 = 0;  // after straight BA
    double T2 = 0;  // after arc CB
    double T3 = 0;  // after straight DC
    double T4 = 0;  // after arc ED
    double dT5 = 0; // straight FE
    // The change of the mean tension in each pass of the arc iteration, per
    // cent; the last one is below 0.1.
    std::vector<double> ZmianyCB, ZmianyED;
    int IteracjeCB() const { return static_cast<int>(ZmianyCB.size()); }
    int IteracjeED() const { return static_cast<int>(ZmianyED.size()); }
};

// How the calculation names itself in its messages.
inline const QString NazwaSilyInstalacyjnej = QStringLiteral("Siła instalacyjna");

inline const QString KomunikatPromienGiecia =
    QStringLiteral("Promień krzywizny mniejszy od minimalnego promienia gięcia dla rur PE!");
inline const QString KomunikatSilaInstalacyjna =
    QStringLiteral("Siła instalacyjna większa od dopuszczalnej! Zastosuj balastowanie lub inną klasę rury.");

struct WynikSilyInstalacyjnej {
    double SDR = 0;
    double ModulE = 0;      // MPa
    double tj = 0;          // jacket thickness, m
    double Dz = 0;          // pipe outer diameter, m
    double t = 0;           // wall thickness, m
    double Rb = 0;          // minimum bending radius of a PE pipe, m
    double Rmin = 0;        // the tighter of the two arcs, m
    double NaprGiecia = 0;  // bending stress in the tighter arc, MPa
    double A = 0;           // section of wall and jacket, m2
    double sigma_t = 0;     // allowable tensile stress, MPa
    double DopSilaInst = 0; // allowable installation force, kN
    double wp = 0;          // empty pipe, kN/m
    double ww = 0;          // pipe filled with water, kN/m
    double wm = 0;          // pipe filled with drilling fluid, kN/m
    double B = 0;           // buoyancy, kN/m
    double wb = 0;          // effective weight in the borehole, kN/m

    std::optional<SilyASTM> ASTM; // set by the ASTM F1962 method only
    std::optional<SilyPRCI> PRCI; // set by the PRCI method only

    // The L1 the bore path keeps: the PRCI method computes a straight BA of
    // length 0 as 0.001 m and leaves that value behind.
    double L1 = 0;

    double SilaInst = 0; // required installation force, kN, never negative

    bool PromienMniejszyOdGiecia = false;    // Rmin < Rb
    bool SilaWiekszaOdDopuszczalnej = false; // SilaInst > DopSilaInst: both force fields turn yellow

    // The status texts in the order they are written; the last one stays.
    QStringList Komunikaty() const;
};

// Raises CalculationError for a tighter arc radius that is not positive, a
// zero tensile safety factor, and, in the PRCI method, a modulus that is not
// positive, a pull force that is not positive in an arc, an undefined contact
// force or an arc iteration that does not settle in 200 passes.
WynikSilyInstalacyjnej ObliczSileInst(const DaneSilyInstalacyjnej& dane);

} // namespace design
