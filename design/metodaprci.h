#pragma once
// The required installation force by the PRCI method on the 5-segment path,
// segment by segment in the direction of pulling: straight BA, arc CB,
// straight DC, arc ED, straight FE. Each arc's contact force depends on the
// tension in it, so the arcs are solved by iterating on their mean tension.

#include "design/silainstalacyjna.h"

namespace design {

struct DanePRCI {
    double Dz = 0;          // pipe outer diameter, m
    double t = 0;           // wall thickness, m
    double ModulE = 0;      // MPa
    double wb = 0;          // effective weight in the borehole, kN/m
    double WspTarcia = 0;   // friction in the borehole
    double OporPluczki = 0; // unit drag of the drilling fluid, kPa
    double L1 = 0, L3 = 0, L5 = 0;
    double Rwe = 0, Rwy = 0;
    double Alfa = 0, Beta = 0;
};

// The most passes an arc iteration may take before it counts as not settling.
constexpr int MaksIteracjiLuku = 200;

SilyPRCI ObliczPRCI(const DanePRCI& dane);

} // namespace design
