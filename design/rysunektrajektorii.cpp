#include "design/rysunektrajektorii.h"

#include "platform/widgets/canvas.h"

#include <utility>

namespace design {

namespace {

using platform::Canvas;
using platform::PenStyle;
using platform::colors::fromBgr;

const QColor KolorKursora{fromBgr(0xFF0000)};
const QColor KolorGruntu{fromBgr(0x008000)};
const QColor KolorWymiarow{fromBgr(0x000000)};
const QColor KolorSciezki{fromBgr(0x4787E3)};

constexpr int GruboscSciezki = 3;
constexpr int RozmiarLiter = 10;
constexpr int RozmiarOpisow = 8;

// Rows of the dimension lines and their texts, counted down from DC.
constexpr int LiniaOdcinkow = 80;
constexpr int KoniecPomocniczej = 85;
constexpr int LiniaCalkowita = 115;
constexpr int KoniecPomocniczejCalkowitej = 120;
constexpr int NazwyOdcinkow = 65;
constexpr int LiteryPunktow = 86;

// The depth dimensions stand this far from the left and the right edge.
constexpr int WymiarHD = 17;
constexpr int WymiarHCOdPrawej = 18;

void linia(Canvas& p, int x1, int y1, int x2, int y2)
{
    p.moveTo(x1, y1);
    p.lineTo(x2, y2);
}

// The slanted tick that marks a point on a dimension line through (x, y).
void znacznik(Canvas& p, int x, int y)
{
    linia(p, x - 3, y + 3, x + 4, y - 4);
}

void pioro(Canvas& p, const QColor& kolor, int grubosc, PenStyle styl = PenStyle::Solid)
{
    p.setPenColor(kolor);
    p.setPenWidth(grubosc);
    p.setPenStyle(styl);
}

void czcionka(Canvas& p, int rozmiar, bool pogrubiona)
{
    p.setFontSize(rozmiar);
    p.setFontBold(pogrubiona);
}

// Collects the pen path of an arc, one point per pixel column. A point that
// continues a run along one row is left out, so that the run is drawn as one
// stroke: a run drawn at once covers the pixels it covers drawn column by
// column, and near the bottom of a wide picture's arcs most columns share
// their row with the next, each of them a costly wide stroke.
class DrogaLuku {
public:
    explicit DrogaLuku(QPoint poczatek) : pioro(poczatek) { droga.Poczatek = poczatek; }

    void dodaj(QPoint punkt)
    {
        const bool ciagWiersza = oczekujacy && punkt.y() == ostatni.y() && ostatni.y() == pioro.y();
        if (!ciagWiersza)
            zakoncz();
        ostatni = punkt;
        oczekujacy = true;
    }

    DrogaPiora zakonczona()
    {
        zakoncz();
        return std::move(droga);
    }

private:
    void zakoncz()
    {
        if (oczekujacy) {
            droga.Punkty.push_back(ostatni);
            pioro = ostatni;
        }
        oczekujacy = false;
    }

    DrogaPiora droga;
    QPoint pioro;
    QPoint ostatni;
    bool oczekujacy = false;
};

// Draws the picture step by step, in the order the parts overlap.
class Rysownik {
public:
    Rysownik(Canvas& plotno, const DaneRysunku& dane)
        : p(plotno), d(dane), w(dane.Sciezka, dane.Uklad), t(w.t), s(w.u.Skala), m(w.u.MargBoczny),
          g(w.u.MargGorny), przerwa(w.u.SzerPrzerwy), W(w.u.SzerRysunku), Z(w.u.ZakresSuwaka)
    {
    }

    void rysuj()
    {
        tlo();
        przeszkody();
        grunt();
        liniePomocnicze();
        wymiaryGlebokosci();
        liniaOdcinkow();
        literyPunktow();
        nazwyOdcinkow();
        wymiarCalkowity();
        napisy();
        opisyGlebokosci();
        odcinekDC();
        proste();
        luk(LukED(w));
        luk(LukCB(w));
    }

private:
    // A new white picture of the bitmap's size; the brush stays white, so
    // texts are written on white.
    void tlo()
    {
        p.clear(d.Rozmiar, KolorTla);
        p.setBrushColor(KolorTla);
    }

