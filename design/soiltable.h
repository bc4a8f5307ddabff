#pragma once
// The fixed soil table: 22 rows indexed by the item index of the soil combo
// boxes, with the full and the shortened soil names.

#include <QString>

#include <array>

namespace design {

struct ParametryGruntu {
    double ciezar;       // unit weight, kN/m3
    double katTarcia;    // internal friction angle, degrees
    double kohezja;      // cohesion, kPa
    double modul;        // modulus of deformation, MPa
    double poisson;      // Poisson ratio
};

constexpr int LiczbaGruntow = 22;
using TabelaGruntowArray = std::array<ParametryGruntu, LiczbaGruntow>;
using NazwyGArray = std::array<QString, LiczbaGruntow>;
using NazwyGSkrotArray = std::array<QString, LiczbaGruntow>;

const TabelaGruntowArray& TabelaGruntow();
// Entries 0 to 20; entry 21 is left for the caller to fill.
NazwyGArray NazwyGStale();
NazwyGSkrotArray NazwyGSkrotStale();

} // namespace design
