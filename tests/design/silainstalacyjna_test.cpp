/*
 * Checks the installation-force calculation ObliczSileInst against worked examples for the ASTM
 * and PRCI methods. Each test starts from rura(), which fills one DaneSilyInstalacyjnej with the
 * default pipe and path. It then changes a few inputs and compares the pipe section, weights,
 * allowable force, pull forces and messages with values quoted to a set number of decimals and,
 * where given, to ten significant digits. Inputs that leave the result undefined must raise
 * design::CalculationError, whose Polish message is checked by fragment.
 */
#include "design/silainstalacyjna.h"

#include "design/calculationerror.h"
#include "design/metodaprci.h"
#include "platform/errors.h"
#include "platform/numbers.h"
#include "support/testnames.h"
#include "testsupport.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using design::DaneSilyInstalacyjnej;
using design::MetodaSily;
using design::ObliczSileInst;
using designtest::matchesToDigits;

// The default pipe of the parameters tab (PE100, "SDR 11", 140 mm, no
// jacket, safety 2.50, strength 24.0, factors 0.95 and 1.00, PE 9.41 and
// drilling fluid 14.71 kN/m3, no ballast) on the path of the worked
// examples: arcs of 200 m, L2 = L4 = 50 m, L3 = 100 m, HC = HD = 7 m, 15
// degrees, straights of 12 m for PRCI.
DaneSilyInstalacyjnej rura(MetodaSily metoda)
{
    // Fields not set here keep their defaults: the first test expects tj 0, so the unset jacket
    // thickness gives no jacket.
    DaneSilyInstalacyjnej d;
    d.Metoda = metoda;
    // The first test expects this class index to give SDR 11.
    d.IndeksKlasy = 2;
    d.ModulE12h = 434;
    // Given in millimetres; the first test expects Dz as 0.14 m.
    d.Srednica = 140;
    d.WytrzNaRozc = 24;
    d.WspBezpRozc = 2.5;
    d.WspolCzasu = 0.95;
    d.WspolTemp = 1.00;
    d.GestoscPE = 9.41;
    d.CiezarPluczki = 14.71;
    d.WspTarcia = 0.5;
    d.WspTarciaTerenu = 0.5;
    d.DodatkowaDlug = 30;
    d.SilaTarciaCH = 1.93;
    d.OporPluczki = 0.172;
    d.L2 = d.L4 = 50;
    d.L3 = 100;
    d.HC = d.HD = 7;
    d.Rwe = d.Rwy = 200;
    d.Alfa = d.Beta = 15;
    // Only PRCI gets the 12 m straights; the ASTM worked example expects L1 to stay at its default
    // 0.
    if (metoda == MetodaSily::PRCI)
        d.L1 = d.L5 = 12;
    return d;
}

TEST(PipeAndAllowableForce, DefaultPipeWithATighterArcOf100m)
{
    DaneSilyInstalacyjnej d = rura(MetodaSily::ASTM);
    // Halving the exit radius makes Rmin 100 m, the smaller of Rwe and Rwy, and raises the bending
    // stress.
    d.Rwe = 100;
    const auto w = ObliczSileInst(d);
    EXPECT_EQ(w.SDR, 11);
    EXPECT_EQ(w.ModulE, 434);
    EXPECT_EQ(w.Dz, 0.14);
    EXPECT_EQ(w.tj, 0);
    // 0.0127 agrees with the wall Dz / SDR = 0.14 / 11 ≈ 0.01273.
    EXPECT_TRUE(matchesToDigits(w.t, 0.0127, 4));
    // Forty diameters: 40 × 0.14 = 5.6.
    EXPECT_TRUE(matchesToDigits(w.Rb, 5.6, 12));
    EXPECT_EQ(w.Rmin, 100);
    // Allowable tensile stress, 24 × 0.95 × 1.00 / 2.5 = 9.12.
    EXPECT_TRUE(matchesToDigits(w.sigma_t, 9.12, 12));
    // Bending stress from the modulus, diameter and tightest radius: 434 × 0.14 / (2 × 100) =
    // 0.3038.
    EXPECT_TRUE(matchesToDigits(w.NaprGiecia, 0.3038, 12));
    // Agrees with (9.12 − 0.3038) × A in kN, where A ≈ 0.0050863 m² is the section that wp = 9.41
    // × A ≈ 0.047862 implies.
    EXPECT_TRUE(matchesToDigits(w.DopSilaInst, 44.84, 2));
    EXPECT_TRUE(matchesToDigits(w.wp, 0.047862, 6));
    // Agrees with the buoyancy of the outer diameter in drilling fluid, 14.71 × 3.14 / 4 × 0.14² ≈
    // 0.22633.
    EXPECT_TRUE(matchesToDigits(w.B, 0.22633, 5));
    // wb is buoyancy less weight, 0.22633 − 0.047862 = 0.178466, checked at both roundings.
    EXPECT_TRUE(matchesToDigits(w.wb, 0.178466, 6));
    EXPECT_TRUE(matchesToDigits(w.wb, 0.17847, 5));
    // Ten significant digits pin the constants and order of operations, not only the shown
    // rounding.
    EXPECT_TRUE(designtest::agreesWith(w.DopSilaInst, 44.84167047933886));
    EXPECT_TRUE(designtest::agreesWith(w.wb, 0.17846615586776865));
    EXPECT_FALSE(w.PromienMniejszyOdGiecia);

    // Under the comma locale the allowance is shown with a comma, as a user reads it.
    platform::LocaleOverride comma(designtest::commaLocale());
    EXPECT_EQ(platform::formatNumber(w.DopSilaInst, QStringLiteral("0.00")), QStringLiteral("44,84"));
}

