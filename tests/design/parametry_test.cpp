/*
 * Checks the parameter lookups. The temperature and time factor tables give texts by index and
 * nothing outside their range. The SDR table gives a value per class index, or the given fallback
 * outside it. The hydrokinetic friction force comes to about 1.934 for the default pipe and
 * borehole, and to exactly zero when both diameters are equal.
 */
#include "design/parametry.h"

#include "platform/numbers.h"
#include "testsupport.h"

#include <gtest/gtest.h>

namespace {

TEST(FactorTables, TemperatureAndTimeTextsCarryADecimalComma)
{
    // No locale override is set here, so the comma belongs to the returned texts themselves.
    const char* temperature[] = {"1,00", "0,93", "0,87", "0,80", "0,74", "0,62"};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(design::WspolczynnikTemperatury(i), QString::fromLatin1(temperature[i])) << i;
    const char* time[] = {"1,00", "0,95", "0,91"};
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(design::WspolczynnikCzasu(i), QString::fromLatin1(time[i])) << i;

    for (int outside : {-1, 6})
        EXPECT_FALSE(design::WspolczynnikTemperatury(outside)) << outside;
    for (int outside : {-1, 3})
        EXPECT_FALSE(design::WspolczynnikCzasu(outside)) << outside;
}

TEST(FactorTables, SdrByClassIndexAndUnchangedOutsideTheTable)
{
    const double sdr[] = {7.4, 9, 11, 13.6, 17, 17.6, 21, 26, 33};
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(design::SDRKlasy(i), sdr[i]) << i;
        // The second argument changes nothing inside the table and comes back unchanged outside
        // it.
        EXPECT_EQ(design::SDRKlasy(i, 99.0), sdr[i]) << i;
    }
    for (int outside : {-1, 9}) {
        EXPECT_FALSE(design::SDRKlasy(outside)) << outside;
        EXPECT_EQ(design::SDRKlasy(outside, 13.6), 13.6) << outside;
    }
}

TEST(HydrokineticFriction, DefaultPipeAndBorehole)
{
    const double sila = design::SilaTarciaCH({.Do = 0.3, .Dz = 0.14, .CisnHydroKinet = 70});
    EXPECT_TRUE(designtest::matchesToDigits(sila, 1.934, 3));
    platform::LocaleOverride comma(designtest::commaLocale());
    EXPECT_EQ(platform::formatNumber(sila, QStringLiteral("0.00")), QStringLiteral("1,93"));
}

TEST(HydrokineticFriction, BoreholeEqualToThePipeGivesNoForce)
{
    // EXPECT_EQ rather than a tolerance: equal diameters must give exactly 0.
    EXPECT_EQ(design::SilaTarciaCH({.Do = 0.14, .Dz = 0.14, .CisnHydroKinet = 70}), 0);
}

} // namespace
