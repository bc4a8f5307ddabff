#pragma once
// The picture of the bore path on the tab "Trajektoria przewiertu": a
// schematic side view with the ground at the two end levels, the five
// segments (DC shortened to a gap between two break marks), the obstacles as
// red crosses, the segment and overall dimension lines with the point
// letters and segment names, the depth dimensions HC and HD and the fixed
// captions. The whole picture is drawn afresh on every recomputation; in
// between, the obstacle buttons only paint single crosses over it.

#include "design/design.h"
#include "design/ukladrysunku.h"
#include "platform/widgets/colors.h"

#include <QColor>
#include <QPoint>
#include <QSize>

#include <vector>

namespace platform {
class Canvas;
}

namespace design {

struct DaneRysunku {
    Trajektoria Sciezka;
    UkladRysunku Uklad; // a layout with a picture (JestRysunek)
    std::vector<Przeszkoda> Przeszkody;
    QSize Rozmiar;       // of the bitmap
    bool OpisL5 = false; // the texts of LE_prostyL5 and LE_prostyL1 read as more than 0:
    bool OpisL1 = false; // only then are the straights named
};

// The pen path of one arc: where the pen starts and the points it draws to
// in turn.
struct DrogaPiora {
    QPoint Poczatek;
    std::vector<QPoint> Punkty;
};

// The arcs as the picture draws them, plotted one pixel column at a time: ED
// from E to D, CB from C after the gap to the column of B (the rows of
// WierszeLuku). A run of columns along one row is one stroke.
DrogaPiora LukED(const UkladWspolrzednych& w);
DrogaPiora LukCB(const UkladWspolrzednych& w);

// The whole picture: a new white picture of the bitmap's size on the canvas
// first, then the obstacles, so that the ground and the path drawn later lie
// over a cross on them.
void RysujTrajektorie(platform::Canvas& plotno, const DaneRysunku& dane);

inline const QColor KolorPrzeszkody{platform::colors::fromBgr(0x0000FF)};
inline const QColor KolorTla{platform::colors::fromBgr(0xFFFFFF)}; // also rubs a cross out

// The cross of one obstacle: nine pixels each way, centred on (x, y).
void RysujKrzyz(platform::Canvas& plotno, int x, int y, const QColor& kolor);

// The cursor line's own picture: a vertical line that the image stretches
// over its height.
void RysujKreskeKursora(platform::Canvas& plotno);

} // namespace design