TEST(PipeAndAllowableForce, JacketCountsInSectionAndBuoyancy)
{
    DaneSilyInstalacyjnej d = rura(MetodaSily::ASTM);
    // A 2 mm jacket: the expected B agrees with an outer diameter of 0.144 m (0.14 + 2 × 0.002),
    // and A with the ring between 0.144 m and the unchanged bore, so the jacket enlarges both the
    // section and the buoyancy.
    d.GrubPlaszcza = 2;
    const auto w = ObliczSileInst(d);
    EXPECT_EQ(w.tj, 0.002);
    EXPECT_TRUE(matchesToDigits(w.A, 0.00597804, 8));
    EXPECT_TRUE(matchesToDigits(w.wp, 0.0562534, 7));
    EXPECT_TRUE(matchesToDigits(w.B, 0.2394458, 7));
}

TEST(PipeAndAllowableForce, BallastChoosesTheWeightAndTheDifferenceIsTakenPositive)
{
    struct Case {
        int balast, ciecz;
        double ciezarPluczki;
        double wb; // to 7 decimals
    };
    // Ballast fills the bore with water (ciecz 0) or drilling fluid (ciecz 1). With fluid 5.0 and
    // water ballast, the weight 0.047862 + 0.101040 = 0.148902 exceeds the buoyancy 0.07693, and
    // wb is the positive 0.071972.
    const Case cases[] = {
        {0, 0, 14.71, 0.1784662}, {0, 1, 14.71, 0.1784662}, // no ballast: the liquid does not matter
        {1, 0, 14.71, 0.0774259}, {1, 1, 14.71, 0.0269573}, // water with 9.81, or drilling fluid
        {1, 0, 5.0, 0.0719721},   {1, 1, 5.0, 0.0224305},   // light fluid: weight above buoyancy
        {0, 0, 5.0, 0.0290681},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.balast << ' ' << c.ciecz << ' ' << c.ciezarPluczki);
        DaneSilyInstalacyjnej d = rura(MetodaSily::ASTM);
        d.Balastowanie = c.balast;
        d.CieczBalast = c.ciecz;
        d.CiezarPluczki = c.ciezarPluczki;
        const auto w = ObliczSileInst(d);
        EXPECT_TRUE(matchesToDigits(w.wb, c.wb, 7));
        // ww is the same in every case: 0.047862 of pipe plus 0.101040 of water in the bore.
        EXPECT_TRUE(matchesToDigits(w.ww, 0.1489021, 7));
    }
}

TEST(PipeAndAllowableForce, BendingRadiusMessageOnlyBelowFortyDiameters)
{
    struct Case {
        double Rwe, Rwy;
        bool message;
    };
    // 5.5 m is below the 5.6 m of forty diameters on either arc; 6 m is above it.
    const Case cases[] = {{5.5, 200, true}, {200, 5.5, true}, {6, 200, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Rwe << ' ' << c.Rwy);
        DaneSilyInstalacyjnej d = rura(MetodaSily::ASTM);
        d.Rwe = c.Rwe;
        d.Rwy = c.Rwy;
        const auto w = ObliczSileInst(d);
        EXPECT_EQ(w.PromienMniejszyOdGiecia, c.message);
        // The flag and the message list must agree in every case.
        EXPECT_EQ(w.Komunikaty().contains(design::KomunikatPromienGiecia), c.message);
    }
}

