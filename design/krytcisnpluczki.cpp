/*
 * Computes the critical drilling-fluid pressure in two steps. PolozenieOtworuPluczki places the
 * hole in the soil layers. ObliczKrytCisnPluczki takes that placement with the soil data and gets
 * the overburden load from ObliczObcGrunt. It then derives the stresses and the shear modulus G,
 * and returns the chosen cavity pressure plus the water pressure u. The result keeps every
 * intermediate value, with the angle and the modulus converted back to the input units.
 */
#include "design/krytcisnpluczki.h"

#include "platform/errors.h"

#include <cmath>

namespace design {

namespace {

using platform::checkedDivide;
using platform::checkedFinite;

// The method's own constants: water at 9.80665 kN/m3, degrees to radians by
// 0.0174532925 (not pi/180), nine tenths of the limit pressure.
constexpr double CiezarWody = 9.80665;
constexpr double StopienWRadianach = 0.0174532925;
constexpr double RedukcjaGranicy = 0.9;

} // namespace

PolozenieOtworu PolozenieOtworuPluczki(const WarstwyPluczki& w, double Do, double hw)
{
    PolozenieOtworu p;
    p.Htot = checkedFinite(w.H1 + w.H21 + w.H22 + w.H23);
    // Hc is the layer total less half of Do, and the first layer is thinned the same way: H1=3,
    // Do=0.4 and three more layers of 1 give Hc=5.8.
    p.Hc = checkedFinite(w.H1 - Do * 0.5 + w.H21 + w.H22 + w.H23);
    // A water level below Hc is cut to Hc, so with Hc=5.8 an hw of 7 becomes 5.8.
    p.hw = hw > p.Hc ? p.Hc : hw;
    p.Grubosci = {checkedFinite(w.H1 - Do * 0.5), w.H21, w.H22, w.H23};
    return p;
}

WynikKrytCisnPluczki ObliczKrytCisnPluczki(const DaneKrytCisnPluczki& d)
{
    WynikKrytCisnPluczki w;
    const PolozenieOtworu& poz = d.Polozenie;
    DaneObciazeniaGruntu obciazenie;
    obciazenie.Grubosci = poz.Grubosci;
    obciazenie.Ciezary = d.Ciezary;
    obciazenie.Hw = poz.hw;
    w.Obciazenie = ObliczObcGrunt(obciazenie);

    w.u = checkedFinite(CiezarWody * poz.Hc);
    w.phi = checkedFinite(d.KatTarcia * StopienWRadianach);
    const double c = d.Kohezja;
    const double nu = d.Poisson;
    w.Ep = checkedFinite(d.ModulE * 1000);
    w.G = checkedDivide(w.Ep, (nu + 1) * 2);
    w.sv = checkedFinite(CiezarWody * d.hc + w.Obciazenie.ObcGrunt);
    const double sinPhi = std::sin(w.phi);
    const double cosPhi = std::cos(w.phi);
    // s0 is the mean of sv and (1 − sin φ)·sv: φ=30° and sv=100 give (50+100)/2=75.
    w.s0 = checkedFinite(((1 - sinPhi) * w.sv + w.sv) * 0.5);
    w.R0 = d.Do * 0.5;
    w.Rpmax = checkedDivide(poz.Hc, d.DzielnikRpMax);
    w.Q = checkedDivide(sinPhi * w.s0 + cosPhi * c, w.G);
    w.A = checkedFinite((sinPhi + 1) * w.s0 + cosPhi * c);
    w.e = checkedDivide(-sinPhi, 1 + sinPhi);

    // The cavity pressure for a power base; c cot(phi) is needed only here,
    // and a friction angle of 0 makes it undefined.
    const auto cisnienieWneki = [&](double podstawa) {
        const double cCot = checkedFinite(c * checkedDivide(1, std::tan(w.phi)));
        return checkedFinite((cCot + w.A) * platform::checkedPow(podstawa, w.e) - cCot);
    };
    // pmax is computed only when Rpmax is non-zero, and plim only when Q is non-zero.
    if (w.Rpmax != 0) {
        const double r = checkedDivide(w.R0, w.Rpmax);
        w.pmax = cisnienieWneki(checkedFinite(r * r + w.Q));
    }
    if (w.Q != 0)
        w.plim = cisnienieWneki(w.Q);
    w.plim = w.plim * RedukcjaGranicy;
    // p is the smaller of the reduced limit and pmax, but a pmax of exactly 0 counts as none: plim
    // 200 with pmax 150 gives 150, and with pmax 0 gives 200.
    w.p = w.plim < w.pmax || w.pmax == 0 ? w.plim : w.pmax;
    w.Wynik = checkedFinite(w.u + w.p);

    w.KatTarciaStopnie = w.phi / StopienWRadianach;
    w.ModulEMPa = w.Ep / 1000;
    return w;
}

} // namespace design