    void przeszkody()
    {
        for (const Przeszkoda& przeszkoda : d.Przeszkody) {
            if (przeszkoda[3] == 0)
                RysujKrzyz(p, w.KolumnaPrzeszkody(przeszkoda[1]), w.WierszPrzeszkody(przeszkoda[0]),
                           KolorPrzeszkody);
        }
    }

    // The ground stops inside the gap, between the two break marks.
    void grunt()
    {
        pioro(p, KolorGruntu, 1);
        linia(p, 0, w.yWejscie, w.xD + Piksel(przerwa * 0.5 - 3), w.yWejscie);
        linia(p, w.xD + Piksel(przerwa * 0.5 + 3), w.yWyjscie, W, w.yWyjscie);
    }

    void liniePomocnicze()
    {
        pioro(p, KolorWymiarow, 1);
        const int dol = w.yDno + KoniecPomocniczej;
        const int dolCalkowitej = w.yDno + KoniecPomocniczejCalkowitej;
        linia(p, w.xE, w.yE + 5, w.xE, dol);
        linia(p, w.xB, w.yB + 5, w.xB, dol);
        linia(p, m, w.yWejscie + 5, m, dolCalkowitej);
        linia(p, w.xD, w.yDno + 5, w.xD, dol);
        linia(p, w.xCp, w.yDno + 5, w.xCp, dol);
        linia(p, W - m, w.yWyjscie + 5, W - m, dolCalkowitej);
    }

    void wymiaryGlebokosci()
    {
        const int xHC = W - WymiarHCOdPrawej;
        linia(p, xHC, w.yWyjscie - 4, xHC, w.yDno + 5);
        znacznik(p, xHC, w.yDno);
        znacznik(p, xHC, w.yWyjscie);
        linia(p, WymiarHD, w.yWejscie - 4, WymiarHD, w.yDno + 5);
        znacznik(p, WymiarHD, w.yDno);
        znacznik(p, WymiarHD, w.yWejscie);
    }

    void liniaOdcinkow()
    {
        const int y = w.yDno + LiniaOdcinkow;
        linia(p, m - 5, y, W - m + 5, y);
        for (const int x : {m, W - m, w.xE, w.xD, w.xB, w.xCp})
            znacznik(p, x, y);
    }

    void literyPunktow()
    {
        czcionka(p, RozmiarLiter, true);
        const int y = w.yDno + LiteryPunktow;
        p.textOut(m - 4, w.yWejscie - 18, QStringLiteral("F"));
        p.textOut(W - m - 5, w.yWyjscie - 18, QStringLiteral("A"));
        p.textOut(w.xD + przerwa - 4 + Piksel(s * t.L2), y, QStringLiteral("B"));
        p.textOut(w.xD - 5, y, QStringLiteral("D"));
        p.textOut(w.xE - 5, y, QStringLiteral("E"));
        p.textOut(w.xD + przerwa - 4, y, QStringLiteral("C"));
    }

    void nazwyOdcinkow()
    {
        czcionka(p, RozmiarOpisow, false);
        const int y = w.yDno + NazwyOdcinkow;
        if (d.OpisL5)
            p.textOut(m + Piksel(t.L5 * 0.5 * s) - 5, y, QStringLiteral("L5"));
        p.textOut(m + Piksel((t.L4 * 0.5 + t.L5) * s) - 5, y, QStringLiteral("L4"));
        if (d.OpisL1)
            p.textOut(W - m - Piksel(t.L1 * 0.5 * s) - 5, y, QStringLiteral("L1"));
        p.textOut(W - m - Piksel((t.L2 * 0.5 + t.L1) * s) - 5, y, QStringLiteral("L2"));
        p.textOut(w.xD + Piksel(przerwa * 0.5 - 6), y, QStringLiteral("L3"));
    }

    void wymiarCalkowity()
    {
        pioro(p, KolorWymiarow, 1);
        const int y = w.yDno + LiniaCalkowita;
        linia(p, m - 5, y, W - m + 5, y);
        znacznik(p, m, y);
        znacznik(p, W - m, y);
    }

