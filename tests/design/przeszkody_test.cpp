// The obstacle list: adding in place of the zero element and after it,
// deleting at the cursor, and stepping back and forth through the
// obstacles at one distance.

#include "design/przeszkody.h"

#include "design/odczytsuwaka.h"
#include "platform/numbers.h"
#include "testsupport.h"
#include "ukladtestsupport.h"

#include <gtest/gtest.h>

namespace {

using designtest::sciezka;
using designtest::wspolrzedne;

// The list as it stands after the first activation of the window.
design::Przeszkody poStarcie()
{
    design::Przeszkody p;
    p.lista.push_back(design::Przeszkoda{});
    return p;
}

TEST(Obstacles, TheFirstObstacleTakesThePlaceOfTheZeroElement)
{
    design::Przeszkody p = poStarcie();
    // The first obstacle overwrites the zero element instead of being appended, so it gets index 0
    // and the counter becomes 1. The next one is appended at index 1, and an empty list also takes
    // its first obstacle at 0.
    EXPECT_EQ(design::DodajPrzeszkode(p, 2, 80), 0);
    EXPECT_EQ(p.LicznikPrzeszkod, 1);
    ASSERT_EQ(p.lista.size(), 1u);
    EXPECT_EQ(p.lista[0], (design::Przeszkoda{2, 80, 0, 0}));

    EXPECT_EQ(design::DodajPrzeszkode(p, 3, 80), 1);
    EXPECT_EQ(p.LicznikPrzeszkod, 2);
    EXPECT_EQ(p.lista[1], (design::Przeszkoda{3, 80, 0, 0}));

    design::Przeszkody pusta; // before the first activation
    EXPECT_EQ(design::DodajPrzeszkode(pusta, 1, 5), 0);
    EXPECT_EQ(pusta.lista.size(), 1u);
}

TEST(Obstacles, AListFromAProjectFileIsAppendedTo)
{
    design::Przeszkody p;
    p.lista = {{1, 10, 0, 0}, {2, 20, 0, 1}, {3, 30, 0, 0}};
    // A loaded list of real obstacles is kept whole, including one with its fourth field set, and
    // the counter follows the new size.
    EXPECT_EQ(design::DodajPrzeszkode(p, 4, 40), 3);
    EXPECT_EQ(p.lista.size(), 4u);
    EXPECT_EQ(p.LicznikPrzeszkod, 4);
    EXPECT_EQ(p.lista[0], (design::Przeszkoda{1, 10, 0, 0}));
}

TEST(Obstacles, OneStoredObstacleIsKeptWhenTheNextIsEntered)
{
    design::Przeszkody p;
    design::WczytajPrzeszkody(p, {{1, 10, 0, 0}});
    EXPECT_EQ(design::DodajPrzeszkode(p, 2, 20), 1);
    EXPECT_EQ(p.lista[0], (design::Przeszkoda{1, 10, 0, 0}));

    // A stored list holding only the zero element is treated like the start list, so the next
    // obstacle takes its place.
    design::WczytajPrzeszkody(p, {design::Przeszkoda{}});
    EXPECT_EQ(design::DodajPrzeszkode(p, 3, 30), 0) << "a stored zero element stands for no obstacle";
    EXPECT_EQ(p.lista.size(), 1u);
}

TEST(Obstacles, DeletedZeroElementIsReplacedByTheFirstObstacle)
{
    design::Przeszkody p = poStarcie();
    const design::UkladWspolrzednych w = wspolrzedne(sciezka());
    // Deleting at position 0 only flags the zero element. The next add still overwrites it,
    // leaving the flag at 0, and the readout at 328 finds it.
    EXPECT_EQ(design::UsunPrzeszkody(p.lista, 0, w), std::vector<int>{0});
    EXPECT_EQ(p.lista[0][design::Usunieta], 1);
    design::DodajPrzeszkode(p, 2, 80);
    EXPECT_EQ(p.lista[0], (design::Przeszkoda{2, 80, 0, 0}));
    EXPECT_EQ(design::OdczytSuwaka(328, w, p.lista).PrzeszkodaPodKursorem, 0);
}

TEST(Obstacles, InEitherHalfOfDCTheyAreFoundWhereTheyAreDrawn)
{
    platform::LocaleOverride comma(designtest::commaLocale());
    const design::UkladWspolrzednych w = wspolrzedne(sciezka());
    struct Case {
        double odleglosc;
        int kolumna, odP, doP;
        const QString* opisOsi;
    };
    const Case cases[] = {
        {80, 370, 326, 330, &design::OpisPrzeszkodyOdWejscia},
        {120, 430, 386, 390, &design::OpisPrzeszkodyOdWyjscia},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.odleglosc);
        design::Przeszkody p = poStarcie();
        design::DodajPrzeszkode(p, 2, c.odleglosc);
        // 80 m is drawn at column 370, and 120 m, in the second half of DC, at column 430. Each is
        // found within two positions of its column minus 42, with the caption of its own side.
        EXPECT_EQ(w.KolumnaPrzeszkody(c.odleglosc), c.kolumna);
        EXPECT_EQ(w.WierszPrzeszkody(2), 39);
        for (int P = c.odP - 1; P <= c.doP + 1; ++P) {
            const design::WynikOdczytu r = design::OdczytSuwaka(P, w, p.lista);
            const bool found = P >= c.odP && P <= c.doP;
            EXPECT_EQ(r.PrzeszkodaPodKursorem, found ? 0 : -1) << P;
            if (found) {
                EXPECT_EQ(r.GlebokoscPrzeszkody, QStringLiteral("2,0"));
                EXPECT_EQ(r.Teksty->OpisPrzeszkody, *c.opisOsi);
            }
        }
    }
}

