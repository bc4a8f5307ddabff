/*
 * Tests ObliczWybEkspl, the operational buckling check of a buried pipe. From the axis depth,
 * groundwater, soil layers, borehole and pipe sizes, traffic, arching and vacuum it derives the
 * water, soil, traffic and vacuum loads and the stiffness of the pipe class. For each load case it
 * then gives the deflection, the buckling pressure and the safety factor. The expectations are
 * worked numbers from the form's defaults. ObcPojazdow, SztywnoscKlasy, OcenWspBezpEkspl and
 * KomunikatWerdyktu are also checked on their own. Refused inputs are checked by the opening words
 * of the CalculationError they raise.
 */
#include "design/wyboczenieeksploatacyjne.h"

#include "design/calculationerror.h"
#include "platform/numbers.h"
#include "testsupport.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using design::DaneWyboczeniaEksploatacyjnego;
using design::ObliczWybEkspl;
using design::WerdyktEksploatacji;
using designtest::agreesWith;
using designtest::matchesToDigits;

// With this soil in layer 1, the friction angle and the soil and traffic loads all come out as
// zero, as the rock test shows.
constexpr int Skaly = 21; // "skały osadowe"

// The form's defaults: pipe axis 7.00 m, groundwater 1.00 m, 6.90 m of
// "żwiry i pospółki średniozagęszczone", borehole 300 mm, pipe 140 mm,
// SDR 11, no traffic, no arching, no vacuum.
DaneWyboczeniaEksploatacyjnego domyslne()
{
    DaneWyboczeniaEksploatacyjnego d;
    d.Hr = 7;
    d.Hw = 1;
    d.Hg1 = 6.9;
    d.Do = 300;
    d.D = 0.14;
    // Only layer 1 has a thickness here, so the sublayer soils do not matter.
    d.Grunty = {1, 1, 1, 1};
    d.IndeksKlasy = 2;
    return d;
}

TEST(OperationalBuckling, FormDefaults)
{
    for (const QLocale& locale : {designtest::commaLocale(), designtest::pointLocale()}) {
        platform::LocaleOverride scope(locale);
        const auto w = ObliczWybEkspl(domyslne());
        EXPECT_EQ(w.KatTarciaW1, 38);
        // Cover to the crown: 7 − 0.14 / 2 = 6.93 m.
        EXPECT_EQ(w.Hprzykr, 6.93);
        EXPECT_EQ(w.Hw, 1);
        EXPECT_FALSE(w.Hz.has_value());
        // The groundwater column runs from 1 m down to the axis at 7 m: 6 × 9.80665 = 58.84.
        EXPECT_TRUE(matchesToDigits(w.ObcWoda, 58.84, 2));
        EXPECT_TRUE(matchesToDigits(w.Nadklad.ObcGruntSucha[0], 19.00, 2));
        // 1 m of dry soil at 19 is 19.00. The 5.9 m below the table weighs 19 − 8.33565 = 10.66435
        // each, so 10.66435 × 5.9 = 62.92. Together they make the soil load of 81.92.
        EXPECT_TRUE(matchesToDigits(w.Nadklad.ObcGruntPod[0], 62.92, 2));
        EXPECT_EQ(w.WspKoncentr, 1);
        EXPECT_TRUE(matchesToDigits(w.ObcGrunt, 81.92, 2));
        EXPECT_EQ(w.ObcPojazdy, 0);
        EXPECT_EQ(w.ObcPodcisn, 0);
        EXPECT_EQ(w.SztywnoscKrotko, 0.0833);
        // The long-term stiffness is always a quarter of the short-term one.
        EXPECT_EQ(w.SztywnoscDlugo, 0.25 * 0.0833);

        // Short-term for a gravity pipe, then long-term.
        EXPECT_TRUE(matchesToDigits(w.SumaObc[1], 140.76, 2));
        // Index 1 is short-term and index 0 is long-term. Each factor is 1 − 3 × deflection / 100,
        // for example 1 − 3 × 2.11 / 100 = 0.94. The safety factor is buckling pressure over the
        // load sum: 1872.52 / 140.76 = 13.30.
        EXPECT_TRUE(matchesToDigits(w.UgiecieEkspl[1], 2.11, 2));
        EXPECT_TRUE(matchesToDigits(w.WspUgieciaEkspl[1], 0.94, 2));
        EXPECT_TRUE(matchesToDigits(w.CisnWyboczEkspl[1], 1872.52, 2));
        EXPECT_TRUE(matchesToDigits(w.WspBezpEkspl[1], 13.30, 2));
        EXPECT_TRUE(matchesToDigits(w.SumaObc[0], 140.76, 2));
        EXPECT_TRUE(matchesToDigits(w.UgiecieEkspl[0], 8.45, 2));
        EXPECT_TRUE(matchesToDigits(w.WspUgieciaEkspl[0], 0.75, 2));
        EXPECT_TRUE(matchesToDigits(w.CisnWyboczEkspl[0], 373.12, 2));
        EXPECT_TRUE(matchesToDigits(w.WspBezpEkspl[0], 2.65, 2));
        // Index 2 is the pressure case, which differs from index 1 only by the vacuum load, and
        // that is zero here.
        EXPECT_EQ(w.SumaObc[2], w.SumaObc[1]);

        // Water, dry soil and submerged soil: 58.84 + 19 + 62.92 = 140.76.
        const double suma = 6 * 9.80665 + 19 + (19 - 8.33565) * 5.9;
        EXPECT_TRUE(agreesWith(w.SumaObc[1], suma));
        // Deflection in percent is 140.76 × 1.25 / 83.3 = 2.11. The buckling pressure is 0.0833 ×
        // 24 × 1000 × (1 − 0.0634) = 1872.5.
        const double ugiecie = suma * 1.25 / (0.0833 * 1000);
        EXPECT_TRUE(agreesWith(w.CisnWyboczEkspl[1], 0.0833 * 24 * (1 - ugiecie / 100 * 3) * 1000));
    }
}

