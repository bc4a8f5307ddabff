#pragma once
// What a calculation point's result is computed from besides the point's own
// distance and groundwater depth: the borehole diameter, the water column over
// a watercourse, the layers' unit weights and the layer-1 soil parameters, as
// the calculation reads them from the window's fields.

#include "design/obciazeniegruntu.h"

struct Forms;
namespace design {
struct Design;
}

class CalcPointInputs {
public:
    CalcPointInputs(const Forms& forms, const design::Design& design);

    // Each raises on a text that is no number.
    double borehole() const;                    // Do, m
    double waterColumn() const;                 // hc, m; 0 off a watercourse, whose field is then not read
    design::WartosciWarstw unitWeights() const; // kN/m3; 0 for an upper layer without height, not read
    struct Layer1 {
        double KatTarcia = 0, Kohezja = 0, Poisson = 0, ModulE = 0;
    };
    Layer1 layer1() const;

private:
    const Forms& forms_;
    const design::Design& design_;
};
