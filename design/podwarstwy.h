#pragma once
// How an entered thickness of a sublayer of cover layer 2 shares what is
// left of that layer. Thicknesses within a millimetre count as equal.

namespace design {

// Anything at most this much thinner than the rest of layer 2 takes all of it.
constexpr double TolerancjaPodwarstwy = 0.001;

struct OcenaPodwarstwy {
    bool ZaGruba = false;      // thicker than what is left: the user is told
    bool BierzeReszte = false; // too thick, equal to the rest, or 0 ("all of it")
};

OcenaPodwarstwy OcenPodwarstwe(double wpisana, double reszta);

// Whether a remainder is thick enough to make a further sublayer.
bool ZostajeNaPodwarstwe(double reszta);

} // namespace design