TEST(Obstacles, DeletingFlagsEveryObstacleAtTheCursorAndKeepsThemListed)
{
    const design::UkladWspolrzednych w = wspolrzedne(sciezka());
    std::vector<design::Przeszkoda> lista{{2, 80, 0, 0}, {3, 80, 0, 0}, {2, 120, 0, 0}, {1, 81, 0, 1}};
    // Every obstacle under position 328 is flagged, including the already deleted index 3. The one
    // at 120 m is untouched, and all four stay in the list.
    EXPECT_EQ(design::UsunPrzeszkody(lista, 328, w), (std::vector<int>{0, 1, 3})) << "a deleted one too";
    EXPECT_EQ(lista.size(), 4u);
    EXPECT_EQ(lista[0][design::Usunieta], 1);
    EXPECT_EQ(lista[1][design::Usunieta], 1);
    EXPECT_EQ(lista[2][design::Usunieta], 0);
    EXPECT_EQ(design::OdczytSuwaka(328, w, lista).PrzeszkodaPodKursorem, -1);
    EXPECT_TRUE(design::UsunPrzeszkody(lista, 200, w).empty());
}

// The fixture copies the readout fields into an Odczyt, as moving the track bar does, and keeps
// the shown depth. The locale override is a member, so it holds for the whole test.
class Stepping : public ::testing::Test {
protected:
    // Runs the readout at the cursor, as moving the track bar does.
    void readout(int P)
    {
        const design::WynikOdczytu r = design::OdczytSuwaka(P, w, p.lista);
        odczyt.PrzeszkodaPodKursorem = r.PrzeszkodaPodKursorem;
        odczyt.PrzeszkodyNaPozycji = r.PrzeszkodyNaPozycji;
        odczyt.IndeksNaPozycji = r.IndeksNaPozycji;
        shownText = r.GlebokoscPrzeszkody;
    }

    // none stands for an empty result from NastepnaPrzeszkoda.
    QString next() { return design::NastepnaPrzeszkoda(p, odczyt, w.t).value_or(QStringLiteral("none")); }

    platform::LocaleOverride comma{designtest::commaLocale()};
    design::UkladWspolrzednych w = wspolrzedne(sciezka());
    design::Przeszkody p = poStarcie();
    design::Odczyt odczyt;
    QString shownText;
};

TEST_F(Stepping, TwoObstaclesAlternateAndTheChoiceIsRemembered)
{
    design::DodajPrzeszkode(p, 2, 80);
    design::DodajPrzeszkode(p, 3, 80);
    readout(328);
    EXPECT_EQ(shownText, QStringLiteral("3,0"));
    // Stepping marks the chosen obstacle in its Pokazana field while the other's stays 0, so the
    // pair alternates and a later readout at 328 shows the choice again.
    EXPECT_EQ(next(), QStringLiteral("2,0"));
    EXPECT_EQ(p.lista[0][design::Pokazana], 1);
    EXPECT_EQ(p.lista[1][design::Pokazana], 0);
    EXPECT_EQ(next(), QStringLiteral("3,0"));
    EXPECT_EQ(next(), QStringLiteral("2,0"));

    readout(100);
    EXPECT_EQ(next(), QStringLiteral("none")) << "nothing to step through away from the obstacles";
    readout(328);
    EXPECT_EQ(shownText, QStringLiteral("2,0")) << "the chosen one is shown again";
}

TEST_F(Stepping, ThreeObstaclesAreWalkedBackAndForth)
{
    for (const double glebokosc : {1.0, 2.0, 3.0})
        design::DodajPrzeszkode(p, glebokosc, 80);
    readout(328);
    // The readout starts at the last obstacle, index 2. Stepping walks down to the first, turns
    // and walks back up to the last, without wrapping round.
    EXPECT_EQ(odczyt.IndeksNaPozycji, 2);
    QStringList shown;
    for (int i = 0; i < 6; ++i)
        shown << next();
    EXPECT_EQ(shown, (QStringList{"2,0", "1,0", "2,0", "3,0", "2,0", "1,0"}));
}

TEST_F(Stepping, DepthsInTheSecondHalfOfDCAreCountedFromTheExitLevel)
{
    w = wspolrzedne(sciezka(0, 6, 8));
    design::DodajPrzeszkode(p, 2, 150);
    design::DodajPrzeszkode(p, 3, 150);
    readout(w.xC - 42);
    // Both depths lose 2 m in the second half of this path: 3 shows as 1,0 and 2 as 0,0.
    EXPECT_EQ(shownText, QStringLiteral("1,0"));
    EXPECT_EQ(next(), QStringLiteral("0,0"));
}

TEST_F(Stepping, StepsAfterTheListWasReplacedDoNothing)
{
    design::DodajPrzeszkode(p, 2, 80);
    design::DodajPrzeszkode(p, 3, 80);
    readout(328);
    // Shrinking the list leaves the remembered positions pointing past its end, and stepping then
    // returns nothing.
    p.lista.resize(1); // a project opened meanwhile
    EXPECT_EQ(next(), QStringLiteral("none"));
}

} // namespace