TEST(PipeAndAllowableForce, NegativeAllowanceBecomesOneHundredthAndZeroStays)
{
    DaneSilyInstalacyjnej d = rura(MetodaSily::ASTM);
    // With R = 1 the bending stress is 434 × 0.14 / 2 = 30.38, above 9.12, so the raw allowance is
    // negative and 0.01 is expected instead.
    d.Rwe = d.Rwy = 1; // bending stress far above the allowable stress
    EXPECT_EQ(ObliczSileInst(d).DopSilaInst, 0.01);

    // No strength and no bending stress: the allowance is exactly 0.
    d = rura(MetodaSily::ASTM);
    // Strength and modulus both 0 make both stresses 0. The exact 0 is not raised to 0.01, so the
    // floor applies only below zero.
    d.ModulE12h = 0;
    d.WytrzNaRozc = 0;
    const auto w = ObliczSileInst(d);
    EXPECT_EQ(w.DopSilaInst, 0);
}

TEST(AstmMethod, WorkedExample)
{
    const DaneSilyInstalacyjnej d = rura(MetodaSily::ASTM);
    const auto w = ObliczSileInst(d);
    ASSERT_TRUE(w.ASTM);
    EXPECT_FALSE(w.PRCI);
    EXPECT_TRUE(matchesToDigits(w.ASTM->TA, 6.27, 2));
    EXPECT_TRUE(matchesToDigits(w.ASTM->TB, 12.11, 2));
    EXPECT_TRUE(matchesToDigits(w.ASTM->TC, 17.92, 2));
    EXPECT_TRUE(matchesToDigits(w.ASTM->TD, 22.32, 2));
    EXPECT_TRUE(designtest::agreesWith(w.ASTM->TA, 6.273888888597348));
    EXPECT_TRUE(designtest::agreesWith(w.ASTM->TB, 12.106288649464275));
    EXPECT_TRUE(designtest::agreesWith(w.ASTM->TC, 17.92032958890991));
    EXPECT_TRUE(designtest::agreesWith(w.ASTM->TD, 22.316149567087816));
    // The required force is the hydrokinetic friction added to the pull at D: 1.93 + 22.316.
    EXPECT_EQ(w.SilaInst, d.SilaTarciaCH + w.ASTM->TD);
    EXPECT_EQ(w.L1, 0); // the ASTM method leaves a zero BA alone
    EXPECT_FALSE(w.SilaWiekszaOdDopuszczalnej);
    EXPECT_TRUE(w.Komunikaty().isEmpty());
}

TEST(AstmMethod, ForceEqualToTheAllowableOneGivesNoWarning)
{
    // Without friction and with C at the surface every pull force is 0 or
    // less, so the required force is exactly the hydrokinetic friction.
    DaneSilyInstalacyjnej d = rura(MetodaSily::ASTM);
    d.WspTarcia = d.WspTarciaTerenu = 0;
    d.HC = 0;
    const double dopuszczalna = ObliczSileInst(d).DopSilaInst;

    // With the friction equal to the allowance the required force equals it. One step higher via
    // nextafter must warn, so the comparison is a strict greater-than.
    d.SilaTarciaCH = dopuszczalna;
    auto w = ObliczSileInst(d);
    EXPECT_EQ(w.SilaInst, w.DopSilaInst);
    EXPECT_FALSE(w.SilaWiekszaOdDopuszczalnej);

    d.SilaTarciaCH = std::nextafter(dopuszczalna, 1e9);
    w = ObliczSileInst(d);
    EXPECT_TRUE(w.SilaWiekszaOdDopuszczalnej);
    EXPECT_EQ(w.Komunikaty(), QStringList{design::KomunikatSilaInstalacyjna});
}