    void napisy()
    {
        czcionka(p, RozmiarOpisow, false);
        p.textOut(Piksel(W * 0.5) - 2, w.yDno + 100, QStringLiteral("L"));
        p.textOut(10, w.yDno + 123, QStringLiteral("Punkt wejścia"));
        p.textOut(W - m - 41, w.yDno + 123, QStringLiteral("Punkt wyjścia"));
        p.textOut(m + 20, w.yWejscie - 14, QStringLiteral("Poziom wejścia"));
        p.textOut(m + 120, g - 24, QStringLiteral("Kierunek przewiertu --->"));
        p.textOut(Z - 222, g - 24, QStringLiteral("<--- Kierunek wciągania rury"));
        p.textOut(Z - 50, w.yWyjscie - 14, QStringLiteral("Poziom wyjścia"));
    }

    void opisyGlebokosci()
    {
        linia(p, W - m - 5, w.yDno, W - 12, w.yDno);
        p.textOut(W - 35, w.yWyjscie + Piksel(s * t.HC * 0.5) - 6, QStringLiteral("HC"));
        linia(p, m + 5, w.yDno, 12, w.yDno);
        p.textOut(21, w.yWejscie + Piksel(s * t.HD * 0.5) - 6, QStringLiteral("HD"));
    }

    // DC in two pieces with the gap between them, then the dashed break
    // marks across the whole height of the path.
    void odcinekDC()
    {
        pioro(p, KolorSciezki, GruboscSciezki);
        linia(p, w.xD, w.yDno, w.xD + Piksel(przerwa * 0.5 - 4), w.yDno);
        linia(p, w.xD + Piksel(przerwa * 0.5 + 4), w.yDno, w.xCp, w.yDno);
        pioro(p, KolorWymiarow, 1, PenStyle::Dash);
        for (const int x : {w.xD + Piksel(przerwa * 0.5 - 3), w.xD + Piksel(przerwa * 0.5 + 3)})
            linia(p, x, g - 7, x, w.yDno + 8);
        pioro(p, KolorSciezki, GruboscSciezki);
    }

    // BA is drawn from A to B, both counted from F across the gap.
    void proste()
    {
        linia(p, m, w.yWejscie, w.xE, w.yE);
        linia(p, m + Piksel(s * (t.L2 + t.L1 + t.L4 + t.L5)) + przerwa, w.yWyjscie,
              m + Piksel(s * (t.L4 + t.L2 + t.L5)) + przerwa, w.yB);
    }

    void luk(const DrogaPiora& droga)
    {
        p.moveTo(droga.Poczatek.x(), droga.Poczatek.y());
        for (const QPoint& punkt : droga.Punkty)
            p.lineTo(punkt.x(), punkt.y());
    }

    Canvas& p;
    const DaneRysunku& d;
    const UkladWspolrzednych w;
    const Trajektoria& t;
    const double s;
    const int m, g, przerwa, W, Z;
};

} // namespace

void RysujTrajektorie(platform::Canvas& plotno, const DaneRysunku& dane)
{
    const platform::Canvas::Batch wsadowo(plotno);
    Rysownik(plotno, dane).rysuj();
}

DrogaPiora LukED(const UkladWspolrzednych& w)
{
    const WierszeLuku wiersz(w.u.Skala, w.t.Hmax, w.u.MargGorny, w.t.Rwy);
    DrogaLuku luk({w.xE, w.yE});
    for (int x = w.xE; x <= w.xD; ++x)
        luk.dodaj({x, wiersz(w.xD - x)});
    return luk.zakonczona();
}

DrogaPiora LukCB(const UkladWspolrzednych& w)
{
    const WierszeLuku wiersz(w.u.Skala, w.t.Hmax, w.u.MargGorny, w.t.Rwe);
    const int n = Piksel(w.u.Skala * w.t.L2);
    DrogaLuku luk({w.xC, w.yDno});
    for (int k = 1; k <= n; ++k)
        luk.dodaj({w.xC + k, wiersz(k)});
    return luk.zakonczona();
}

void RysujKrzyz(platform::Canvas& plotno, int x, int y, const QColor& kolor)
{
    pioro(plotno, kolor, 1);
    linia(plotno, x, y - 4, x, y + 5);
    linia(plotno, x - 4, y, x + 5, y);
}

void RysujKreskeKursora(platform::Canvas& plotno)
{
    pioro(plotno, KolorKursora, 1);
    linia(plotno, 0, 0, 0, 100);
}

} // namespace design