TEST(OperationalBuckling, ArchingReducesTheSoilLoadOfADeepPipe)
{
    auto d = domyslne();
    // Layer 1 now reaches the crown. K uses half the 38-degree friction angle, the borehole is 0.3
    // m, and the concentration factor (1 − e^−x) / x at x = 3.78 is 0.26, which takes the 82.24
    // overburden load down to 21.24.
    d.Hg1 = 6.93;
    d.Redukcja = 1;
    const auto w = ObliczWybEkspl(d);
    const double K = std::pow(std::tan((45 - 19) * 0.01745329), 2);
    const double x = 2 * K * 6.93 * std::tan(38 * 0.01745329 * 0.5) / 0.3;
    EXPECT_TRUE(matchesToDigits(x, 3.7842, 4));
    EXPECT_TRUE(agreesWith(w.WspKoncentr, (1 - std::pow(2.718282, -x)) / x));
    EXPECT_TRUE(matchesToDigits(w.WspKoncentr, 0.26, 2));
    EXPECT_TRUE(matchesToDigits(w.Nadklad.ObcGrunt, 82.24, 2));
    EXPECT_TRUE(matchesToDigits(w.ObcGrunt, 21.24, 2));

    // Under five pipe diameters of cover (0.70 m) the soil counts whole.
    d.Hr = 0.78;
    d.Hg1 = 0.71;
    // Cover of 0.78 − 0.07 = 0.71 m is above five diameters (0.70 m), so arching reduces the load;
    // 0.69 m of cover is below that, so the factor is 1.
    EXPECT_LT(ObliczWybEkspl(d).WspKoncentr, 1);
    d.Hr = 0.76;
    d.Hg1 = 0.69;
    EXPECT_EQ(ObliczWybEkspl(d).WspKoncentr, 1);
}

TEST(OperationalBuckling, RockCarriesNoSoilTrafficOrWatercourse)
{
    auto d = domyslne();
    d.Grunty[0] = Skaly;
    d.Pojazdy = 1;
    d.Redukcja = 1;
    d.Hz = 2.5;
    // Rock also forces the watercourse height to 0, so only the 6 m of groundwater loads the pipe.
    const auto w = ObliczWybEkspl(d);
    EXPECT_EQ(w.KatTarciaW1, 0);
    EXPECT_EQ(w.WspKoncentr, 0);
    EXPECT_EQ(w.ObcGrunt, 0);
    EXPECT_EQ(w.ObcPojazdy, 0);
    EXPECT_EQ(w.Hz, 0.0);
    EXPECT_TRUE(agreesWith(w.ObcWoda, 6 * 9.80665));

    d.Grunty[0] = 1;
    // With soil 1 the 2.5 m watercourse adds to the groundwater column: 6 + 2.5 = 8.5 m.
    const auto ciek = ObliczWybEkspl(d);
    EXPECT_EQ(ciek.Hz, 2.5);
    EXPECT_TRUE(agreesWith(ciek.ObcWoda, 8.5 * 9.80665));
}

