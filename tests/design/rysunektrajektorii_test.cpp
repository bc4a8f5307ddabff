// The picture of the bore path drawn at 800 pixels: pixels where a fault
// would show (the ground rows and their gap, the arcs against the true
// circle, the obstacle crosses, the letters and the conditional names).

#include "design/rysunektrajektorii.h"

#include "platform/widgets/canvas.h"
#include "platform/widgets/colors.h"
#include "ukladtestsupport.h"

#include <QImage>
#include <gtest/gtest.h>

#include <cmath>

namespace {

using designtest::sciezka;
using platform::colors::fromBgr;

// Colours without their alpha, as pixels are compared.
constexpr QRgb rgb(unsigned bgr)
{
    return fromBgr(bgr) & 0xFFFFFF;
}

const QRgb zielony = rgb(0x008000);
const QRgb czerwony = rgb(0x0000FF);
const QRgb sciezkowy = rgb(0x4787E3);
const QRgb bialy = rgb(0xFFFFFF);
const QRgb niebieski = rgb(0xFF0000);

struct Obraz {
    design::UkladWspolrzednych w;
    QImage image;

    QRgb at(int x, int y) const { return image.pixel(x, y) & 0xFFFFFF; }

    // Pixels in a rectangle that are not white.
    int ink(int x, int y, int width, int height) const
    {
        int count = 0;
        for (int j = y; j < y + height; ++j) {
            for (int i = x; i < x + width; ++i)
                count += at(i, j) != bialy ? 1 : 0;
        }
        return count;
    }
};

Obraz draw(const design::Trajektoria& t, std::vector<design::Przeszkoda> przeszkody = {}, bool opisy = false)
{
    const design::UkladRysunku u = designtest::uklad(t);
    const QSize rozmiar(u.SzerRysunku, design::WysokoscRysunku(u.Skala, t, u));
    QImage szary(rozmiar, QImage::Format_RGB32);
    szary.fill(Qt::gray); // the drawing must paint its own background
    platform::Canvas canvas;
    canvas.setImage(szary);
    design::RysujTrajektorie(canvas, {t, u, std::move(przeszkody), rozmiar, opisy, opisy});
    return {design::UkladWspolrzednych(t, u), canvas.image()};
}

TEST(Drawing, BackgroundIsWhiteAndTheBitmapHasTheLayoutHeight)
{
    const Obraz o = draw(sciezka());
    EXPECT_EQ(o.image.height(), 68 + 145);
    EXPECT_EQ(o.at(0, 0), bialy);
    EXPECT_EQ(o.at(799, 212), bialy);
}

TEST(Drawing, GroundRunsAtBothLevelsAndStopsInsideTheGap)
{
    struct Case {
        const char* name;
        design::Trajektoria t;
        int wejscie, wyjscie, xD;
    };
    const Case cases[] = {
        {"equal depths", sciezka(), 25, 25, 370},
        {"exit level higher", sciezka(12, 8), 41, 25, 309},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Obraz o = draw(c.t);
        EXPECT_EQ(o.at(0, c.wejscie), zielony);
        EXPECT_EQ(o.at(c.xD + 26, c.wejscie), zielony) << "the entry ground reaches the first break mark";
        EXPECT_EQ(o.at(c.xD + 34, c.wyjscie), zielony)
            << "the exit ground starts after the second break mark";
        EXPECT_EQ(o.at(799, c.wyjscie), zielony);
        for (int x = c.xD + 28; x <= c.xD + 32; ++x)
            EXPECT_NE(o.at(x, c.wyjscie), zielony) << "no ground between the break marks, column " << x;
    }
    const Obraz o = draw(sciezka(12, 8));
    EXPECT_NE(o.at(5, 25), zielony) << "the entry side lies lower";
    EXPECT_NE(o.at(700, 41), zielony) << "the exit side lies higher";
}

// The arcs are plotted pixel by pixel; each column must lie on the true
// circle through the end of its straight and tangent to DC.
TEST(Drawing, ArcsFollowTheirCircles)
{
    for (const double prosty : {0.0, 12.0}) {
        SCOPED_TRACE(prosty);
        const design::Trajektoria t = sciezka(prosty);
        const Obraz o = draw(t);
        const double s = o.w.u.Skala;
        const auto expectOnArc = [&](int x, double odSrodka, double promien) {
            const double y = o.w.yDno - s * (promien - std::sqrt(promien * promien - odSrodka * odSrodka));
            const int wiersz = static_cast<int>(std::lround(y));
            EXPECT_EQ(o.at(x, wiersz), sciezkowy) << "column " << x << " row " << wiersz;
            EXPECT_NE(o.at(x, wiersz - 3), sciezkowy) << "column " << x;
            EXPECT_NE(o.at(x, wiersz + 3), sciezkowy) << "column " << x;
        };
        for (int x = o.w.xE + 5; x < o.w.xD; x += 37)
            expectOnArc(x, (o.w.xD - x) / s, t.Rwy);
        for (int x = o.w.xC + 5; x < o.w.xB; x += 37)
            expectOnArc(x, (x - o.w.xC) / s, t.Rwe);
        EXPECT_EQ(o.at(o.w.xD, o.w.yDno), sciezkowy) << "ED ends on DC";
        EXPECT_EQ(o.at(o.w.xC + 1, o.w.yDno), sciezkowy) << "CB starts on DC";
        EXPECT_EQ(o.at(o.w.xB, o.w.yB), sciezkowy) << "CB ends at B";
        EXPECT_EQ(o.at(o.w.xE, o.w.yE), sciezkowy) << "FE ends at E";
    }
}

// The pen paths of the arcs run from E to D and from C to B, one point per
// column except where a run along one row is one stroke: no point lies
// between two others of its row.
TEST(Drawing, ArcPenPathsRunBetweenTheirPointsWithOneStrokePerRun)
{
    const design::Trajektoria t = sciezka(12);
    const design::UkladWspolrzednych w = designtest::wspolrzedne(t);
    const design::DrogaPiora ed = design::LukED(w);
    const design::DrogaPiora cb = design::LukCB(w);
    EXPECT_EQ(ed.Poczatek, QPoint(w.xE, w.yE));
    EXPECT_EQ(ed.Punkty.back(), QPoint(w.xD, w.yDno));
    EXPECT_EQ(cb.Poczatek, QPoint(w.xC, w.yDno));
    EXPECT_EQ(cb.Punkty.back().x(), w.xC + design::Piksel(w.u.Skala * t.L2));
    EXPECT_EQ(cb.Punkty.back().y(), w.yB);
    for (const design::DrogaPiora* droga : {&ed, &cb}) {
        QPoint przed = droga->Poczatek;
        for (std::size_t i = 0; i + 1 < droga->Punkty.size(); ++i) {
            const QPoint punkt = droga->Punkty[i];
            EXPECT_FALSE(przed.y() == punkt.y() && punkt.y() == droga->Punkty[i + 1].y())
                << "column " << punkt.x() << " continues a run";
            przed = punkt;
        }
    }
    EXPECT_LT(ed.Punkty.size(), std::size_t(w.xD - w.xE)) << "the runs along DC are merged";
}

TEST(Drawing, ObstacleCrossesStandWhereTheirColumnsAreAndDeletedOnesAreLeftOut)
{
    // At the middle of DC (drawn at D) and at C (drawn after the gap), 2 m down.
    const design::Trajektoria t = sciezka();
    const double srodek = t.L4 + t.L5 + t.L3 / 2;
    const double C = t.L4 + t.L5 + t.L3;
    const Obraz o = draw(t, {{2, srodek, 0, 0}, {2, C, 0, 0}, {3, 120, 0, 1}});
    for (const int x : {370, 430}) {
        SCOPED_TRACE(x);
        EXPECT_EQ(o.at(x, 35), czerwony);
        EXPECT_EQ(o.at(x, 43), czerwony);
        EXPECT_EQ(o.at(x - 4, 39), czerwony);
        EXPECT_EQ(o.at(x + 4, 39), czerwony);
        EXPECT_NE(o.at(x, 44), czerwony) << "the end points stay out";
        EXPECT_NE(o.at(x + 5, 39), czerwony);
    }
    EXPECT_NE(o.at(430, 46), czerwony) << "the deleted obstacle at depth 3 is not drawn";
    EXPECT_NE(o.at(426, 47), czerwony);
}

TEST(Drawing, TheZeroElementShowsAtFUnderTheGroundAndThePath)
{
    const Obraz o = draw(sciezka(), {{0, 0, 0, 0}});
    EXPECT_EQ(o.at(42, 28), czerwony);
    EXPECT_EQ(o.at(38, 25), zielony) << "the ground is drawn over the cross";
}

TEST(Drawing, PointLettersAreWritten)
{
    const Obraz o = draw(sciezka());
    struct Letter {
        char name;
        int x, y;
    };
    // The letters below the dimension line stand centred on the extension
    // lines; only their left halves, clear of the line, are counted.
    const int y = 68 + 86;
    const Letter letters[] = {{'F', 38, 7},  {'A', 753, 7}, {'E', 37, y},
                              {'D', 365, y}, {'C', 426, y}, {'B', 754, y}};
    for (const Letter& l : letters) {
        SCOPED_TRACE(l.name);
        EXPECT_GT(o.ink(l.x, l.y, 4, 14), 5);
    }
}

TEST(Drawing, StraightsAreNamedOnlyWhenTheirFieldsHoldALength)
{
    // In the default path both straights are empty, so their names would
    // stand just left of the extension lines at F and A.
    const Obraz bez = draw(sciezka(), {}, false);
    const Obraz z = draw(sciezka(), {}, true);
    const int y = 68 + 65;
    EXPECT_EQ(bez.ink(35, y, 6, 11), 0);
    EXPECT_EQ(bez.ink(751, y, 6, 11), 0);
    EXPECT_GT(z.ink(35, y, 6, 11), 0);
    EXPECT_GT(z.ink(751, y, 6, 11), 0);
    EXPECT_GT(bez.ink(201, y, 12, 11), 0) << "L4 is always named";
}

TEST(Drawing, ObstacleFarBeyondThePathNeitherOverflowsNorHangs)
{
    const Obraz o = draw(sciezka(), {{1e12, 1e300, 0, 0}});
    EXPECT_EQ(o.at(0, 25), zielony);
}

TEST(Drawing, CrossesAndCursorLine)
{
    platform::Canvas canvas;
    canvas.clear(QSize(20, 20), Qt::white);
    design::RysujKrzyz(canvas, 10, 10, design::KolorPrzeszkody);
    EXPECT_EQ(canvas.image().pixel(6, 10) & 0xFFFFFF, czerwony);
    EXPECT_EQ(canvas.image().pixel(10, 6) & 0xFFFFFF, czerwony);
    design::RysujKrzyz(canvas, 10, 10, design::KolorTla);
    EXPECT_EQ(canvas.image().pixel(6, 10) & 0xFFFFFF, bialy);
    EXPECT_EQ(canvas.image().pixel(10, 6) & 0xFFFFFF, bialy);

    platform::Canvas kreska;
    kreska.clear(QSize(1, 100), Qt::white);
    design::RysujKreskeKursora(kreska);
    EXPECT_EQ(kreska.image().pixel(0, 0) & 0xFFFFFF, niebieski);
    EXPECT_EQ(kreska.image().pixel(0, 99) & 0xFFFFFF, niebieski);
}

} // namespace
