/*
 * Compares an entered sublayer thickness with what is left of layer 2: 2.0005 against 2.0 is
 * within the tolerance, so it takes the rest without counting as too thick.
 */
#include "design/podwarstwy.h"

#include <cmath>

namespace design {

OcenaPodwarstwy OcenPodwarstwe(double wpisana, double reszta)
{
    const double nadmiar = wpisana - reszta;
    OcenaPodwarstwy ocena;
    ocena.ZaGruba = nadmiar > TolerancjaPodwarstwy;
    ocena.BierzeReszte = ocena.ZaGruba || std::abs(nadmiar) <= TolerancjaPodwarstwy || wpisana == 0;
    return ocena;
}

bool ZostajeNaPodwarstwe(double reszta)
{
    return reszta > TolerancjaPodwarstwy;
}

} // namespace design