TEST(OperationalBuckling, TrafficAtItsDepthLimits)
{
    struct Case {
        int indeks;
        double H;
        double obciazenie;
    };
    // Index 0 carries no traffic. Index 1 loads down to 4.00 m of cover and indices 2 and 3 down
    // to 8.00 m; one centimetre deeper the load is 0. The load rises steeply as the cover
    // approaches zero.
    const Case cases[] = {
        {0, 1, 0},       {1, 4.00, 4.02}, {1, 4.01, 0},     {1, 1, 49.18}, {1, 0.5, 99.90}, {1, 0, 1024.51},
        {2, 8.00, 3.79}, {2, 8.01, 0},    {3, 8.00, 12.72}, {3, 8.01, 0},  {2, 0, 11.346},  {3, 0, 80.403},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.indeks << " at " << c.H);
        const auto obciazenie = design::ObcPojazdow(c.indeks, c.H);
        ASSERT_TRUE(obciazenie.has_value());
        EXPECT_TRUE(matchesToDigits(*obciazenie, c.obciazenie, 2));
    }
    EXPECT_FALSE(design::ObcPojazdow(4, 1).has_value());
    EXPECT_FALSE(design::ObcPojazdow(-1, 1).has_value());

    // The cover is the axis depth less half the pipe, to two decimals.
    auto d = domyslne();
    // A 4.07 m axis with a 0.14 m pipe leaves exactly 4.00 m of cover, the deepest that still
    // carries the 4.02 load.
    d.Pojazdy = 1;
    d.Hr = 4.07;
    d.Hg1 = 4.0;
    EXPECT_TRUE(matchesToDigits(ObliczWybEkspl(d).ObcPojazdy, 4.02, 2));
    d.Pojazdy = -1;
    d.ObcPojazdy = 7.5;
    EXPECT_EQ(ObliczWybEkspl(d).ObcPojazdy, 7.5) << "no choice keeps the last load";
}

TEST(OperationalBuckling, GroundwaterIsCutToTheAxisThenToTheCrown)
{
    auto d = domyslne();
    d.Hw = 9;
    // The groundwater table is below the axis, so it is cut back to the crown at 6.93 and the
    // water load is 0. The expected soil load takes 6.93 m at the dry weight plus the submerged
    // weight over 6.9 − 6.93.
    const auto pod = ObliczWybEkspl(d);
    EXPECT_EQ(pod.ObcWoda, 0);
    EXPECT_EQ(pod.Hw, 6.93);
    EXPECT_TRUE(agreesWith(pod.ObcGrunt, 19 * 6.93 + (19 - 8.33565) * (6.9 - 6.93)))
        << "layer 1 takes the table 3 cm below its thickness";

    d.Hw = 0;
    // With the table at the surface, the water column is the full 7 m and all 6.9 m of soil counts
    // submerged.
    const auto zalane = ObliczWybEkspl(d);
    EXPECT_TRUE(agreesWith(zalane.ObcWoda, 7 * 9.80665));
    EXPECT_TRUE(agreesWith(zalane.ObcGrunt, (19 - 8.33565) * 6.9));
}

TEST(OperationalBuckling, StiffnessOfEachClass)
{
    const double sztywnosc[] = {0.3179, 0.1628, 0.0833, 0.0417, 0.0203, 0.0182, 0.0104, 0.0053};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(design::SztywnoscKlasy(i), sztywnosc[i]);
    // Class 8 is compared exactly with its full double value; indices outside 0 to 8 give no
    // stiffness.
    EXPECT_EQ(design::SztywnoscKlasy(8), 0.0024999999441206455);
    EXPECT_FALSE(design::SztywnoscKlasy(9).has_value());
    EXPECT_FALSE(design::SztywnoscKlasy(-1).has_value());

    auto d = domyslne();
    // With no class chosen, the stiffness given in the input is used instead of the table.
    d.IndeksKlasy = -1;
    d.SztywnoscKrotko = 0.1628;
    const auto w = ObliczWybEkspl(d);
    EXPECT_EQ(w.SztywnoscKrotko, 0.1628);
    EXPECT_EQ(w.SztywnoscDlugo, 0.25 * 0.1628);
}

