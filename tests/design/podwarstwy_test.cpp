// How an entered sublayer thickness shares what is left of layer 2.

#include "design/podwarstwy.h"

#include <gtest/gtest.h>

namespace {

TEST(Podwarstwy, EntryComparedWithTheRestWithinAMillimetre)
{
    const struct {
        double wpisana, reszta;
        bool zaGruba, bierzeReszte;
    } cases[] = {
        {1.20, 1.00, true, true},                              // too thick: told, and takes the rest
        {1.0011, 1.00, true, true},                            // just over the millimetre
        {1.0009, 1.00, false, true},                           // within it: equal
        {0.9991, 1.00, false, true}, {0.0, 1.00, false, true}, // 0 means all of layer 2
        {0.50, 1.00, false, false},                            // a true split
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.wpisana);
        const design::OcenaPodwarstwy ocena = design::OcenPodwarstwe(c.wpisana, c.reszta);
        EXPECT_EQ(ocena.ZaGruba, c.zaGruba);
        EXPECT_EQ(ocena.BierzeReszte, c.bierzeReszte);
    }
    EXPECT_TRUE(design::ZostajeNaPodwarstwe(0.0011));
    EXPECT_FALSE(design::ZostajeNaPodwarstwe(0.001));
}

} // namespace
