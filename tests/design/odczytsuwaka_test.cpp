// The track-bar readout at 800 pixels: distance, axis depth and captions in
// each part of the path, the obstacle at the cursor, and the putting back of
// the cursor after a redraw. Texts are checked under both separators.

#include "design/odczytsuwaka.h"

#include "platform/numbers.h"
#include "support/localnumber.h"
#include "testsupport.h"
#include "ukladtestsupport.h"

#include <gtest/gtest.h>

namespace {

using designtest::sciezka;
using designtest::wspolrzedne;

// One row of the readout table: both straights of the path get the length prosty, P is the
// track-bar position, and the expected texts are written with a decimal comma and pass through
// local before comparison, so one row serves both locales.
struct ReadoutCase {
    double prosty; // both straights
    int P;
    const QString* opisOdleglosci;
    const char* odleglosc;
    const char* glebokosc;
    bool wejscie; // the depth captions of the entry side
};

// clang-format off
const ReadoutCase readoutCases[] = {
    {0, 0, &design::OpisOdcinkaL5L4, "0,0", "0,0", true},
    {0, 100, &design::OpisOdcinkaL5L4, "13,8", "3,1", true},
    {0, 328, &design::OpisOdcinkaL5L4, "45,3", "6,0", true},
    {0, 340, &design::OpisOdcinkaL3OdF, "45,3 - 154,7", "6,0", true},
    {0, 358, &design::OpisOdcinkaL3OdF, "45,3 - 154,7", "6,0", true},
    {0, 370, &design::OpisOdcinkaL3OdA, "45,3 - 154,7", "6,0", false},
    {0, 388, &design::OpisOdcinkaL1L2, "45,3", "6,0", false},
    {0, 716, &design::OpisOdcinkaL1L2, "0,0", "0,0", false},
    {12, 119, &design::OpisOdcinkaL5L4, "12,0", "3,2", true},
    {12, 120, &design::OpisOdcinkaL5L4, "12,1", "3,3", true},
    {12, 597, &design::OpisOdcinkaL1L2, "12,0", "3,2", false},
    {12, 598, &design::OpisOdcinkaL1L2, "11,9", "3,2", false},
};
// clang-format on

TEST(Readout, DistanceDepthAndCaptionsAlongThePath)
{
    // With no straights, positions 0 to 328 run along the entry side up to D at 45,3 m, positions
    // 340 to 370 lie in the gap and show the whole DC range, and from 388 the distance counts back
    // down to 0,0 at 716. With 12 m straights, E falls between 119 and 120, where 12,0 turns into
    // 12,1.
    for (const QLocale& locale : {designtest::commaLocale(), designtest::pointLocale()}) {
        platform::LocaleOverride scope(locale);
        for (const ReadoutCase& c : readoutCases) {
            SCOPED_TRACE(testing::Message()
                         << locale.name().toStdString() << " straights " << c.prosty << " P = " << c.P);
            // No obstacles are passed, so every row also expects the empty obstacle readout: depth
            // 0,0, index -1 and no list at the position.
            const design::WynikOdczytu r = design::OdczytSuwaka(c.P, wspolrzedne(sciezka(c.prosty)), {});
            // Teksty is tested before it is dereferenced below, so ASSERT ends the row instead of
            // reading an empty value.
            ASSERT_TRUE(r.Teksty);
            EXPECT_EQ(r.Teksty->OpisOdleglosci, *c.opisOdleglosci);
            EXPECT_EQ(r.Teksty->Odleglosc, local(c.odleglosc));
            EXPECT_EQ(r.Teksty->GlebokoscOsi, local(c.glebokosc));
            EXPECT_EQ(r.Teksty->OpisOsi, c.wejscie ? design::OpisOsiOdWejscia : design::OpisOsiOdWyjscia);
            EXPECT_EQ(r.Teksty->OpisPrzeszkody,
                      c.wejscie ? design::OpisPrzeszkodyOdWejscia : design::OpisPrzeszkodyOdWyjscia);
            EXPECT_EQ(r.GlebokoscPrzeszkody, local("0,0"));
            EXPECT_EQ(r.PrzeszkodaPodKursorem, -1);
            EXPECT_TRUE(r.PrzeszkodyNaPozycji.empty());
        }
    }
}

// At the middle of the gap, w.c, the distance caption still belongs to the entry side while the
// cursor line already starts at the exit level. One position further the captions follow, and one
// position earlier the line still starts at the entry level.
TEST(Readout, AtTheMiddleOfTheGapCaptionsAndCursorLineBelongToDifferentSides)
{
    const design::UkladWspolrzednych w = wspolrzedne(sciezka(12, 8));
    const design::WynikOdczytu naGranicy = design::OdczytSuwaka(w.c, w, {});
    EXPECT_EQ(naGranicy.Teksty->OpisOdleglosci, design::OpisOdcinkaL3OdF);
    EXPECT_EQ(naGranicy.Kreska.Gora, w.yWyjscie);
    const design::WynikOdczytu dalej = design::OdczytSuwaka(w.c + 1, w, {});
    EXPECT_EQ(dalej.Teksty->OpisOdleglosci, design::OpisOdcinkaL3OdA);
    EXPECT_EQ(dalej.Teksty->OpisOsi, design::OpisOsiOdWyjscia);
    EXPECT_EQ(dalej.Kreska.Gora, w.yWyjscie);
    EXPECT_EQ(design::OdczytSuwaka(w.c - 1, w, {}).Kreska.Gora, w.yWejscie);
}

TEST(Readout, AnAxisAboveTheLevelShowsAsAFixedZero)
{
    // A depth of D that the arc does not reach: near E the axis comes out
    // above the entry level. The fixed text carries a comma whatever the
    // locale; a depth on DC is shown as it is.
    design::Trajektoria t = sciezka();
    t.HD = 1;
    const design::UkladWspolrzednych w = wspolrzedne(t);
    // Only the point locale is set, so the fixed text 0,0 can be told apart from a formatted
    // depth, which comes out as 1.0 on DC.
    platform::LocaleOverride point(designtest::pointLocale());
    const design::WynikOdczytu r = design::OdczytSuwaka(w.a + 1, w, {});
    ASSERT_TRUE(r.Teksty);
    EXPECT_EQ(r.Teksty->GlebokoscOsi, QStringLiteral("0,0"));
    // Rewriting with a remembered distance of 0 gives the same fixed zero.
    EXPECT_EQ(design::PrzepiszOdczyt(w.a + 1, 0, w)->GlebokoscOsi, QStringLiteral("0,0"));
    EXPECT_EQ(design::OdczytSuwaka(w.b + 1, w, {}).Teksty->GlebokoscOsi, QStringLiteral("1.0"));
}

TEST(Readout, ObstacleAtTheCursorIsFoundTwoPixelsEitherSide)
{
    platform::LocaleOverride comma(designtest::commaLocale());
    const design::UkladWspolrzednych w = wspolrzedne(sciezka());
    const std::vector<design::Przeszkoda> lista{{0, 0, 0, 0}, {2.5, 13.8, 0, 0}}; // column 142
    // The track-bar position sits 42 columns left of the drawing column it reads: column 142 is
    // position 100, and the obstacle is found from 98 to 102.
    for (int P = 97; P <= 103; ++P) {
        SCOPED_TRACE(P);
        const design::WynikOdczytu r = design::OdczytSuwaka(P, w, lista);
        const bool found = P >= 98 && P <= 102;
        EXPECT_EQ(r.PrzeszkodaPodKursorem, found ? 1 : -1);
        EXPECT_EQ(r.GlebokoscPrzeszkody, found ? QStringLiteral("2,5") : QStringLiteral("0,0"));
    }
    // The zero element at F is found as index 0, but its depth text equals the one for no
    // obstacle, so only the index tells them apart.
    const design::WynikOdczytu f = design::OdczytSuwaka(0, w, lista);
    EXPECT_EQ(f.PrzeszkodaPodKursorem, 0) << "the zero element at F is found like any other";
    EXPECT_EQ(f.GlebokoscPrzeszkody, QStringLiteral("0,0"));
}

TEST(Readout, ObstaclesAtOneDistanceShowTheLaterOrTheChosenOne)
{
    platform::LocaleOverride comma(designtest::commaLocale());
    const design::UkladWspolrzednych w = wspolrzedne(sciezka());
    // Index 1 has its fourth field set and is skipped as deleted. Indices 0 and 2 stand at 80 m
    // and index 3 at 80.5 m, and position 328 covers all of them.
    std::vector<design::Przeszkoda> lista{{2, 80, 0, 0}, {9, 81, 0, 1}, {3, 80, 0, 0}, {4, 80.5, 0, 0}};
    design::WynikOdczytu r = design::OdczytSuwaka(328, w, lista);
    EXPECT_EQ(r.PrzeszkodaPodKursorem, 3) << "the last one under the cursor, at another distance";
    EXPECT_EQ(r.GlebokoscPrzeszkody, QStringLiteral("4,0"));
    // PrzeszkodyNaPozycji holds only the obstacles at the shown one's distance, and
    // IndeksNaPozycji is the shown one's place in that list.
    EXPECT_EQ(r.PrzeszkodyNaPozycji, std::vector<int>{3});
    EXPECT_EQ(r.IndeksNaPozycji, 0);

    lista.pop_back();
    r = design::OdczytSuwaka(328, w, lista);
    EXPECT_EQ(r.GlebokoscPrzeszkody, QStringLiteral("3,0"));
    EXPECT_EQ(r.PrzeszkodyNaPozycji, (std::vector<int>{0, 2})) << "the deleted one is left out";
    EXPECT_EQ(r.IndeksNaPozycji, 1);

    // Setting the third field of index 0 makes the readout show it instead of the later index 2.
    lista[0][2] = 1; // chosen earlier with the stepping button
    EXPECT_EQ(design::OdczytSuwaka(328, w, lista).GlebokoscPrzeszkody, QStringLiteral("2,0"));
}

TEST(Readout, ObstacleDepthIsCountedFromTheLevelOfItsHalfOfDC)
{
    platform::LocaleOverride comma(designtest::commaLocale());
    const design::UkladWspolrzednych w = wspolrzedne(sciezka(0, 6, 8));
    // Three quarters along DC lies in its second half, which the readout reaches at w.xC - 42, the
    // position of column C.
    const double drugaPolowa = w.t.L4 + w.t.L5 + w.t.L3 * 0.75;
    const design::WynikOdczytu r = design::OdczytSuwaka(w.xC - 42, w, {{1, drugaPolowa, 0, 0}});
    EXPECT_EQ(r.PrzeszkodaPodKursorem, 0);
    EXPECT_EQ(r.GlebokoscPrzeszkody, QStringLiteral("-1,0")) << "1 m above the exit level";
}

TEST(Restore, CursorComesBackToTheDistanceItShowed)
{
    for (const QLocale& locale : {designtest::commaLocale(), designtest::pointLocale()}) {
        platform::LocaleOverride scope(locale);
        SCOPED_TRACE(locale.name().toStdString());
        const design::UkladWspolrzednych w = wspolrzedne(sciezka());
        // One position covers more than 0.1 m: 13.9 m maps to 101, which reads 14,0 by itself, and
        // the rewrite puts the remembered 13,9 back with the depth there.
        const int P = design::PozycjaDlaOdleglosci(design::StronaKursora::Wejscie, 13.9, w);
        EXPECT_EQ(P, 101);
        EXPECT_EQ(design::OdczytSuwaka(P, w, {}).Teksty->Odleglosc, local("14,0"));
        const auto przepisany = design::PrzepiszOdczyt(P, 13.9, w);
        ASSERT_TRUE(przepisany);
        EXPECT_EQ(przepisany->Odleglosc, local("13,9"));
        EXPECT_EQ(przepisany->GlebokoscOsi, local("3,2"));
    }
}

TEST(Restore, CursorStaysOnItsSideOfDC)
{
    platform::LocaleOverride comma(designtest::commaLocale());
    const design::UkladWspolrzednych w = wspolrzedne(sciezka());
    // 60 m lies beyond D at 45,3 m, so the entry-side position 434 lands past the gap; clamping
    // pulls it back to D at 328, and the rewrite shows 45,3 rather than 60. The exit side clamps
    // to C at 388 the same way, and positions already on their own side stay unchanged.
    const int zaD = design::PozycjaDlaOdleglosci(design::StronaKursora::Wejscie, 60, w);
    EXPECT_EQ(zaD, 434);
    EXPECT_EQ(design::PozycjaWGranicach(design::StronaKursora::Wejscie, zaD, w), 328);
    EXPECT_EQ(design::PrzepiszOdczyt(328, 60, w)->Odleglosc, QStringLiteral("45,3"));

    const int zaC = design::PozycjaDlaOdleglosci(design::StronaKursora::Wyjscie, 60, w);
    EXPECT_EQ(zaC, 282);
    EXPECT_EQ(design::PozycjaWGranicach(design::StronaKursora::Wyjscie, zaC, w), 388);
    EXPECT_EQ(design::PrzepiszOdczyt(388, 60, w)->Odleglosc, QStringLiteral("45,3"));

    EXPECT_EQ(design::PozycjaWGranicach(design::StronaKursora::Wejscie, 100, w), 100);
    EXPECT_EQ(design::PozycjaWGranicach(design::StronaKursora::Wyjscie, 500, w), 500);
}

TEST(Restore, SegmentBoundariesShowExactLengthsAndDCIsLeftAlone)
{
    platform::LocaleOverride comma(designtest::commaLocale());
    const design::UkladWspolrzednych w = wspolrzedne(sciezka(12));
    struct Case {
        int P;
        const char* odleglosc; // nullptr: no rewrite
        const char* glebokosc;
    };
    // With 12 m straights, the segment ends get exact lengths: E and B show 12,0, and D and C show
    // 33,0, so L4 and L2 are 21 m each. Other positions keep the remembered 7,5, and the gap is
    // not rewritten.
    const Case cases[] = {
        {119, "12,0", "3,2"},  // E: L5
        {200, "7,5", nullptr}, // remembered distance, depth of the column
        {328, "33,0", "6,0"},  // D: L5 + L4
        {340, nullptr, nullptr}, {387, nullptr, nullptr}, {388, "33,0", "6,0"}, // C: L1 + L2
        {597, "12,0", "3,2"},                                                   // B, counted to BA: L1
        {716, "7,5", "0,0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.P);
        const auto r = design::PrzepiszOdczyt(c.P, 7.5, w);
        // The rows that expect no rewrite stop here, before anything is dereferenced.
        ASSERT_EQ(r.has_value(), c.odleglosc != nullptr);
        if (!r)
            continue;
        EXPECT_EQ(r->Odleglosc, QString::fromUtf8(c.odleglosc));
        if (c.glebokosc) {
            EXPECT_EQ(r->GlebokoscOsi, QString::fromUtf8(c.glebokosc));
        }
    }
}

TEST(Restore, OnlyTheEndCaptionsNameASide)
{
    // Only the end-segment captions map to a side; both DC captions give an empty result.
    EXPECT_EQ(design::StronaZOpisu(design::OpisOdcinkaL5L4), design::StronaKursora::Wejscie);
    EXPECT_EQ(design::StronaZOpisu(design::OpisOdcinkaL1L2), design::StronaKursora::Wyjscie);
    EXPECT_FALSE(design::StronaZOpisu(design::OpisOdcinkaL3OdF));
    EXPECT_FALSE(design::StronaZOpisu(design::OpisOdcinkaL3OdA));
}

} // namespace