TEST(OperationalBuckling, SoftPipeGoesNegativeWithItsSign)
{
    auto d = domyslne();
    d.IndeksKlasy = 8;
    // A deflection of 70.38 % makes 1 − 3 × 70.38 / 100 = −1.11, so the buckling pressure and the
    // safety factor turn negative and the verdict is Mniejszy.
    const auto w = ObliczWybEkspl(d);
    EXPECT_TRUE(matchesToDigits(w.UgiecieEkspl[1], 70.38, 2));
    EXPECT_TRUE(matchesToDigits(w.WspUgieciaEkspl[1], -1.11, 2));
    EXPECT_TRUE(matchesToDigits(w.CisnWyboczEkspl[1], -66.68, 2));
    EXPECT_TRUE(matchesToDigits(w.WspBezpEkspl[1], -0.47, 2));
    EXPECT_EQ(design::OcenWspBezpEkspl(w.WspBezpEkspl[1], 2), WerdyktEksploatacji::Mniejszy);
}

TEST(OperationalBuckling, VacuumLoadsOnlyThePressureCase)
{
    auto d = domyslne();
    // A vacuum of 0.8 becomes a load of 80. It is added only to the pressure case, index 2, while
    // traffic 3 loads indices 1 and 2 but not the long-term case 0.
    d.Podcisnienie = 0.8;
    d.Pojazdy = 3;
    const auto w = ObliczWybEkspl(d);
    EXPECT_EQ(w.ObcPodcisn, 80);
    EXPECT_TRUE(agreesWith(w.SumaObc[0], w.ObcWoda + w.ObcGrunt));
    EXPECT_TRUE(agreesWith(w.SumaObc[1], w.ObcWoda + w.ObcGrunt + w.ObcPojazdy));
    EXPECT_TRUE(agreesWith(w.SumaObc[2], 80 + w.ObcGrunt + w.ObcWoda + w.ObcPojazdy));
}

TEST(OperationalBuckling, VerdictComparesTwoDecimals)
{
    struct Case {
        double wsp;
        WerdyktEksploatacji werdykt;
    };
    // The factor is rounded to two decimals before it is compared, so 1.996 and 2.004 both read
    // 2.00 and count as equal to the minimum, in either locale.
    const Case cases[] = {{1.996, WerdyktEksploatacji::Rowny},    {2.004, WerdyktEksploatacji::Rowny},
                          {1.994, WerdyktEksploatacji::Mniejszy}, {2.006, WerdyktEksploatacji::Wiekszy},
                          {-0.47, WerdyktEksploatacji::Mniejszy}, {13.3, WerdyktEksploatacji::Wiekszy}};
    for (const QLocale& locale : {designtest::commaLocale(), designtest::pointLocale()}) {
        platform::LocaleOverride scope(locale);
        for (const Case& c : cases)
            EXPECT_EQ(design::OcenWspBezpEkspl(c.wsp, 2.00), c.werdykt) << c.wsp;
    }
    EXPECT_EQ(design::KomunikatWerdyktu(WerdyktEksploatacji::Mniejszy),
              QStringLiteral("Błąd! Współczynnik bezpieczeństwa mniejszy od minimalnego."));
    EXPECT_EQ(design::KomunikatWerdyktu(WerdyktEksploatacji::Rowny),
              QStringLiteral("Prawidłowo! Współczynnik bezpieczeństwa równy minimalnemu."));
    EXPECT_EQ(design::KomunikatWerdyktu(WerdyktEksploatacji::Wiekszy),
              QStringLiteral("Prawidłowo! Współczynnik bezpieczeństwa większy od minimalnego."));
}

