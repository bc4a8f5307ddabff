/*
 * Tests ObliczWybInst, the buckling check of a pipe during installation. The differential pressure
 * P is the hydrokinetic pressure plus the larger of the drilling-fluid and groundwater columns,
 * less the ballast liquid inside the pipe. From P, the class and the modulus it derives the
 * deflection, a reduction for the pull force against the allowable force, the critical pressure
 * and a safety factor. That factor is rounded to two decimals and compared with the minimum to set
 * the warning. Inputs that make the result undefined raise CalculationError.
 */
#include "design/wyboczenieinstalacyjne.h"

#include "design/calculationerror.h"
#include "platform/errors.h"
#include "platform/numbers.h"
#include "support/testnames.h"
#include "testsupport.h"

#include <gtest/gtest.h>

namespace {

using design::DaneWyboczeniaInstalacyjnego;
using design::ObliczWybInst;
using designtest::matchesToDigits;

// "SDR 11", modulus 434, no pull force and a differential pressure of
// 100 kPa: 70 kPa hydrokinetic plus 2 m of drilling fluid at 15 kN/m3.
DaneWyboczeniaInstalacyjnego przyklad()
{
    // Hmax is the height of the drilling-fluid column, hw the groundwater height and IndeksKlasy 2
    // the SDR 11 class.
    DaneWyboczeniaInstalacyjnego d;
    d.Hmax = 2;
    d.hw = 0;
    d.CiezarPluczki = 15;
    d.CisnHydroKinet = 70;
    d.MinWspBezpWybInst = 2;
    d.IndeksKlasy = 2;
    d.ModulE = 434;
    d.SilaInst = 0;
    d.DopSilaInst = 44.84;
    return d;
}

TEST(InstallationBuckling, WorkedExample)
{
    const auto w = ObliczWybInst(przyklad());
    EXPECT_EQ(w.SDR, 11);
    // 2 m of fluid at 15 kN/m3 gives 30; with the 70 hydrokinetic this makes P = 100.
    EXPECT_EQ(w.CisnPluczki, 30);
    EXPECT_EQ(w.CisnWody, 0);
    EXPECT_EQ(w.P, 100);
    EXPECT_TRUE(matchesToDigits(w.K, 0.045350, 6));
    EXPECT_TRUE(matchesToDigits(w.UgiecieInst, 2.756, 3));
    EXPECT_TRUE(matchesToDigits(w.WspUgieciaInst, 0.91731, 5));
    EXPECT_EQ(w.r, 0);
    EXPECT_TRUE(matchesToDigits(w.WspRozciagania, 1.00330, 5));
    EXPECT_TRUE(matchesToDigits(w.Pcr, 1001.69, 2));
    // The unrounded factor is 10.0169, which is stored as 10.02.
    EXPECT_EQ(w.WspBezpWybInst, 10.02);
    EXPECT_FALSE(w.Ostrzezenie);

    EXPECT_TRUE(designtest::agreesWith(w.K, 0.04535005224660397));
    EXPECT_TRUE(designtest::agreesWith(w.UgiecieInst, 2.756336405529954));
    EXPECT_TRUE(designtest::agreesWith(w.WspUgieciaInst, 0.9173099078341014));
    EXPECT_TRUE(designtest::agreesWith(w.WspRozciagania, 1.0032988319874445));
    EXPECT_TRUE(designtest::agreesWith(w.Pcr, 1001.6948119112263));
    EXPECT_TRUE(designtest::agreesWith(w.WspBezpObliczony, 10.016948119112264));
}

TEST(InstallationBuckling, PressureFromTheLargerColumnLessTheBallast)
{
    struct Case {
        double hw;
        int balast, ciecz;
        double P;
    };
    // Ballast subtracts the Hmax column of the chosen liquid inside the pipe, water at 9.80665 or
    // fluid at 15, and the liquid choice matters only when ballast is on. Groundwater of 4 m
    // outweighs the 30 kPa fluid column.
    const Case cases[] = {
        {0, 0, 0, 100},               // drilling fluid 30 kPa
        {0, 0, 1, 100},               // liquid ignored without ballast
        {0, 1, 0, 100 - 2 * 9.80665}, // water in the pipe
        {0, 1, 1, 100 - 2 * 15.0},    // drilling fluid in the pipe
        {4, 0, 0, 70 + 4 * 9.80665},  // groundwater above the fluid column
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.hw << ' ' << c.balast << ' ' << c.ciecz);
        DaneWyboczeniaInstalacyjnego d = przyklad();
        d.hw = c.hw;
        d.Balastowanie = c.balast;
        d.CieczBalast = c.ciecz;
        EXPECT_DOUBLE_EQ(ObliczWybInst(d).P, c.P);
    }
}

class RoundedVerdictTest : public ::testing::TestWithParam<QLocale> {
protected:
    // The locale is overridden for the whole lifetime of each test object.
    platform::LocaleOverride locale_{GetParam()};
};

