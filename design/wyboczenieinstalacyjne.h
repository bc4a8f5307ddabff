#pragma once
// The check of the pipe against buckling (collapse) under the external
// differential pressure during pull-back.

#include <QString>

namespace design {

struct DaneWyboczeniaInstalacyjnego {
    double Hmax = 0;              // height of the drilling-fluid column, m
    double hw = 0;                // LE_WodaGruntInstalacja: groundwater above the pipe axis, m
    double CiezarPluczki = 0;     // LE_Ciezar_ObjPluczki, kN/m3
    double CisnHydroKinet = 0;    // LE_CisnHydroKinet, kPa
    double MinWspBezpWybInst = 0; // LE_MinWspBWybInst
    int IndeksKlasy = 0;          // item index of CombBox_Klasa
    double SDR = 0;               // SDR as left by the last run, kept for an index outside the table
    int Balastowanie = 0;         // item index of CombBox_Balastowanie: 0 "NIE", 1 "TAK"
    int CieczBalast = 0;          // item index of CombBoxCieczBalast: 0 "woda", 1 "płuczka"
    double ModulE = 0;            // MPa, as the installation force left it
    double SilaInst = 0;          // kN, as the installation force left it
    double DopSilaInst = 0;       // kN, as the installation force left it
};

// How the check names itself in its messages.
inline const QString NazwaWyboczeniaInstalacyjnego = QStringLiteral("Wyboczenie instalacyjne");

inline const QString KomunikatWyboczenieInstalacyjne = QStringLiteral(
    "Współczynnik bezpieczeństwa mniejszy od minimalnego! Zastosuj balastowanie lub inną klasę rury.");

struct WynikWyboczeniaInstalacyjnego {
    double SDR = 0;
    double CisnPluczki = 0;      // kPa
    double CisnWody = 0;         // kPa
    double P = 0;                // largest differential pressure, kPa (LE_MaxCisnInstal)
    double K = 0;                // ring stiffness term, MPa
    double UgiecieInst = 0;      // ring deflection, %
    double WspUgieciaInst = 0;   // deflection reduction factor
    double r = 0;                // tensile ratio
    double WspRozciagania = 0;   // tensile reduction factor
    double Pcr = 0;              // critical buckling pressure, kPa, never negative (LE_KrytCisnWybInstal)
    double WspBezpObliczony = 0; // Pcr / P before rounding; LE_WspBezpInst shows it with "0.00"
    double WspBezpWybInst = 0;   // the safety factor as shown, rounded to two decimals
    // The rounded factor is below the minimum: the status gets
    // KomunikatWyboczenieInstalacyjne, LE_WspBezpInst and LE_MinWspBWybInst turn yellow.
    bool Ostrzezenie = false;
};

// Raises CalculationError when the modulus is 0, when the
// allowable force is 0 or when the differential pressure is 0.
WynikWyboczeniaInstalacyjnego ObliczWybInst(const DaneWyboczeniaInstalacyjnego& dane);

} // namespace design
