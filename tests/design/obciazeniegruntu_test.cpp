#include "design/obciazeniegruntu.h"

#include "design/calculationerror.h"
#include "testsupport.h"

#include <gtest/gtest.h>

namespace {

using design::DaneObciazeniaGruntu;
using design::ObliczObcGrunt;
using design::WartosciWarstw;
using designtest::agreesWith;
using designtest::matchesToDigits;

constexpr double Wypor = 8.33565;

DaneObciazeniaGruntu dane(WartosciWarstw grubosci, WartosciWarstw ciezary, double hw)
{
    DaneObciazeniaGruntu d;
    d.Grubosci = grubosci;
    d.Ciezary = ciezary;
    d.Hw = hw;
    return d;
}

TEST(SoilOverburden, UnitWeightsOfAllFourLayers)
{
    const auto w = ObliczObcGrunt(dane({2, 0, 0, 0}, {19, 18.5, 20, 0}, 1));
    EXPECT_EQ(w.CiezarW, (WartosciWarstw{19, 18.5, 20, 0}));
    EXPECT_EQ(w.CiezarPodW, (WartosciWarstw{19 - Wypor, 18.5 - Wypor, 20 - Wypor, -Wypor}));
}

// The operational defaults: 6.90 m of layer 1 at 19 kN/m3 under a table 1 m
// deep; and the two drilling-fluid examples (crown 2.895 m under 3 m of
// soil; three layers with the table in layer 2.1).
TEST(SoilOverburden, WorkedExamples)
{
    const auto domyslne = ObliczObcGrunt(dane({6.9, 0, 0, 0}, {19, 0, 0, 0}, 1));
    EXPECT_EQ(domyslne.LiczbaWarstw, 1);
    EXPECT_TRUE(matchesToDigits(domyslne.ObcGruntSucha[0], 19.00, 2));
    EXPECT_TRUE(matchesToDigits(domyslne.ObcGruntPod[0], 62.92, 2));
    EXPECT_TRUE(matchesToDigits(domyslne.ObcGrunt, 81.92, 2));

    const auto jednaWarstwa = ObliczObcGrunt(dane({2.895, 0, 0, 0}, {19, 0, 0, 0}, 1));
    EXPECT_TRUE(matchesToDigits(jednaWarstwa.ObcGrunt, 39.209, 3));

    const auto trzyWarstwy = ObliczObcGrunt(dane({1.875, 1.5, 1.0, 0}, {20, 18.5, 19, 0}, 2));
    EXPECT_EQ(trzyWarstwy.LiczbaWarstw, 3);
    EXPECT_EQ(trzyWarstwy.ObcGruntSucha, (WartosciWarstw{0, 18.5, 19, 0}));
    EXPECT_TRUE(agreesWith(trzyWarstwy.ObcGruntPod[1], (18.5 - Wypor) * 0.5));
    EXPECT_TRUE(agreesWith(trzyWarstwy.ObcGruntPod[0], (20 - Wypor) * 1.875));
    EXPECT_TRUE(matchesToDigits(trzyWarstwy.ObcGrunt, 64.453, 3));
}

// Layer 1 of 2 m under 3 m of layer 2.1, thicknesses from the crown up.
TEST(SoilOverburden, TableInEachPosition)
{
    const double g1 = 19, g21 = 18.5;
    const double p1 = g1 - Wypor, p21 = g21 - Wypor;
    struct Case {
        double hw;
        double sucha1, pod1, sucha21, pod21;
    };
    const Case cases[] = {
        {4, g1, p1, 3 * g21, 0},       // in layer 1, 1 m below its top
        {1, 0, 2 * p1, g21, 2 * p21},  // in the top layer
        {3, 0, 2 * p1, 3 * g21, 0},    // on the boundary: the upper layer is dry
        {5, 2 * g1, 0, 3 * g21, 0},    // at the crown: all dry
        {6, 3 * g1, -p1, 3 * g21, 0},  // below the crown: layer 1 takes it
        {0, 0, 2 * p1, 0, 3 * p21},    // at the surface: all submerged
        {-1.5, 0, 2 * p1, 0, 3 * p21}, // above the surface: all submerged
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hw);
        const auto w = ObliczObcGrunt(dane({2, 3, 0, 0}, {g1, g21, 0, 0}, c.hw));
        EXPECT_EQ(w.LiczbaWarstw, 2);
        EXPECT_TRUE(agreesWith(w.ObcGruntSucha[0] + 1, c.sucha1 + 1));
        EXPECT_TRUE(agreesWith(w.ObcGruntPod[0] + 1, c.pod1 + 1));
        EXPECT_TRUE(agreesWith(w.ObcGruntSucha[1] + 1, c.sucha21 + 1));
        EXPECT_TRUE(agreesWith(w.ObcGruntPod[1] + 1, c.pod21 + 1));
        EXPECT_TRUE(agreesWith(w.ObcGrunt, c.sucha1 + c.pod1 + c.sucha21 + c.pod21));
    }
}