TEST(OperationalBuckling, UndefinedInputIsRefusedWithAReason)
{
    struct Case {
        const char* opis;
        void (*zmien)(DaneWyboczeniaEksploatacyjnego&);
        const char* poczatek;
    };
    const Case cases[] = {
        {"no borehole", [](DaneWyboczeniaEksploatacyjnego& d) { d.Do = 0; },
         "Średnica otworu wiertniczego wynosi zero"},
        {"cars over a negative cover",
         [](DaneWyboczeniaEksploatacyjnego& d) {
             // An axis at 0.05 m lies above half of the 0.14 m pipe, which makes the traffic cover
             // negative.
             d.Pojazdy = 1;
             d.Hr = 0.05;
             d.Hg1 = 0;
         },
         "Oś rury leży płycej niż połowa jej średnicy"},
        {"no load at all",
         [](DaneWyboczeniaEksploatacyjnego& d) {
             // Rock removes the soil load, and a table at the 7 m axis removes the water, so
             // nothing loads the pipe.
             d.Grunty[0] = Skaly;
             d.Hw = 7;
         },
         "Suma obciążeń rury wynosi zero"},
        {"no class and no stiffness yet", [](DaneWyboczeniaEksploatacyjnego& d) { d.IndeksKlasy = -1; },
         "Nie wybrano klasy rury"},
        {"no soil for layer 1", [](DaneWyboczeniaEksploatacyjnego& d) { d.Grunty[0] = -1; },
         "Nie wybrano rodzaju gruntu warstwy 1."},
        {"no soil for layer 2.2 in use",
         [](DaneWyboczeniaEksploatacyjnego& d) {
             // Sublayer 2.2 has a thickness here, so its soil (Grunty[2]) must be chosen.
             d.Hg1 = 3;
             d.Hg21 = 2;
             d.Hg22 = 1.9;
             d.Grunty[2] = -1;
         },
         "Nie wybrano rodzaju gruntu warstwy 2.2."},
        {"negative layer 2",
         [](DaneWyboczeniaEksploatacyjnego& d) {
             // The sublayer thicknesses add up to a negative layer 2.
             d.Hr = 0.12;
             d.Hg1 = 0.08;
             d.Hg21 = -0.03;
         },
         "Warstwa 2 gruntu ma ujemną grubość"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.opis);
        auto d = domyslne();
        c.zmien(d);
        const QString komunikat = designtest::messageOf<design::CalculationError>([&] { ObliczWybEkspl(d); });
        EXPECT_TRUE(komunikat.startsWith(QString::fromUtf8(c.poczatek))) << komunikat.toStdString();
    }

    // An empty sublayer needs no soil.
    auto d = domyslne();
    // Sublayers with no thickness may have no soil chosen, and the result matches the defaults'
    // 81.92.
    d.Grunty = {1, -1, -1, -1};
    EXPECT_TRUE(matchesToDigits(ObliczWybEkspl(d).ObcGrunt, 81.92, 2));
}

// Numbers beyond the range of the calculation are explained with advice that
// names only what the terrain and the pipe kind let the user set.
TEST(OperationalBuckling, AnOverflowNamesOnlyWhatCanBeSet)
{
    struct Case {
        double podcisnienie;
        std::optional<double> Hz;
        const char* porada;
    };
    // The advice names the watercourse height only when Hz is set and the vacuum only when it is
    // non-zero; a depth of 1e308 drives the calculation out of range.
    const Case cases[] = {
        {0, std::nullopt, "Sprawdź zagłębienie rury, grubości warstw i poziom wody gruntowej."},
        {0.8, 1.5,
         "Sprawdź zagłębienie rury, grubości warstw, poziom wody gruntowej, wysokość wody w cieku i "
         "podciśnienie."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.porada);
        auto d = domyslne();
        d.Podcisnienie = c.podcisnienie;
        d.Hz = c.Hz;
        d.Hr = d.Hg1 = 1e308;
        const QString komunikat = designtest::messageOf<design::CalculationError>([&] { ObliczWybEkspl(d); });
        EXPECT_TRUE(
            komunikat.startsWith(QStringLiteral("Wyboczenie eksploatacyjne: dane prowadzą do wartości")))
            << komunikat.toStdString();
        EXPECT_TRUE(komunikat.endsWith(QString::fromUtf8(c.porada))) << komunikat.toStdString();
    }
}

} // namespace
