#pragma once
// The fixed soil table: 22 rows indexed by the item index of the soil combo
// boxes, with the full and the shortened soil names and the items of those
// combo boxes. Row 21 is the user's own soil ("inne") on the drilling-fluid
// tab and sedimentary rock on the operational-buckling tab.

#include <QString>
#include <QStringList>

#include <array>

namespace design {

struct ParametryGruntu {
    double CiezarObj;          // unit weight, kN/m3
    double KatTarcia;          // internal friction angle, degrees
    double Kohezja;            // cohesion, kPa
    double ModulOdksztalcenia; // modulus of deformation, MPa
    double Poisson;            // Poisson ratio
};

constexpr int LiczbaGruntow = 22;
using TabelaGruntowArray = std::array<ParametryGruntu, LiczbaGruntow>;
using NazwyGArray = std::array<QString, LiczbaGruntow>;
using NazwyGSkrotArray = std::array<QString, LiczbaGruntow>;

const TabelaGruntowArray& TabelaGruntow();

// All 22 full names with their state code, the last one "inne".
NazwyGArray NazwyGStale();

// Short names 0 to 20; entry 21 is left empty for the window to fill from
// the soil-name field of the first layer when it is created.
NazwyGSkrotArray NazwyGSkrotStale();

// Items of CB_RodzajGruntuTyp (drilling-fluid tab): state spelt out, code in
// brackets, the last item "inne".
QStringList PozycjeGruntowPluczki();

// Items of CB_RodzajGruntuW1 and CB_RodzajGruntuW2_1 to W2_3
// (operational-buckling tab): state spelt out, the last item "skały osadowe".
QStringList PozycjeGruntowEkspl();

} // namespace design
