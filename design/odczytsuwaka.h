#pragma once
// The track-bar readout under the bore-path drawing. For the cursor's
// position it gives the distance along the path, the depth of the bore axis
// and the depth of an obstacle at the cursor, with captions that follow the
// part of the path under the cursor: distances count from F on the entry
// side and from A on the exit side, depths from the level of that side.
// After every redraw the cursor is put back at the distance it showed.

#include "design/design.h"
#include "design/ukladrysunku.h"

#include <QString>

#include <optional>
#include <vector>

namespace design {

inline const QString OpisOdcinkaL5L4 = QStringLiteral("Odcinek L5+L4 - odległość od punktu F [m]:");
inline const QString OpisOdcinkaL3OdF = QStringLiteral("Odcinek L3 - odległość od punktu F [m]:");
inline const QString OpisOdcinkaL3OdA = QStringLiteral("Odcinek L3 - odległość od punktu A [m]:");
inline const QString OpisOdcinkaL1L2 = QStringLiteral("Odcinek L1+L2 - odległość od punktu A [m]:");
inline const QString OpisOsiOdWejscia = QStringLiteral("Zagłębienie osi przewiertu od poziomu wejścia [m]:");
inline const QString OpisOsiOdWyjscia = QStringLiteral("Zagłębienie osi przewiertu od poziomu wyjścia [m]:");
inline const QString OpisPrzeszkodyOdWejscia =
    QStringLiteral("Zagłębienie przeszkody od poziomu wejścia [m]:");
inline const QString OpisPrzeszkodyOdWyjscia =
    QStringLiteral("Zagłębienie przeszkody od poziomu wyjścia [m]:");

// The parts of the track bar, bounded by E, D, the middle of the gap, C seen
// from A and B (UkladWspolrzednych::a to e).
enum class Strefa { FE, ED, DCodF, DCodA, CB, BA };

// The part that holds P. The parts are tested in path order and a later one
// that also holds P wins; nothing holds P only on a path with negative
// lengths, whose bounds run backwards.
std::optional<Strefa> StrefaSuwaka(int P, const UkladWspolrzednych& w);

struct WynikOdczytu {
    struct TekstyStrefy {
        QString OpisOdleglosci; // L_OdlgOpis
        QString OpisOsi;        // L_ZaglPrzew
        QString OpisPrzeszkody; // L_ZaglPrzesz
        QString Odleglosc;      // E_odlgPokaz: one distance, or the range of DC "a - b"
        QString GlebokoscOsi;   // E_ZaglOsiPrzew
    };
    std::optional<TekstyStrefy> Teksty; // nothing when no part holds P
    KreskaKursora Kreska;
    QString GlebokoscPrzeszkody; // E_ZaglPrzeszkody
    int PrzeszkodaPodKursorem = -1;
    std::vector<int> PrzeszkodyNaPozycji; // the obstacles at exactly the found one's distance
    int IndeksNaPozycji = -1;             // the last of them: stepping starts there
};

// The readout at position P of a layout with a picture. Of several obstacles
// under the cursor the last in the list is shown, unless one at its distance
// was chosen with the stepping button: that one is shown again.
WynikOdczytu OdczytSuwaka(int P, const UkladWspolrzednych& w, const std::vector<Przeszkoda>& lista);

// Putting the cursor back. Only the two end captions show a single distance;
// under the DC captions the position stays where the new maximum left it.
enum class StronaKursora { Wejscie, Wyjscie };
std::optional<StronaKursora> StronaZOpisu(const QString& opisOdleglosci);

// The position that shows `odleglosc` metres from F (entry side) or from A
// (exit side).
int PozycjaDlaOdleglosci(StronaKursora strona, double odleglosc, const UkladWspolrzednych& w);

// A cursor may not be put back beyond its end segments: no further than D
// on the entry side, no closer to F than C on the exit side.
int PozycjaWGranicach(StronaKursora strona, int P, const UkladWspolrzednych& w);

// The distance and axis depth written again once the cursor stands at P:
// the remembered distance, or the exact segment boundary when P stands on E,
// D, C or B. Nothing between D and C.
struct PrzepisanyOdczyt {
    QString Odleglosc;
    QString GlebokoscOsi;
};
std::optional<PrzepisanyOdczyt> PrzepiszOdczyt(int P, double odlegloscKursora, const UkladWspolrzednych& w);

} // namespace design
