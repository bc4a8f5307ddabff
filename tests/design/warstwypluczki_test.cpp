/*
 * Tests WprowadzWarstwe, which enters one drilling-fluid layer height. Each call takes the layers
 * as they stand plus the single entry and returns either the updated layers or a refusal message
 * with the layers left as they were. wpis builds that entry and poWpisie applies it, so entries
 * can be chained to build a state step by step. The cases cover the crown check of layer 1, the
 * soil divisor, the order rule for upper layers, negative heights and the fact that the order
 * binds only when a layer is entered.
 */
#include "design/warstwypluczki.h"

#include "platform/numbers.h"
#include "testsupport.h"

#include <gtest/gtest.h>

namespace {

using design::DaneWarstwyPluczki;
using design::WarstwyPluczki;
using design::WprowadzWarstwe;

// Index 0 is layer 1 and 1 to 3 are layers 2.1 to 2.3, as the case names below show; the default
// Do of 0.2 gives the radius of 0.10 that the layer-1 refusal prints.
DaneWarstwyPluczki wpis(const WarstwyPluczki& przed, int warstwa, double h, int grunt = 1, double Do = 0.2)
{
    DaneWarstwyPluczki d;
    d.Warstwy = przed;
    d.Warstwa = warstwa;
    d.h = h;
    d.Grunt = grunt;
    d.Do = Do;
    return d;
}

// Any refusal fails the test and prints its message, so a chain of poWpisie calls only builds
// states that WprowadzWarstwe accepts.
WarstwyPluczki poWpisie(const WarstwyPluczki& przed, int warstwa, double h, int grunt = 1)
{
    const auto wynik = WprowadzWarstwe(wpis(przed, warstwa, h, grunt));
    EXPECT_TRUE(wynik.Odmowa.isEmpty()) << wynik.Odmowa.toStdString();
    return wynik.Warstwy;
}

// The radius check of layer 1 shows the radius in the locale's form.
TEST(DrillingFluidLayers, FirstLayerMustReachAboveTheCrown)
{
    // The refusal is the same in both locales except for the decimal separator of the radius.
    for (const auto& [locale, promien] :
         {std::pair{designtest::commaLocale(), "0,10"}, std::pair{designtest::pointLocale(), "0.10"}}) {
        platform::LocaleOverride scope(locale);
        // A height of 0.1 equals the radius 0.2 / 2 rather than exceeding it, so it is refused and
        // every field keeps the empty set's zero.
        const auto wynik = WprowadzWarstwe(wpis({}, 0, 0.1, 1, 0.2));
        EXPECT_EQ(wynik.Odmowa,
                  QStringLiteral("Wysokość warstwy musi być większa od promienia otworu wiertniczego (%1 m)")
                      .arg(QString::fromUtf8(promien)));
        EXPECT_EQ(wynik.Warstwy.H1, 0);
        EXPECT_EQ(wynik.Warstwy.GruntW1Nr, 0);
        EXPECT_EQ(wynik.Warstwy.DzielnikRpMax, 0);
    }
    // 0.1001 is just above the radius and is stored exactly as given.
    const WarstwyPluczki w = poWpisie({}, 0, 0.1001);
    EXPECT_EQ(w.H1, 0.1001);
}

TEST(DrillingFluidLayers, FirstLayerSoilSetsDivisorAndNumber)
{
    // Soils 0 to 8 give the divisor 1.5 and any higher soil gives 2.0; the soil number is stored
    // one-based.
    for (int grunt = 0; grunt <= design::GruntInne; ++grunt) {
        const WarstwyPluczki w = poWpisie({}, 0, 3.0, grunt);
        EXPECT_EQ(w.DzielnikRpMax, grunt <= 8 ? 1.5 : 2.0) << grunt;
        EXPECT_EQ(w.GruntW1Nr, grunt + 1);
    }
}

TEST(DrillingFluidLayers, UpperLayersNeedTheLayersBelow)
{
    const QString bez1 =
        QStringLiteral("Wysokość warstwy 1 musi być większa od 0! Najpierw wprowadź wysokość warstwy 1.");
    const QString bez12 = QStringLiteral(
        "Wysokość warstwy 1 i 2 musi być większa od 0! Najpierw wprowadź wysokość warstwy 1 i 2.");
    const QString bez123 = QStringLiteral(
        "Wysokość warstw 1, 2 i 3 musi być większa od 0! Najpierw wprowadź wysokość warstwy 1, 2 i 3.");
    const WarstwyPluczki pusta;
    const WarstwyPluczki z1 = poWpisie(pusta, 0, 2.0, 9);
    const WarstwyPluczki z21 = poWpisie(z1, 1, 1.5, 3);
    // Layer 2.1 entered as 0 is accepted, yet it still counts as missing when 2.2 is entered.
    const WarstwyPluczki z21zero = poWpisie(z1, 1, 0);
    const WarstwyPluczki z22 = poWpisie(z21, 2, 1.0, 13);

    struct Case {
        const char* what;
        WarstwyPluczki przed;
        int warstwa;
        QString odmowa;
    };
    const Case cases[] = {
        {"2.1 without 1", pusta, 1, bez1},
        {"2.2 without 1", pusta, 2, bez12},
        {"2.2 after 2.1 = 0", z21zero, 2, bez12},
        {"2.3 without 2.2", z21, 3, bez123},
        {"2.3 without 1", pusta, 3, bez123},
        {"2.1 on 1", z1, 1, {}},
        {"2.2 on 2.1", z21, 2, {}},
        {"2.3 on 2.2", z22, 3, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case enters 0.7 m of soil 5. PoprzedniaWys holds the height from before the entry
        // whether or not it is refused, and a refused layer keeps that height.
        const auto wynik = WprowadzWarstwe(wpis(c.przed, c.warstwa, 0.7, 5));
        EXPECT_EQ(wynik.Odmowa, c.odmowa);
        const double przed = design::WysokoscWarstwy(c.przed, c.warstwa);
        EXPECT_EQ(wynik.Warstwy.PoprzedniaWys, przed);
        EXPECT_EQ(design::WysokoscWarstwy(wynik.Warstwy, c.warstwa), c.odmowa.isEmpty() ? 0.7 : przed);
        EXPECT_EQ(wynik.Warstwy.DzielnikRpMax, c.przed.DzielnikRpMax) << "upper soils leave the divisor";
        EXPECT_EQ(wynik.Warstwy.GruntW1Nr, c.przed.GruntW1Nr);
    }
}

TEST(DrillingFluidLayers, NegativeUpperLayerIsRefusedAndKeepsItsHeight)
{
    const WarstwyPluczki z21 = poWpisie(poWpisie({}, 0, 2.0, 9), 1, 1.5, 3);
    // The refusal takes priority over storing the value, so the 1.5 m from before survives.
    const auto wynik = WprowadzWarstwe(wpis(z21, 1, -1, 3));
    EXPECT_EQ(wynik.Odmowa, design::OdmowaUjemnejWysokosci);
    EXPECT_EQ(wynik.Warstwy.H21, 1.5);
    EXPECT_EQ(wynik.Warstwy.PoprzedniaWys, 1.5);
}

// The order binds only when a layer is entered: changing the lower layers
// later leaves the upper ones as they are.
TEST(DrillingFluidLayers, LaterChangesBelowKeepTheUpperLayers)
{
    // The layers are built as 2.0, 1.5 and 1.0. Then 2.1 is reset to 0, and layer 1 changes to 4.0
    // m of soil 2, which gives divisor 1.5 and number 3.
    WarstwyPluczki w = poWpisie(poWpisie(poWpisie({}, 0, 2.0), 1, 1.5), 2, 1.0);
    w = poWpisie(w, 1, 0);
    w = poWpisie(w, 0, 4.0, 2);
    EXPECT_EQ(w.H1, 4.0);
    EXPECT_EQ(w.H21, 0);
    EXPECT_EQ(w.H22, 1.0);
    EXPECT_EQ(w.DzielnikRpMax, 1.5);
    EXPECT_EQ(w.GruntW1Nr, 3);
}

} // namespace
