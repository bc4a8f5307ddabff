/*
 * Checks ObliczKrytCisnPluczki against a gravel and a layered clay example, its constants,
 * groundwater cut at the crown, a crown at the surface and inputs that must raise. The helpers
 * warstwy and dane build each DaneKrytCisnPluczki: layer heights and the Rpmax divisor go into
 * WarstwyPluczki, PolozenieOtworuPluczki derives the hole position from them, the borehole
 * diameter and the groundwater depth, and the rest is copied field by field. Each example checks
 * the derived position before the results.
 */
#include "design/krytcisnpluczki.h"

#include "platform/errors.h"
#include "testsupport.h"

#include <gtest/gtest.h>

namespace {

using design::DaneKrytCisnPluczki;
using design::ObliczKrytCisnPluczki;
using design::PolozenieOtworuPluczki;
using design::WarstwyPluczki;
using design::WartosciWarstw;
using designtest::agreesWith;
using designtest::matchesToDigits;

// The divisor is stored in the layers and dane copies it into the input too, so the position and
// the calculation use the same value.
WarstwyPluczki warstwy(double H1, double H21, double H22, double H23, double dzielnik)
{
    WarstwyPluczki w;
    w.H1 = H1;
    w.H21 = H21;
    w.H22 = H22;
    w.H23 = H23;
    w.DzielnikRpMax = dzielnik;
    return w;
}

// Fields are given in order: friction angle in degrees, cohesion, Poisson's ratio and modulus in
// MPa (ModulEMPa reads back 137 for 137).
struct Grunt1 {
    double KatTarcia, Kohezja, Poisson, ModulE;
};

DaneKrytCisnPluczki dane(const WarstwyPluczki& w, double Do, double hw, double hc, WartosciWarstw ciezary,
                         Grunt1 grunt)
{
    DaneKrytCisnPluczki d;
    d.Polozenie = PolozenieOtworuPluczki(w, Do, hw);
    d.Do = Do;
    d.hc = hc;
    d.Ciezary = ciezary;
    d.DzielnikRpMax = w.DzielnikRpMax;
    d.KatTarcia = grunt.KatTarcia;
    d.Kohezja = grunt.Kohezja;
    d.Poisson = grunt.Poisson;
    d.ModulE = grunt.ModulE;
    return d;
}

// Gravel of medium density (item 1) 3.0 m high over a 210 mm borehole,
// groundwater 1.0 m deep, no watercourse.
DaneKrytCisnPluczki zwir()
{
    // Hc = 3.0 - 0.105 (the 0.21 m hole's radius) = 2.895; with groundwater at 1.0 m, 1.0 m weighs
    // 19 and 1.895 m weighs 10.66435, giving ObcGrunt 39.209.
    return dane(warstwy(3.0, 0, 0, 0, 1.5), 0.21, 1.0, 0, {19, 0, 0, 0}, {38, 0, 0.20, 137});
}

// Consolidated semi-compact clay (item 9) 2.0 m, coarse sand (item 3) 1.5 m
// and unconsolidated clay (item 13) 1.0 m over a 250 mm borehole, groundwater
// 2.0 m deep, so in layer 2.1.
DaneKrytCisnPluczki gliny(double hc)
{
    // Htot = 2.0 + 1.5 + 1.0 = 4.5 and Hc = 4.5 - 0.125 = 4.375; the expectations below place
    // layer 2.2 at the top, 2.1 under it and layer 1 around the hole.
    return dane(warstwy(2.0, 1.5, 1.0, 0, 2.0), 0.25, 2.0, hc, {20, 18.5, 19, 0}, {25, 50, 0.25, 67});
}

TEST(CriticalDrillingFluidPressure, GravelExample)
{
    const DaneKrytCisnPluczki d = zwir();
    EXPECT_TRUE(matchesToDigits(d.Polozenie.Htot, 3.0, 1));
    EXPECT_TRUE(matchesToDigits(d.Polozenie.Hc, 2.895, 3));
    EXPECT_TRUE(matchesToDigits(d.Polozenie.Grubosci[0], 2.895, 3));
    const auto w = ObliczKrytCisnPluczki(d);
    EXPECT_TRUE(matchesToDigits(w.Obciazenie.ObcGrunt, 39.209, 3));
    EXPECT_TRUE(agreesWith(w.Obciazenie.ObcGrunt, 19 * 1 + 10.66435 * 1.895));
    EXPECT_TRUE(matchesToDigits(w.u, 28.390, 3));
    // Rpmax = Hc / divisor: 2.895 / 1.5 = 1.93, as 4.375 / 2.0 = 2.1875 in the clay example.
    EXPECT_TRUE(matchesToDigits(w.Rpmax, 1.93, 2));
    EXPECT_TRUE(matchesToDigits(w.pmax, 389.0, 1));
    EXPECT_TRUE(matchesToDigits(w.plim, 876.4, 1));
    EXPECT_TRUE(matchesToDigits(w.s0, 27.1, 1));
    // Wynik = u + p: 28.390 + 389.0 = 417.4; in the clay example 9.80665 * 4.375 = 42.9 plus 933.3
    // gives 976.2.
    EXPECT_TRUE(matchesToDigits(w.Wynik, 417.4, 1));
    EXPECT_DOUBLE_EQ(w.p, w.pmax) << "the cavity pressure at Rpmax is the smaller";
    EXPECT_TRUE(matchesToDigits(w.KatTarciaStopnie, 38.0, 1));
    EXPECT_TRUE(matchesToDigits(w.ModulEMPa, 137.0, 1));
}

TEST(CriticalDrillingFluidPressure, LayeredClayExample)
{
    const DaneKrytCisnPluczki d = gliny(0);
    EXPECT_TRUE(matchesToDigits(d.Polozenie.Htot, 4.5, 1));
    EXPECT_TRUE(matchesToDigits(d.Polozenie.Hc, 4.375, 3));
    EXPECT_EQ(d.Polozenie.hw, 2.0);
    const auto w = ObliczKrytCisnPluczki(d);
    EXPECT_EQ(w.Obciazenie.LiczbaWarstw, 3);
    EXPECT_EQ(w.Obciazenie.ObcGruntPod[2], 0) << "layer 2.2 lies above the table";
    EXPECT_GT(w.Obciazenie.ObcGruntPod[1], 0) << "the table lies in layer 2.1";
    EXPECT_EQ(w.Obciazenie.ObcGruntSucha[0], 0) << "layer 1 lies below the table";
    EXPECT_TRUE(matchesToDigits(w.Obciazenie.ObcGrunt, 64.453, 3));
    EXPECT_TRUE(matchesToDigits(w.Rpmax, 2.1875, 4));
    EXPECT_TRUE(matchesToDigits(w.pmax, 933.3, 1));
    EXPECT_TRUE(matchesToDigits(w.plim, 1104.5, 1));
    EXPECT_TRUE(matchesToDigits(w.s0, 50.8, 1));
    EXPECT_TRUE(matchesToDigits(w.Wynik, 976.2, 1));

    const auto nadCiekiem = ObliczKrytCisnPluczki(gliny(1.5));
    // A watercourse of depth hc adds its water column to the vertical stress: 9.80665 * 1.5 on top
    // of the soil load.
    EXPECT_TRUE(agreesWith(nadCiekiem.sv, 9.80665 * 1.5 + w.Obciazenie.ObcGrunt));
    EXPECT_TRUE(matchesToDigits(nadCiekiem.Wynik, 1042.3, 1));
}

TEST(CriticalDrillingFluidPressure, MethodConstants)
{
    const auto w = ObliczKrytCisnPluczki(zwir());
    EXPECT_EQ(w.phi, 38 * 0.0174532925) << "degrees by 0.0174532925, not pi/180";
    // u uses the whole crown depth Hc = 2.895, not the 1.895 m below the water table.
    EXPECT_TRUE(agreesWith(w.u, 9.80665 * 2.895));
    // With Poisson 0.20, 2 * (1 + 0.20) = 2.4, so G = E / (2(1 + ν)) with E in kPa.
    EXPECT_TRUE(agreesWith(w.G, 137000 / 2.4));
    // For 38 degrees sin φ is about 0.616, so e is about -0.381.
    EXPECT_TRUE(agreesWith(w.e, -std::sin(w.phi) / (1 + std::sin(w.phi))));
}

TEST(CriticalDrillingFluidPressure, GroundwaterDepthCutToTheCrown)
{
    // Groundwater at 5.0 m lies below the crown at 2.895 m and is cut to it, so the whole column
    // weighs 19 * 2.895 = 55.005.
    auto d = dane(warstwy(3.0, 0, 0, 0, 1.5), 0.21, 5.0, 0, {19, 0, 0, 0}, {38, 0, 0.20, 137});
    EXPECT_TRUE(matchesToDigits(d.Polozenie.hw, 2.895, 3));
    const auto sucho = ObliczKrytCisnPluczki(d);
    EXPECT_TRUE(agreesWith(sucho.Obciazenie.ObcGrunt, 19 * d.Polozenie.Hc)) << "the whole column dry";

    // Groundwater at 0 puts the whole column under water: 10.66435 * 2.895 = 30.873.
    d.Polozenie = PolozenieOtworuPluczki(warstwy(3.0, 0, 0, 0, 1.5), 0.21, 0);
    const auto zalane = ObliczKrytCisnPluczki(d);
    EXPECT_TRUE(agreesWith(zalane.Obciazenie.ObcGrunt, (19 - 8.33565) * d.Polozenie.Hc)) << "all submerged";
}

// A crown at the surface gives no plastic zone: the reduced limit pressure
// alone counts.
TEST(CriticalDrillingFluidPressure, NoPlasticZoneAtTheSurface)
{
    // A 0.105 m layer equals the hole's radius, so Hc is 0 and Rpmax = 0 / 1.5 = 0; the 2.0 m
    // watercourse leaves that unchanged.
    auto d = dane(warstwy(0.105, 0, 0, 0, 1.5), 0.21, 1.0, 2.0, {19, 0, 0, 0}, {38, 0, 0.20, 137});
    ASSERT_EQ(d.Polozenie.Hc, 0);
    const auto w = ObliczKrytCisnPluczki(d);
    EXPECT_EQ(w.Rpmax, 0);
    EXPECT_EQ(w.pmax, 0);
    EXPECT_GT(w.plim, 0);
    EXPECT_EQ(w.p, w.plim);
    EXPECT_EQ(w.Wynik, w.u + w.plim);
}

// Each undefined step raises instead of giving inf or nan.
TEST(CriticalDrillingFluidPressure, UndefinedInputsRaise)
{
    struct Case {
        const char* what;
        DaneKrytCisnPluczki dane;
    };
    auto bezTarcia = zwir();
    bezTarcia.KatTarcia = 0;
    auto bezModulu = zwir();
    bezModulu.ModulE = 0;
    auto bezDzielnika = zwir();
    bezDzielnika.DzielnikRpMax = 0;
    // Nothing presses on the hole and it has no radius: the power of the
    // cavity pressure gets a base of 0.
    auto bezOtworu = dane(warstwy(1.0, 0, 0, 0, 1.5), 0, 0, 0, {8.33565, 0, 0, 0}, {38, 0, 0.2, 137});
    // Each case puts a zero where the calculation divides or raises a power.
    const Case cases[] = {{"friction angle 0", bezTarcia},
                          {"modulus 0", bezModulu},
                          {"divisor 0", bezDzielnika},
                          {"power of 0", bezOtworu}};
    // The message after each check names the case, so a failing one is identified inside the loop.
    for (const Case& c : cases)
        EXPECT_THROW(ObliczKrytCisnPluczki(c.dane), platform::ArithmeticError) << c.what;
}

} // namespace
