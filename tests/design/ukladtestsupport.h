#pragma once
// The bore paths and the 800-pixel layout the drawing, readout and obstacle
// tests share: the form's default path (200 m, depths 6 m, angles 15
// degrees) with or without straight end segments.

#include "design/design.h"
#include "design/trajektoria.h"
#include "design/ukladrysunku.h"

namespace designtest {

// The path as the recomputation leaves it in the design state.
inline design::Trajektoria sciezka(const design::DaneTrajektorii& d)
{
    const design::WynikTrajektorii w = design::ObliczTrajektorie(d);
    design::Trajektoria t;
    t.L = d.L;
    t.L1 = d.L1;
    t.L5 = d.L5;
    t.HC = d.HC;
    t.HD = d.HD;
    t.Alfa = d.Alfa;
    t.Beta = d.Beta;
    t.MinR = d.MinR;
    t.L2 = w.L2;
    t.L3 = w.L3;
    t.L4 = w.L4;
    t.Rwe = w.Rwe;
    t.Rwy = w.Rwy;
    t.Hmax = w.Hmax;
    t.HBA = w.HBA;
    t.HCB = w.HCB;
    t.HED = w.HED;
    t.HFE = w.HFE;
    return t;
}

// The default path; both straights `prosty` long.
inline design::Trajektoria sciezka(double prosty = 0, double HC = 6, double HD = 6)
{
    return sciezka(
        {.L = 200, .L1 = prosty, .L5 = prosty, .HC = HC, .HD = HD, .Alfa = 15, .Beta = 15, .MinR = 60});
}

// The layout of a drawing W pixels wide, as the recomputation sets it.
inline design::UkladRysunku uklad(const design::Trajektoria& t, int W = 800)
{
    design::UkladRysunku u;
    u.MargBoczny = 42;
    u.MargGorny = 25;
    u.SzerPrzerwy = 60;
    u.Skala = design::ObliczSkale(W, t, u).Skala;
    u.SzerRysunku = W;
    u.ZakresSuwaka = W - 84;
    return u;
}

inline design::UkladWspolrzednych wspolrzedne(const design::Trajektoria& t, int W = 800)
{
    return design::UkladWspolrzednych(t, uklad(t, W));
}

} // namespace designtest
