// The coordinate system of the bore-path drawing at a width of 800 pixels:
// scale, columns, rows, track-bar bounds, obstacle places and the cursor
// line, and the paths that cannot be drawn at all.

#include "design/ukladrysunku.h"

#include "platform/errors.h"
#include "support/testnames.h"
#include "testsupport.h"
#include "ukladtestsupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using designtest::matchesToDigits;
using designtest::sciezka;
using designtest::wspolrzedne;

struct LayoutCase {
    const char* name;
    design::Trajektoria t;
    double skala; // to five decimals
    int xE, xD, xC, xCp, xB, xA;
    int yWejscie, yWyjscie, yE, yB, yDno;
    int a, b, c, d, e;
};

// clang-format off
const LayoutCase layoutCases[] = {
    {"defaults", sciezka(), 7.23825,
     42, 370, 430, 430, 758, 758,   25, 25, 25, 25, 68,   0, 328, 358, 388, 716},
    {"straights12", sciezka(12), 9.93016,
     161, 370, 430, 430, 639, 758,  25, 25, 57, 57, 85,   119, 328, 358, 388, 597},
    {"straights12HC8", sciezka(12, 8), 8.08217,
     139, 309, 369, 369, 661, 758,  41, 25, 67, 51, 90,   97, 267, 297, 327, 619},
};
// clang-format on

class LayoutTest : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(LayoutTest, ColumnsRowsAndBoundsAt800Pixels)
{
    const LayoutCase& c = GetParam();
    const design::UkladWspolrzednych w = wspolrzedne(c.t);
    EXPECT_TRUE(matchesToDigits(w.u.Skala, c.skala, 5));
    EXPECT_EQ(w.u.ZakresSuwaka, 716);
    EXPECT_EQ(w.xF, 42);
    EXPECT_EQ(w.xE, c.xE);
    EXPECT_EQ(w.xD, c.xD);
    EXPECT_EQ(w.xC, c.xC);
    EXPECT_EQ(w.xCp, c.xCp);
    EXPECT_EQ(w.xB, c.xB);
    EXPECT_EQ(w.xA, c.xA);
    EXPECT_EQ(w.yWejscie, c.yWejscie);
    EXPECT_EQ(w.yWyjscie, c.yWyjscie);
    EXPECT_EQ(w.yE, c.yE);
    EXPECT_EQ(w.yB, c.yB);
    EXPECT_EQ(w.yDno, c.yDno);
    EXPECT_EQ(w.a, c.a);
    EXPECT_EQ(w.b, c.b);
    EXPECT_EQ(w.c, c.c);
    EXPECT_EQ(w.d, c.d);
    EXPECT_EQ(w.e, c.e);
    EXPECT_EQ(design::WysokoscRysunku(w.u.Skala, w.t, w.u), c.yDno + 145);
}

INSTANTIATE_TEST_SUITE_P(WorkedExamples, LayoutTest, ::testing::ValuesIn(layoutCases), testnames::ByName());

TEST(Layout, ObstacleColumnFollowsTheSegmentItLiesOn)
{
    const design::UkladWspolrzednych w = wspolrzedne(sciezka());
    const double D = w.t.L4 + w.t.L5;
    const double C = D + w.t.L3;
    struct Case {
        double odleglosc;
        int kolumna;
    };
    const Case cases[] = {
        {0, 42},               // F
        {13.8, 142},           // on ED, to scale
        {80, 370},             // first half of DC: at D
        {D + w.t.L3 / 2, 370}, // exactly the middle of DC: still at D
        {120, 430},            // second half: at C
        {C, 430},              // exactly C
        {200, 758},            // A, counted back from the exit side
        {1e300, 1000000758},   // absurdly far: far off the picture, no overflow
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.odleglosc);
        EXPECT_EQ(w.KolumnaPrzeszkody(c.odleglosc), c.kolumna);
    }
    EXPECT_EQ(w.WierszPrzeszkody(2), 39);
    EXPECT_EQ(w.WierszPrzeszkody(0), 25);
}

TEST(Layout, ObstacleRowIsCountedFromTheEntryLevel)
{
    const design::UkladWspolrzednych w = wspolrzedne(sciezka(12, 8));
    EXPECT_EQ(w.WierszPrzeszkody(0), w.yWejscie);
    EXPECT_EQ(w.WierszPrzeszkody(6), w.yDno);
}

TEST(Layout, CursorFindsColumnsTwoPixelsEitherSide)
{
    const design::UkladWspolrzednych w = wspolrzedne(sciezka());
    for (int P = 95; P <= 105; ++P) {
        SCOPED_TRACE(P);
        EXPECT_EQ(w.PodKursorem(142, P), P >= 98 && P <= 102);
    }
}

