#pragma once
// The critical drilling-fluid pressure at one calculation point, by cavity
// expansion (the Delft method): the soil around the borehole is a cohesive-
// frictional medium whose plastic zone may grow only up to a radius set by
// the depth of the crown, so the borehole may carry the pore pressure plus the
// smaller of the cavity pressure at that radius and nine tenths of the limit
// pressure. Any undefined step (a friction angle or a modulus of 0, a power of
// a base that is not positive) raises an error rather than giving a number.

#include "design/design.h"
#include "design/obciazeniegruntu.h"

namespace design {

// Where the borehole of one point lies in the soil column of the tab.
struct PolozenieOtworu {
    double Htot = 0;           // bore axis to the surface, m
    double Hc = 0;             // depth of the borehole's crown below the surface, m
    double hw = 0;             // groundwater depth below the surface, cut to Hc, m
    WartosciWarstw Grubosci{}; // soil above the crown, layers 1, 2.1, 2.2, 2.3 (Hg1 .. Hg23), m
};

// The layers stand on the bore axis; the borehole takes half its diameter
// out of layer 1. A groundwater table below the crown counts as at the crown.
PolozenieOtworu PolozenieOtworuPluczki(const WarstwyPluczki& warstwy, double Do, double hw);

struct DaneKrytCisnPluczki {
    PolozenieOtworu Polozenie;
    double Do = 0;            // borehole diameter, m
    double hc = 0;            // water column of a watercourse above the point, m; 0 off water
    WartosciWarstw Ciezary{}; // unit weights of layers 1, 2.1, 2.2, 2.3, kN/m3; 0 for a layer not in use
    double DzielnikRpMax = 0; // crown depth / this = largest plastic-zone radius
    // Layer 1, as typed in its fields.
    double KatTarcia = 0; // friction angle, degrees
    double Kohezja = 0;   // kPa
    double Poisson = 0;
    double ModulE = 0; // modulus of deformation, MPa
};

struct WynikKrytCisnPluczki {
    WynikObciazeniaGruntu Obciazenie; // effective overburden at the crown, layer by layer
    double u = 0;                     // water pressure at the crown depth, kPa
    double phi = 0;                   // friction angle, radians
    double Ep = 0;                    // modulus, kPa
    double G = 0;                     // shear modulus, kPa
    double sv = 0;                    // vertical stress at the crown, kPa
    double s0 = 0;                    // in-situ soil pressure, kPa
    double R0 = 0;                    // borehole radius, m
    double Rpmax = 0;                 // largest plastic-zone radius, m
    double Q = 0, A = 0, e = 0;       // terms of the cavity-expansion formulas
    double pmax = 0;                  // cavity pressure at Rpmax, kPa; 0 when Rpmax is 0
    double plim = 0;                  // limit pressure reduced to nine tenths, kPa
    double p = 0;                     // the smaller of the two (plim when pmax is 0), kPa
    double Wynik = 0;                 // critical drilling-fluid pressure, u + p, kPa
    // Layer 1 as the calculation used it, for the point's grid row.
    double KatTarciaStopnie = 0; // phi back in degrees
    double ModulEMPa = 0;        // Ep back in MPa
};

WynikKrytCisnPluczki ObliczKrytCisnPluczki(const DaneKrytCisnPluczki& dane);

} // namespace design
