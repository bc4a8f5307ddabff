/*
 * Checks ObliczTrajektorie, which sizes the two arcs and the straight DC of a bore path from its
 * length, depths, angles and optional straight end segments. It also checks the helpers that
 * clamp, round and couple the form's up-down fields. Worked examples run through one parameterised
 * test that compares radii, lengths, status text, yellow-field flags and the comma-locale display.
 * Further tests cover the heights of the straights, which failing check names the status, exact
 * equality at the limits, the Blad and Obliczalna verdict, and ArithmeticError on undefined input.
 */
#include "design/trajektoria.h"

#include "platform/errors.h"
#include "platform/numbers.h"
#include "support/qtprinters.h"
#include "support/testnames.h"
#include "testsupport.h"

#include <gtest/gtest.h>

namespace {

using design::DaneTrajektorii;
using design::ObliczTrajektorie;
using designtest::matchesToDigits;

// The form's defaults: 200 m, depths 6 m, angles 15 degrees, minimum radius
// 60 m, no straight end segments.
DaneTrajektorii domyslne()
{
    // Designated initializers must follow DaneTrajektorii's member order. Fields not named keep
    // their defaults, such as OdcinkiProste, which a later test sets.
    return {.L = 200, .L1 = 0, .L5 = 0, .HC = 6, .HD = 6, .Alfa = 15, .Beta = 15, .MinR = 60};
}

struct GeometryCase {
    const char* name;
    DaneTrajektorii dane;
    // One radius and one arc length serve both arcs in every case, since HC equals HD and Alfa
    // equals Beta.
    double radius, L2, L3;             // to the digits the worked examples give
    double radiusFull, L2Full, L3Full; // to 17 digits
    const char* shownRadius;           // under the comma locale, "0.0"
    const char* shownL2;
    const char* shownL3;
    QString status;
    bool yellowMinR, yellowRwe, yellowRwy, yellowL3;
};

// Takes the input by value and returns a changed copy with both straights set to the same length.
DaneTrajektorii with(DaneTrajektorii d, double L, double L15)
{
    d.L = L;
    d.L1 = d.L5 = L15;
    return d;
}

// Its radius of 58.045 falls under MinR 60, so MinR and both arcs are marked, and ED, the last
// failing arc check, names the status.
const DaneTrajektorii short100{
    .L = 100, .L1 = 12, .L5 = 12, .HC = 3, .HD = 3, .Alfa = 10, .Beta = 10, .MinR = 60};

// clang-format off
const GeometryCase geometryCases[] = {
    {"defaults", domyslne(),
     175.083, 45.315, 109.370, 175.08305589168, 45.31482294702783, 109.37035410594433, "175,1", "45,3", "109,4",
     design::KomunikatTrajektoriaPrawidlowa, false, false, false, false},
    {"straights12", with(domyslne(), 200, 12),
     81.256, 21.031, 133.939, 81.2563432088642, 21.030686191076377, 133.93862761784726, "81,3", "21,0", "133,9",
     design::KomunikatTrajektoriaPrawidlowa, false, false, false, false},
    {"short100", short100,
     58.045, 10.079, 55.841, 58.04505856573449, 10.079417202029214, 55.84116559594156, "58,0", "10,1", "55,8",
     design::KomunikatPromienED, true, true, true, false},
    {"short80", with(domyslne(), 80, 0),
     175.083, 45.315, -10.630, 175.08305589168, 45.31482294702783, -10.629645894055656, "175,1", "45,3", "-10,6",
     design::KomunikatDlugoscDC, false, false, false, true},
};
// clang-format on

class GeometryTest : public ::testing::TestWithParam<GeometryCase> {};

TEST_P(GeometryTest, RadiiLengthsVerdictAndYellowFields)
{
    const GeometryCase& c = GetParam();
    const auto w = ObliczTrajektorie(c.dane);
    EXPECT_TRUE(matchesToDigits(w.Rwe, c.radius, 3));
    EXPECT_TRUE(matchesToDigits(w.Rwy, c.radius, 3));
    EXPECT_TRUE(matchesToDigits(w.L2, c.L2, 3));
    EXPECT_TRUE(matchesToDigits(w.L4, c.L2, 3));
    // L3 is what remains of L after the straights and both arcs: 200 − 2 × 45.315 = 109.370, and
    // for short80, 80 − 90.630 = −10.630.
    EXPECT_TRUE(matchesToDigits(w.L3, c.L3, 3));
    EXPECT_TRUE(designtest::agreesWith(w.Rwe, c.radiusFull));
    EXPECT_TRUE(designtest::agreesWith(w.L2, c.L2Full));
    EXPECT_TRUE(designtest::agreesWith(w.L3, c.L3Full));
    // Every case has HC equal to HD, so Hmax equals HC.
    EXPECT_EQ(w.Hmax, c.dane.HC);
    EXPECT_EQ(w.Status, c.status);
    EXPECT_EQ(w.ZolteMinR, c.yellowMinR);
    EXPECT_EQ(w.ZolteRwe, c.yellowRwe);
    EXPECT_EQ(w.ZolteRwy, c.yellowRwy);
    EXPECT_EQ(w.ZolteL3, c.yellowL3);

    // The pattern "0.0" under the comma locale shows one decimal with a comma, for example 175.083
    // → "175,1" and −10.630 → "-10,6".
    platform::LocaleOverride comma(designtest::commaLocale());
    const QString pattern = QStringLiteral("0.0");
    EXPECT_EQ(platform::formatNumber(w.Rwe, pattern), QString::fromUtf8(c.shownRadius));
    EXPECT_EQ(platform::formatNumber(w.L2, pattern), QString::fromUtf8(c.shownL2));
    EXPECT_EQ(platform::formatNumber(w.L3, pattern), QString::fromUtf8(c.shownL3));
}

INSTANTIATE_TEST_SUITE_P(WorkedExamples, GeometryTest, ::testing::ValuesIn(geometryCases),
                         testnames::ByName());

TEST(Geometry, StraightEndSegmentsHeights)
{
    const auto w = ObliczTrajektorie(with(domyslne(), 200, 12));
    // Agrees with L1 × tan 15° = 12 × 0.26795 ≈ 3.215.
    EXPECT_TRUE(matchesToDigits(w.HBA, 3.215, 3));
    EXPECT_TRUE(matchesToDigits(w.HFE, 3.215, 3));
    EXPECT_TRUE(designtest::agreesWith(w.HBA, 3.2153898230174023));
    // The arcs take the rest of each depth: 6 − 3.215 ≈ 2.785.
    EXPECT_DOUBLE_EQ(w.HCB, 6 - w.HBA);
    EXPECT_DOUBLE_EQ(w.HED, 6 - w.HFE);
}

TEST(Geometry, EachFailingCheckPaintsItsFieldsAndTheLastOneNamesTheStatus)
{
    DaneTrajektorii d = domyslne();
    // The radius scales with the arc's height: 175.083 for 6 m and 81.256 for 2.785 m both give
    // about 29.18 per metre at 15°, so HD 2 gives about 58.4 m, below 60.
    d.HD = 2; // entry arc below the minimum only
    auto w = ObliczTrajektorie(d);
    EXPECT_EQ(w.Status, design::KomunikatPromienED);
    EXPECT_TRUE(w.ZolteMinR && w.ZolteRwy);
    EXPECT_FALSE(w.ZolteRwe || w.ZolteL3);

    d = domyslne();
    d.HC = 2; // exit arc only
    w = ObliczTrajektorie(d);
    // HC drives the CB arc, reported through Rwe, and HD drives ED through Rwy.
    EXPECT_EQ(w.Status, design::KomunikatPromienCB);
    EXPECT_TRUE(w.ZolteMinR && w.ZolteRwe);
    EXPECT_FALSE(w.ZolteRwy || w.ZolteL3);

    // DC is checked last, so its message names the status even though both arcs fail too.
    d.MinR = 500; // both arcs and, with a short bore, DC too
    d.L = 50;
    w = ObliczTrajektorie(d);
    EXPECT_EQ(w.Status, design::KomunikatDlugoscDC);
    EXPECT_TRUE(w.ZolteMinR && w.ZolteRwe && w.ZolteRwy && w.ZolteL3);
}

TEST(Geometry, EqualityPassesEveryCheck)
{
    DaneTrajektorii d = domyslne();
    const auto first = ObliczTrajektorie(d);
    // The checks are strict: a radius equal to MinR and a DC of exactly 0 both pass.
    d.MinR = first.Rwe;        // both radii exactly at the minimum
    d.L = first.L2 + first.L4; // DC exactly 0
    const auto w = ObliczTrajektorie(d);
    EXPECT_EQ(w.L3, 0);
    EXPECT_EQ(w.Rwe, d.MinR);
    EXPECT_EQ(w.Status, design::KomunikatTrajektoriaPrawidlowa);
    EXPECT_FALSE(w.ZolteMinR || w.ZolteRwe || w.ZolteRwy || w.ZolteL3);
}

TEST(Geometry, StraightDeeperThanItsArcGivesNegativeRadiusWithoutRefusal)
{
    DaneTrajektorii d = with(domyslne(), 200, 12);
    // BA takes 3.215 m, leaving −2.215 m for the CB arc, so the radius turns negative, about
    // −2.215 × 29.18 ≈ −64.6, with only the CB status and no exception.
    d.HC = 1; // BA alone falls 3.2 m
    const auto w = ObliczTrajektorie(d);
    EXPECT_LT(w.Rwe, 0);
    EXPECT_LT(w.L2, 0);
    EXPECT_EQ(w.Status, design::KomunikatPromienCB);
}

TEST(Geometry, OneVerdictSaysWhetherAPipeCanBePulledAlongThePath)
{
    struct Case {
        const char* name;
        DaneTrajektorii dane;
        QString verdict; // empty: a pipe can be pulled along the path
        bool computable; // the installation checks can compute from it
    };
    // The comma locale fixes how the radius is written inside the verdict, as "-64,6" and "0,0".
    platform::LocaleOverride comma(designtest::commaLocale());
    DaneTrajektorii shallowC = with(domyslne(), 200, 12);
    shallowC.HC = 1;
    // With straights in use the advice adds shortening BA; flatD, without straights, gets only the
    // depth advice.
    shallowC.OdcinkiProste = true;
    DaneTrajektorii flatD = domyslne();
    flatD.HD = 0;
    DaneTrajektorii bothFaults = shallowC;
    bothFaults.L = 20;
    DaneTrajektorii belowMinimum = domyslne();
    belowMinimum.MinR = 500;
    // A radius only below MinR warns through Status but leaves Blad empty. A negative DC gives a
    // verdict yet stays computable. A radius of zero or less makes the input not computable.
    const Case cases[] = {
        {"defaults", domyslne(), QString(), true},
        {"radius below the minimum only warns", belowMinimum, QString(), true},
        {"DC of negative length", with(domyslne(), 80, 0), design::KomunikatDlugoscDC, true},
        {"CB radius below zero, straights settable", shallowC,
         QStringLiteral("Promień odcinka CB musi być większy od zera, a wynosi -64,6 m. Zwiększ zagłębienie "
                        "punktu C lub skróć odcinek BA."),
         false},
        {"ED radius zero on the 3-segment path", flatD,
         QStringLiteral("Promień odcinka ED musi być większy od zera, a wynosi 0,0 m. Zwiększ zagłębienie "
                        "punktu D."),
         false},
        {"a radius not positive before a negative DC", bothFaults,
         design::KomunikatPromieniaNiedodatniego(true, ObliczTrajektorie(bothFaults).Rwe, true), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto w = ObliczTrajektorie(c.dane);
        EXPECT_EQ(w.Blad, c.verdict);
        EXPECT_EQ(w.Obliczalna, c.computable);
    }
    // bothFaults also has a negative DC, yet its verdict above names the radius, so a non-positive
    // radius takes precedence.
    EXPECT_LT(ObliczTrajektorie(bothFaults).L3, 0);
}

TEST(Geometry, UndefinedInputRaisesInsteadOfInfinity)
{
    DaneTrajektorii d = domyslne();
    d.Alfa = 0;
    // A zero angle and a 1e308 depth must raise ArithmeticError rather than yield a non-finite
    // result.
    EXPECT_THROW(ObliczTrajektorie(d), platform::ArithmeticError);
    d = domyslne();
    d.HD = 1e308;
    EXPECT_THROW(ObliczTrajektorie(d), platform::ArithmeticError);
}

TEST(UpDowns, AnglesAreClampedWithCommaTextsAndRoundedToHalfDegrees)
{
    struct Case {
        double typed;
        const char* text; // nullptr: the typed text stays
        double value;
        int position;
    };
    // Angles are clamped to 5 to 35 degrees, and only a clamped angle returns replacement text.
    // The position is twice the angle rounded half to even: 30.5 → 30 and 31.5 → 32.
    const Case cases[] = {
        {40, "35,0", 35, 70}, {3, "5,0", 5, 10},           {35, nullptr, 35, 70},
        {5, nullptr, 5, 10},  {15.25, nullptr, 15.25, 30}, {15.75, nullptr, 15.75, 32},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        const auto k = design::ZacisnijKat(c.typed);
        ASSERT_EQ(k.Tekst.has_value(), c.text != nullptr);
        if (c.text) {
            EXPECT_EQ(*k.Tekst, QString::fromLatin1(c.text));
        }
        EXPECT_EQ(k.Wartosc, c.value);
        EXPECT_EQ(k.Pozycja, c.position);
    }
    // Halves the position: 31 → 15.5.
    EXPECT_EQ(design::KatZPozycji(30), 15.0);
    EXPECT_EQ(design::KatZPozycji(31), 15.5);
}

TEST(UpDowns, DepthsInTenthsRoundedHalfToEven)
{
    // Positions are tenths of a metre, and halves go to the even neighbour: 62.5 → 62 and 63.5 →
    // 64.
    EXPECT_EQ(design::PozycjaGlebokosci(6.25), 62);
    EXPECT_EQ(design::PozycjaGlebokosci(6.35), 64);
    EXPECT_EQ(design::PozycjaGlebokosci(6), 60);
    EXPECT_EQ(design::PozycjaGlebokosci(0), 0);
    EXPECT_EQ(design::GlebokoscZPozycji(62), 6.2);
    EXPECT_EQ(design::GlebokoscZPozycji(1), 0.1);
}

TEST(UpDowns, CouplingKeepsTheDifferenceFromTheLastMovedMember)
{
    using design::PozycjaPartnera;
    // HC 8,0 and HD 6,0 ticked: difference 20 steps.
    auto p = design::SprzezPare(81, 60, 1, 0, 20); // HC clicked up
    ASSERT_TRUE(p);
    EXPECT_EQ(p->Ustaw, PozycjaPartnera::Czlon::Wy);
    EXPECT_EQ(p->Pozycja, 61);
    p = design::SprzezPare(81, 59, 0, 1, 20); // HD clicked down twice
    ASSERT_TRUE(p);
    EXPECT_EQ(p->Ustaw, PozycjaPartnera::Czlon::We);
    // HD at 59 sets HC to 59 + 20 = 79.
    EXPECT_EQ(p->Pozycja, 79);
    // When neither member has moved, no partner position is returned.
    EXPECT_FALSE(design::SprzezPare(81, 59, 0, 0, 20)); // neither has moved yet
}

} // namespace