TEST(Layout, CursorLineStartsAtTheLevelOfItsSide)
{
    const design::UkladWspolrzednych w = wspolrzedne(sciezka(12, 8));
    const double s = w.u.Skala;
    const design::KreskaKursora przed = w.Kreska(w.c - 1);
    EXPECT_EQ(przed.Lewa, 40 + w.c - 1);
    EXPECT_EQ(przed.Gora, 41);
    EXPECT_EQ(przed.Wysokosc, std::lround(s * 6) + 80);
    const design::KreskaKursora po = w.Kreska(w.c);
    EXPECT_EQ(po.Lewa, 40 + w.c);
    EXPECT_EQ(po.Gora, 25);
    EXPECT_EQ(po.Wysokosc, std::lround(s * 8) + 80);
}

TEST(Layout, PathsThatCannotBeDrawnAreRefusedWithoutAScale)
{
    design::UkladRysunku u = designtest::uklad(sciezka());
    design::Trajektoria plaska = sciezka(0, 0, 0); // no arcs, no straights
    EXPECT_EQ(plaska.L2 + plaska.L4, 0);
    design::Trajektoria ujemna = sciezka(60, 6, 6); // both straights fall deeper than their arcs
    ASSERT_LT(ujemna.L1 + ujemna.L2 + ujemna.L4 + ujemna.L5, 0);
    design::Trajektoria znikoma = sciezka(); // an exit side that almost cancels itself out
    znikoma.L1 = 1e-9;
    znikoma.L2 = znikoma.L4 = znikoma.L5 = 0;
    znikoma.HBA = 3;
    design::Trajektoria wstecz = sciezka(); // a straight stored as a negative length
    wstecz.L1 = -200;

    // The drawing speaks only where it is the cause: a radius that is not
    // positive has been reported by the recomputation in its own words.
    const struct {
        const design::Trajektoria& t;
        std::optional<QString> komunikat;
    } cases[] = {
        {plaska, std::nullopt},
        {ujemna, std::nullopt},
        {znikoma, design::KomunikatZnikomeOdleglosci},
        {wstecz, design::KomunikatSumaOdleglosci},
    };
    for (const auto& c : cases) {
        const design::Skalowanie s = design::ObliczSkale(800, c.t, u);
        EXPECT_EQ(s.Brak, design::BrakRysunku::Trajektoria);
        EXPECT_EQ(s.Skala, 0);
        EXPECT_FALSE(design::JestRysunek(designtest::uklad(c.t)));
        EXPECT_EQ(design::KomunikatBrakuRysunku(c.t), c.komunikat);
    }
}

TEST(Layout, AWindowWithoutRoomForTheSegmentsGivesNoPicture)
{
    const design::UkladRysunku u = designtest::uklad(sciezka());
    EXPECT_EQ(design::ObliczSkale(144, sciezka(), u).Brak, design::BrakRysunku::WaskieOkno);
    EXPECT_EQ(design::ObliczSkale(100, sciezka(), u).Brak, design::BrakRysunku::WaskieOkno);
    EXPECT_EQ(design::ObliczSkale(145, sciezka(), u).Brak, design::BrakRysunku::Zaden);
}

TEST(Layout, EveryPathWithoutNegativeLengthsFitsTheWidth)
{
    // The flattest and the steepest angles, the deepest depth of the
    // up-downs against the shallowest, short and long straights: the depth
    // in pixels stays below the width, so no such path is refused.
    const design::UkladRysunku u = designtest::uklad(sciezka());
    for (const double kat : {5.0, 35.0}) {
        for (const double prosty : {0.0, 12.0, 100.0}) {
            SCOPED_TRACE(testing::Message() << kat << " degrees, straights " << prosty);
            const design::Trajektoria t = sciezka(
                {.L = 1000, .L1 = prosty, .L5 = prosty, .HC = 100, .HD = 0.1, .Alfa = kat, .Beta = kat});
            if (t.L2 < 0 || t.L4 < 0)
                continue;
            EXPECT_EQ(design::ObliczSkale(800, t, u).Brak, design::BrakRysunku::Zaden);
        }
    }
}

TEST(Layout, PixelsRoundHalfToEvenAndSaturate)
{
    EXPECT_EQ(design::Piksel(62.5), 62);
    EXPECT_EQ(design::Piksel(63.5), 64);
    EXPECT_EQ(design::Piksel(-0.5), 0);
    EXPECT_EQ(design::Piksel(1e300), 1000000000);
    EXPECT_EQ(design::Piksel(-1e300), -1000000000);
    EXPECT_THROW(design::Piksel(std::numeric_limits<double>::quiet_NaN()), platform::ArithmeticError);
}