TEST_P(RoundedVerdictTest, FactorIsRoundedToTwoDecimalsBeforeTheComparison)
{
    DaneWyboczeniaInstalacyjnego d = przyklad();
    // Equal to the rounded factor, so there is no warning, although the unrounded value is
    // smaller; 10.03 exceeds it.
    d.MinWspBezpWybInst = 10.02; // the factor is 10.0169... and shows as 10.02
    auto w = ObliczWybInst(d);
    EXPECT_LT(w.WspBezpObliczony, 10.02);
    EXPECT_EQ(w.WspBezpWybInst, 10.02);
    EXPECT_FALSE(w.Ostrzezenie);

    d.MinWspBezpWybInst = 10.03;
    w = ObliczWybInst(d);
    EXPECT_TRUE(w.Ostrzezenie);
}

INSTANTIATE_TEST_SUITE_P(BothLocales, RoundedVerdictTest,
                         ::testing::Values(designtest::commaLocale(), designtest::pointLocale()),
                         testnames::BySeparator());

TEST(InstallationBuckling, HeavyPullCutsTheCriticalPressureToZero)
{
    struct Case {
        double SilaInst;
        double WspRozciagania; // to 5 decimals
    };
    // r = SilaInst * 0.75 / (44.84 * 2): about 1.0033 at 119.97 kN, 1.27 at 151.85 kN.
    const Case cases[] = {{125, -0.08494}, {160, 0}};
    // Both pulls lie past the points the comment above gives. The tension factor is −0.08494 at
    // 125 kN and 0 at 160 kN, and in both cases Pcr and the factor are 0 with the warning set.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.SilaInst);
        DaneWyboczeniaInstalacyjnego d = przyklad();
        d.SilaInst = c.SilaInst;
        const auto w = ObliczWybInst(d);
        EXPECT_TRUE(matchesToDigits(w.WspRozciagania, c.WspRozciagania, 5));
        EXPECT_EQ(w.Pcr, 0);
        EXPECT_EQ(w.WspBezpWybInst, 0);
        EXPECT_TRUE(w.Ostrzezenie);
    }
}

TEST(InstallationBuckling, BallastHeavierThanThePressureGivesANegativeFactorAndTheWarning)
{
    // A light drilling fluid outside, water inside, no hydrokinetic pressure.
    DaneWyboczeniaInstalacyjnego d = przyklad();
    d.CisnHydroKinet = 0;
    d.CiezarPluczki = 9;
    d.Balastowanie = 1;
    d.CieczBalast = 0;
    const auto w = ObliczWybInst(d);
    // 2 m of fluid at 9 against 2 m of water inside gives about −1.61 kPa, so the factor is
    // negative.
    EXPECT_DOUBLE_EQ(w.P, 2 * 9.0 - 2 * 9.80665);
    EXPECT_LT(w.WspBezpWybInst, 0);
    EXPECT_TRUE(w.Ostrzezenie);
}

struct UndefinedCase {
    const char* name;
    void (*zmien)(DaneWyboczeniaInstalacyjnego&);
    const char* fragment;
};

// Each case alters the example through zmien and expects this fragment in the message.
const UndefinedCase undefinedCases[] = {
    {"zeroPressure",
     [](DaneWyboczeniaInstalacyjnego& d) {
         // With no hydrokinetic pressure and no fluid column, P is zero.
         d.CisnHydroKinet = 0;
         d.Hmax = 0;
     },
     "Ciśnienie różnicowe działające na rurę wynosi zero"},
    {"zeroAllowableForce", [](DaneWyboczeniaInstalacyjnego& d) { d.DopSilaInst = 0; },
     "Dopuszczalna siła instalacyjna wynosi zero"},
    {"zeroModulus", [](DaneWyboczeniaInstalacyjnego& d) { d.ModulE = 0; }, "Moduł sprężystości"},
};

class UndefinedBucklingTest : public ::testing::TestWithParam<UndefinedCase> {};

TEST_P(UndefinedBucklingTest, RaisesACalculationErrorWithAPolishMessage)
{
    DaneWyboczeniaInstalacyjnego d = przyklad();
    GetParam().zmien(d);
    const QString message = designtest::messageOf<design::CalculationError>([&] { ObliczWybInst(d); });
    EXPECT_TRUE(message.contains(QString::fromUtf8(GetParam().fragment))) << message.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Cases, UndefinedBucklingTest, ::testing::ValuesIn(undefinedCases),
                         testnames::ByName());

TEST(InstallationBuckling, ClassOutsideTheTableKeepsThePreviousSdr)
{
    DaneWyboczeniaInstalacyjnego d = przyklad();
    // With no class chosen, the SDR given in the input is kept; SDR 1 is refused.
    d.IndeksKlasy = -1;
    d.SDR = 17;
    EXPECT_EQ(ObliczWybInst(d).SDR, 17);
    d.SDR = 1; // a ring of no thickness
    EXPECT_THROW(ObliczWybInst(d), design::CalculationError);
}

} // namespace
