#pragma once
// The effective overburden at the crown of a pipe or a borehole under up to
// four soil layers and a groundwater table: the soil above the table counts
// with its unit weight, the soil below it with its submerged unit weight.
// Shared by the operational buckling of the laid pipe and by the critical
// drilling-fluid pressure, which pass their own layers.

#include <array>

namespace design {

// Layer 1, 2.1, 2.2, 2.3: index 0 lies on the crown, index 3 is the highest.
constexpr int LiczbaWarstwGruntu = 4;
using WartosciWarstw = std::array<double, LiczbaWarstwGruntu>;

struct DaneObciazeniaGruntu {
    WartosciWarstw
        Grubosci{};           // thicknesses from the crown up (1, 2.1, 2.2, 2.3), m; 0 for a layer not in use
    WartosciWarstw Ciezary{}; // unit weights of the same layers, kN/m3
    double Hw = 0;            // depth of the groundwater table below the surface, m; <= 0 floods every layer
};

struct WynikObciazeniaGruntu {
    WartosciWarstw CiezarW{};       // unit weight of each layer, kN/m3
    WartosciWarstw CiezarPodW{};    // submerged unit weight of each layer, kN/m3
    WartosciWarstw ObcGruntSucha{}; // each layer's overburden above the table, kPa
    WartosciWarstw ObcGruntPod{};   // each layer's overburden below the table, kPa
    double ObcGrunt = 0;            // effective overburden at the crown, kPa
    // Layers in use, counted from layer 1 (1 to 4); the two overburden
    // entries of the layers above them stay 0.
    int LiczbaWarstw = 0;
};

// Layers in use: 1 while 2.1 is 0; up to 2.1 while 2.2 is 0; up to 2.2 while
// 2.3 is 0; all four otherwise. Raises CalculationError when the thicknesses
// fit none of these (a negative layer 2 thickness: the cover above the pipe
// is thinner than layer 1 must be), since no overburden can be told then.
WynikObciazeniaGruntu ObliczObcGrunt(const DaneObciazeniaGruntu& dane);

} // namespace design