TEST(AstmMethod, MessagesInTheOrderTheyAreWritten)
{
    DaneSilyInstalacyjnej d = rura(MetodaSily::ASTM);
    // 5 m is under 5.6 m. Its bending stress, 434 × 0.14 / 10 = 6.076, leaves 9.12 − 6.076 = 3.044
    // for tension, so both messages appear, the radius one first.
    d.Rwe = 5; // too tight a bend, whose stress also cuts the allowance below the required force
    const auto w = ObliczSileInst(d);
    EXPECT_EQ(w.Komunikaty(),
              (QStringList{design::KomunikatPromienGiecia, design::KomunikatSilaInstalacyjna}));
}

TEST(PrciMethod, WorkedExample)
{
    const auto w = ObliczSileInst(rura(MetodaSily::PRCI));
    ASSERT_TRUE(w.PRCI);
    EXPECT_FALSE(w.ASTM);
    const design::SilyPRCI& s = *w.PRCI;
    EXPECT_TRUE(matchesToDigits(s.T1, 1.44, 2));
    // In both arc loops the last recorded change (0.036 on CB, 0.052 on ED) is the first one below
    // 0.1.
    ASSERT_EQ(s.IteracjeCB(), 4);
    EXPECT_TRUE(matchesToDigits(s.ZmianyCB[0], 259.7, 1));
    EXPECT_TRUE(matchesToDigits(s.ZmianyCB[1], 6.10, 2));
    EXPECT_TRUE(matchesToDigits(s.ZmianyCB[2], 0.482, 3));
    EXPECT_TRUE(matchesToDigits(s.ZmianyCB[3], 0.036, 3));
    EXPECT_TRUE(matchesToDigits(s.T2, 8.31, 2));
    EXPECT_TRUE(matchesToDigits(s.T3, 24.79, 2));
    ASSERT_EQ(s.IteracjeED(), 3);
    EXPECT_LT(s.ZmianyED.back(), 0.1);
    EXPECT_TRUE(matchesToDigits(s.T4, 30.98, 2));
    EXPECT_TRUE(matchesToDigits(w.SilaInst, 33.56, 2));
    // Here dT5 = 33.559 − 30.975 ≈ 2.584.
    EXPECT_EQ(w.SilaInst, s.dT5 + s.T4); // no hydrokinetic friction in this method

    const double zmianyCB[] = {259.6890533486251, 6.096563428853817, 0.48202648217082383,
                               0.03578500721501593};
    const double zmianyED[] = {13.29061698217317, 0.7805749904778941, 0.052290931160749024};
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_TRUE(designtest::agreesWith(s.ZmianyCB[i], zmianyCB[i])) << i;
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_TRUE(designtest::agreesWith(s.ZmianyED[i], zmianyED[i])) << i;
    EXPECT_TRUE(designtest::agreesWith(s.T1, 1.4363002797119795));
    EXPECT_TRUE(designtest::agreesWith(s.T2, 8.309486217492195));
    EXPECT_TRUE(designtest::agreesWith(s.T3, 24.793914010880627));
    EXPECT_TRUE(designtest::agreesWith(s.T4, 30.97507498605288));
    EXPECT_TRUE(designtest::agreesWith(w.SilaInst, 33.55905196057689));
    // PRCI reports the 12 m straight back unchanged.
    EXPECT_EQ(w.L1, 12);
}

TEST(PrciMethod, ZeroStraightBaIsComputedAsOneMillimetreAndKept)
{
    DaneSilyInstalacyjnej d = rura(MetodaSily::PRCI);
    d.L1 = 0;
    const auto w = ObliczSileInst(d);
    // A zero BA is computed as 0.001 m, and that 0.001 is what the result reports.
    EXPECT_EQ(w.L1, 0.001);
    ASSERT_TRUE(w.PRCI);
    EXPECT_GT(w.PRCI->T1, 0);
    EXPECT_TRUE(std::isfinite(w.SilaInst));
}

// One input that leaves the force undefined: the method, a function that changes the default
// input, and a fragment the error message must contain.
struct UndefinedCase {
    const char* name;
    MetodaSily metoda;
    void (*zmien)(DaneSilyInstalacyjnej&);
    const char* fragment; // of the Polish message
};