// The boundaries are running sums from the top: a table typed as 0.3 under
// layers of 0.1 and 0.2 (whose sum is not exactly 0.3) falls in exactly one
// of them, and the overburden is the dry column plus nothing submerged.
TEST(SoilOverburden, TableOnASummedBoundaryFallsInOneLayer)
{
    const auto w = ObliczObcGrunt(dane({1, 0.2, 0.1, 0}, {20, 20, 20, 0}, 0.3));
    EXPECT_EQ(w.LiczbaWarstw, 3);
    EXPECT_TRUE(matchesToDigits(w.ObcGruntSucha[2] + w.ObcGruntSucha[1], 6, 9));
    EXPECT_TRUE(matchesToDigits(w.ObcGruntPod[0], 1 * (20 - Wypor), 9));
    EXPECT_TRUE(matchesToDigits(w.ObcGrunt, 6 + 20 - Wypor, 9));
}

TEST(SoilOverburden, LayersInUseByTheLastRuleThatApplies)
{
    struct Case {
        WartosciWarstw grubosci;
        int liczba;
    };
    const Case cases[] = {
        {{3, 0, 0, 0}, 1},   {{3, 1, 0, 0}, 2}, {{3, 1, 2, 0}, 3},
        {{3, 1, 2, 0.5}, 4}, {{3, 0, 2, 0}, 3}, // an empty 2.1 under 2.2 counts with thickness 0
        {{3, 0, 2, -1}, 1},                     // only the first rule applies
        {{3, 1, 0, 0.5}, 4},                    // an empty 2.2 under 2.3
    };
    for (const auto& c : cases) {
        const auto w = ObliczObcGrunt(dane(c.grubosci, {20, 19, 18, 17}, 10));
        EXPECT_EQ(w.LiczbaWarstw, c.liczba);
        double suma = 0;
        for (int i = 0; i < 4; ++i) {
            if (i >= c.liczba) {
                EXPECT_EQ(w.ObcGruntSucha[i], 0);
                EXPECT_EQ(w.ObcGruntPod[i], 0);
            }
            suma += w.ObcGruntSucha[i] + w.ObcGruntPod[i];
        }
        EXPECT_TRUE(agreesWith(w.ObcGrunt, suma));
    }
}

TEST(SoilOverburden, NegativeLayerTwoIsRefused)
{
    for (const WartosciWarstw& grubosci : {WartosciWarstw{0.08, -0.05, 0, 0}, WartosciWarstw{1, 1, -1, 0}}) {
        const QString komunikat = designtest::messageOf<design::CalculationError>([&] {
            ObliczObcGrunt(dane(grubosci, {19, 19, 19, 19}, 0));
        });
        EXPECT_TRUE(komunikat.startsWith(QStringLiteral("Warstwa 2 gruntu ma ujemną grubość")))
            << komunikat.toStdString();
    }
}

} // namespace