TEST(Layout, ArcSineArgumentStaysDefined)
{
    struct Case {
        double przesuniecie, promien, sinus;
    };
    const Case cases[] = {
        {0, 0, 0},   {3, 0, 1},   {-3, 0, -1},   {5, 2, 1}, {-5, 2, -1},
        {5, -2, -1}, {1, 2, 0.5}, {2, -4, -0.5}, {4, 4, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.przesuniecie << " / " << c.promien);
        EXPECT_EQ(design::SinusPunktuLuku(c.przesuniecie, c.promien), c.sinus);
    }
}

// The row of an arc point as the drawing's formula gives it: through the
// arcsine of offset / R(s·R) and the cosine of that angle.
int wierszPrzezKat(const design::UkladRysunku& u, double Hmax, double promien, int przesuniecie)
{
    const double s = u.Skala;
    const double theta = std::asin(design::SinusPunktuLuku(przesuniecie, design::Piksel(s * promien)));
    return design::Piksel(s * Hmax + u.MargGorny - s * (promien - promien * std::cos(theta)));
}

// Every row of both arcs, for paths of every shape the inputs allow and for
// pictures from 800 pixels to a 4K window, is the row of the formula.
TEST(Layout, ArcRowsAreThoseOfTheArcSineAndTheCosine)
{
    const design::DaneTrajektorii sciezki[] = {
        {.L = 200, .L1 = 0, .L5 = 0, .HC = 6, .HD = 6, .Alfa = 15, .Beta = 15, .MinR = 60},
        {.L = 200, .L1 = 12, .L5 = 12, .HC = 6, .HD = 6, .Alfa = 15, .Beta = 15, .MinR = 60},
        {.L = 200, .L1 = 12, .L5 = 12, .HC = 8, .HD = 6, .Alfa = 15, .Beta = 15, .MinR = 60},
        {.L = 200, .L1 = 0, .L5 = 0, .HC = 30, .HD = 20, .Alfa = 15, .Beta = 15, .MinR = 60},
        {.L = 200, .L1 = 0, .L5 = 0, .HC = 6, .HD = 6, .Alfa = 5, .Beta = 5, .MinR = 60},
        {.L = 200, .L1 = 0, .L5 = 0, .HC = 6, .HD = 6, .Alfa = 35, .Beta = 35, .MinR = 60},
        {.L = 500, .L1 = 0, .L5 = 0, .HC = 10, .HD = 12, .Alfa = 5, .Beta = 35, .MinR = 60},
        {.L = 30, .L1 = 0, .L5 = 0, .HC = 2, .HD = 3, .Alfa = 15, .Beta = 15, .MinR = 60},
        {.L = 1000, .L1 = 30, .L5 = 20, .HC = 40, .HD = 25, .Alfa = 20, .Beta = 10, .MinR = 60},
        {.L = 2000, .L1 = 0, .L5 = 0, .HC = 0.1, .HD = 100, .Alfa = 5, .Beta = 35, .MinR = 60},
    };
    int wierszy = 0;
    for (const design::DaneTrajektorii& dane : sciezki) {
        const design::Trajektoria t = sciezka(dane);
        for (int W = 700; W <= 3900; W += 101) {
            SCOPED_TRACE(testing::Message() << "L " << dane.L << ", HC " << dane.HC << ", W " << W);
            const design::UkladWspolrzednych w = wspolrzedne(t, W);
            ASSERT_GT(w.u.Skala, 0);
            const design::WierszeLuku ED(w.u.Skala, t.Hmax, w.u.MargGorny, t.Rwy);
            for (int k = 0; k <= w.xD - w.xE; ++k, ++wierszy)
                ASSERT_EQ(ED(k), wierszPrzezKat(w.u, t.Hmax, t.Rwy, k)) << "ED, column " << w.xD - k;
            const design::WierszeLuku CB(w.u.Skala, t.Hmax, w.u.MargGorny, t.Rwe);
            for (int k = 1; k <= design::Piksel(w.u.Skala * t.L2); ++k, ++wierszy)
                ASSERT_EQ(CB(k), wierszPrzezKat(w.u, t.Hmax, t.Rwe, k)) << "CB, column " << w.xC + k;
        }
    }
    EXPECT_GT(wierszy, 500000);
}

// A row exactly on a half pixel rounds to the even neighbour, as every
// pixel position does.
TEST(Layout, AnArcRowOnAHalfPixelRoundsToEven)
{
    EXPECT_EQ(design::WierszeLuku(1, 75.5, 25, 10)(0), 100);
    EXPECT_EQ(design::WierszeLuku(1, 76.5, 25, 10)(0), 102);
    EXPECT_EQ(design::WierszeLuku(1, 10, 25, 4.5)(4), 30) << "at the end of a quarter circle, 35 - 4.5";
}

} // namespace