// Cases may share one input so that the description and the advice of the same message are checked
// separately.
const UndefinedCase undefinedCases[] = {
    // The 3-segment path has no straight BA to shorten.
    {"astmZeroExitRadius", MetodaSily::ASTM, [](DaneSilyInstalacyjnej& d) { d.Rwe = 0; },
     "Promień odcinka CB musi być większy od zera, a wynosi 0"},
    {"astmZeroExitRadiusAdvice", MetodaSily::ASTM, [](DaneSilyInstalacyjnej& d) { d.Rwe = 0; },
     "m. Zwiększ zagłębienie punktu C."},
    {"prciNegativeEntryRadius", MetodaSily::PRCI, [](DaneSilyInstalacyjnej& d) { d.Rwy = -3; },
     "Promień odcinka ED musi być większy od zera"},
    {"prciNegativeEntryRadiusAdvice", MetodaSily::PRCI, [](DaneSilyInstalacyjnej& d) { d.Rwy = -3; },
     "Zwiększ zagłębienie punktu D lub skróć odcinek FE."},
    {"astmOverflowAdvice", MetodaSily::ASTM, [](DaneSilyInstalacyjnej& d) { d.WytrzNaRozc = 1e308; },
     "Sprawdź współczynniki tarcia otworu wiertniczego i na powierzchni terenu, dodatkową długość rury"},
    {"prciOverflowAdvice", MetodaSily::PRCI, [](DaneSilyInstalacyjnej& d) { d.WytrzNaRozc = 1e308; },
     "Sprawdź współczynnik tarcia otworu wiertniczego, jednostkowy opór płuczki"},
    {"zeroTensileSafetyFactor", MetodaSily::ASTM, [](DaneSilyInstalacyjnej& d) { d.WspBezpRozc = 0; },
     "Współczynnik bezpieczeństwa dla rozciągania"},
    {"prciZeroModulus", MetodaSily::PRCI, [](DaneSilyInstalacyjnej& d) { d.ModulE12h = 0; },
     "Moduł sprężystości"},
    {"prciPipeSlidesDown", MetodaSily::PRCI,
     [](DaneSilyInstalacyjnej& d) {
         // With both the friction factor and the drilling fluid drag at 0, the force on CB comes
         // out not positive, and an error is expected.
         d.WspTarcia = 0;
         d.OporPluczki = 0;
     },
     "na odcinku CB nie jest dodatnia"},
    {"prciZeroExitAngle", MetodaSily::PRCI, [](DaneSilyInstalacyjnej& d) { d.Alfa = 0; },
     "nacisku rury na ścianę otworu na odcinku CB"},
    {"prciNoConvergence", MetodaSily::PRCI, [](DaneSilyInstalacyjnej& d) { d.WspTarcia = 8; },
     "metodą PRCI nie są zbieżne na odcinku CB"},
};

class UndefinedInputTest : public ::testing::TestWithParam<UndefinedCase> {};

TEST_P(UndefinedInputTest, RaisesACalculationErrorWithAPolishMessage)
{
    DaneSilyInstalacyjnej d = rura(GetParam().metoda);
    GetParam().zmien(d);
    // If no CalculationError is raised, messageOf adds a failure and returns an empty text, so the
    // fragment check fails as well.
    const QString message = designtest::messageOf<design::CalculationError>([&] { ObliczSileInst(d); });
    EXPECT_TRUE(message.contains(QString::fromUtf8(GetParam().fragment))) << message.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Cases, UndefinedInputTest, ::testing::ValuesIn(undefinedCases), testnames::ByName());

TEST(PrciMethod, NonConvergenceNamesTheIterationLimit)
{
    DaneSilyInstalacyjnej d = rura(MetodaSily::PRCI);
    d.WspTarcia = 8;
    const QString message = designtest::messageOf<design::CalculationError>([&] { ObliczSileInst(d); });
    // The iteration limit MaksIteracjiLuku must appear as a number in the message.
    EXPECT_TRUE(message.contains(QString::number(design::MaksIteracjiLuku))) << message.toStdString();
}

TEST(UndefinedInput, OverflowIsReportedAsTheForceCalculationsError)
{
    DaneSilyInstalacyjnej d = rura(MetodaSily::ASTM);
    d.WytrzNaRozc = 1e308;
    // A strength of 1e308 overflows; the CalculationError must begin with the installation force's
    // own prefix.
    try {
        ObliczSileInst(d);
        ADD_FAILURE() << "no error";
    } catch (const design::CalculationError& error) {
        EXPECT_TRUE(
            error.message().startsWith(QStringLiteral("Siła instalacyjna: dane prowadzą do wartości spoza")))
            << error.message().toStdString();
    }
}

} // namespace
