#pragma once
// The coordinate system of the bore-path drawing, shared by the drawing, the
// track-bar readout and the obstacle buttons.
//
// FE, ED, CB and BA are drawn to one scale (pixels per metre, the same
// across and down); DC is not to scale but always a gap of SzerPrzerwy
// pixels. F stands MargBoczny pixels from the left edge of the bitmap, A as
// far from the right edge, and the higher of the two end levels lies on row
// MargGorny. Track-bar position P stands for pixel column MargBoczny + P, so
// P = 0 is F and P = ZakresSuwaka is A. Every pixel position is computed in
// doubles and rounded half to even, sums taken in the order written.

#include "design/design.h"

#include <QString>

#include <optional>

namespace design {

// R(x) for a pixel position. Held within a billion pixels either way, so that
// an obstacle typed absurdly far away lands far off the picture instead of
// overflowing an integer.
int Piksel(double wartosc);

// The sine of the angle of an arc point: its offset over the radius. Where
// the scale makes the radius a pixel or two, rounding can push the quotient
// past 1 or leave a radius of nothing; such an arc is a point or two, so the
// quotient is held to -1..1 and an offset of 0 over a radius of 0 counts as 0.
double SinusPunktuLuku(double przesuniecie, double promien);

// The rows of an arc of radius R that leaves DC horizontally, one per pixel
// column: the row of DC less the rise of the arc at the angle θ whose sine
// is the column's offset from DC over the radius in whole pixels, that is
// Piksel(s·Hmax + MargGorny - s·(R - R·cos θ)) with
// sin θ = offset / Piksel(s·R).
//
// cos θ is taken as the square root of (1 - sin θ)(1 + sin θ): no arcsine and
// cosine for every column of a wide picture. The two ways agree to far less
// than a millionth of a pixel; a row that lies that close to a half pixel,
// where the last bits could round it to the other side, is taken through the
// arcsine and the cosine, so every row is exactly the one they give.
class WierszeLuku {
public:
    WierszeLuku(double skala, double Hmax, int margGorny, double promien);
    int operator()(int przesuniecie) const;

private:
    double s;
    double dno; // s·Hmax + MargGorny, the row of DC before rounding
    double R;
    int promienPx;
    double zapas; // how near a half pixel the square root may not decide
};

// Why a layout gives no picture.
enum class BrakRysunku {
    Zaden,       // the picture can be drawn
    WaskieOkno,  // the window leaves no room between the margins and the gap
    Trajektoria, // the path cannot be drawn to any sensible scale
};

inline const QString KomunikatSumaOdleglosci =
    QStringLiteral("Nie można narysować trajektorii: suma odległości L1+L2+L4+L5 musi być większa od zera. "
                   "Popraw dane trajektorii.");
inline const QString KomunikatZnikomeOdleglosci =
    QStringLiteral("Nie można narysować trajektorii: suma odległości L1+L2+L4+L5 jest znikoma wobec "
                   "zagłębień i odcinków prostych. Popraw dane trajektorii.");

// Why a path that ObliczSkale refused cannot be drawn, when the drawing is
// what has to say it. Nothing when an arc's radius is not positive: that is
// the cause, and the recomputation has already reported it on the status
// line in its own, more exact words.
std::optional<QString> KomunikatBrakuRysunku(const Trajektoria& t);

struct Skalowanie {
    double Skala = 0; // pixels per metre; 0 when there is no picture
    BrakRysunku Brak = BrakRysunku::Zaden;
};

// The scale of a drawing `szerokosc` pixels wide: L2 + L1 + L4 + L5 take
// what the two margins and the gap leave. A path whose four lengths add up to
// nothing or less, or one that would reach more than the drawing's width
// across or down, is refused: a correct path never comes near that (its
// depths take at most tan 35 degrees of the width), while a broken one would
// ask for a bitmap of unbounded size.
Skalowanie ObliczSkale(int szerokosc, const Trajektoria& t, const UkladRysunku& u);

// Whether the last layout drew a picture; the readout and the obstacle
// buttons find nothing on a layout without one.
inline bool JestRysunek(const UkladRysunku& u)
{
    return u.Skala > 0;
}

// The bitmap height for a scale: the bottom row of DC and 145 pixels of
// dimension lines and captions below it.
int WysokoscRysunku(double skala, const Trajektoria& t, const UkladRysunku& u);

// Where the cursor line stands in the scroll box for position P: column
// MargBoczny + P of the bitmap (the bitmap itself lies two pixels left of
// the box), from the end level of its side down to the segment dimension
// line. Gora is counted from the top of the bitmap.
struct KreskaKursora {
    int Lewa = 0;
    int Gora = 0;
    int Wysokosc = 0;
};

// The columns and rows of the points, the track-bar bounds and the places of
// obstacles for one layout. A copy of the path and the layout is kept, so an
// object stays valid on its own.
struct UkladWspolrzednych {
    UkladWspolrzednych(const Trajektoria& trajektoria, const UkladRysunku& uklad);

    Trajektoria t;
    UkladRysunku u;

    // Columns. C has two: after the gap (xC) and as seen from A (xCp); they
    // differ by at most a pixel.
    int xF, xE, xD, xC, xB, xCp, xA;
    // Rows: the two end levels, E, B and the bottom (DC).
    int yWejscie, yWyjscie, yE, yB, yDno;
    // Track-bar bounds: E, D, the middle of the gap, C seen from A, B.
    int a, b, c, d, e;

    // An obstacle t metres from F: to scale on the entry side, at D in the
    // first half of DC, at C in the second half, counted from A beyond DC.
    int KolumnaPrzeszkody(double odleglosc) const;
    // An obstacle `glebokosc` metres below the entry level.
    int WierszPrzeszkody(double glebokosc) const;
    // A column lies under the cursor when it is at most two pixels from it.
    bool PodKursorem(int kolumna, int P) const;
    // Up to the middle of the gap the line starts at the entry level.
    KreskaKursora Kreska(int P) const;
};

} // namespace design
