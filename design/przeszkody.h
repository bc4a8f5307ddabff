#pragma once
// The obstacle list: adding, deleting at the cursor and stepping through the
// obstacles that share one distance. Obstacles take part in no calculation;
// they are drawn, found by the readout and stored in the project file.
// Deleting only sets the deleted flag: the element stays in the list and in
// the file, and is no longer drawn, found or stepped through.

#include "design/design.h"
#include "design/ukladrysunku.h"

#include <QString>

#include <optional>
#include <vector>

namespace design {

// Indices of the four values of a Przeszkoda.
inline constexpr int Glebokosc = 0; // metres below the entry level
inline constexpr int Odleglosc = 1; // metres from F
inline constexpr int Pokazana = 2;  // 1: the one last chosen among those at its distance
inline constexpr int Usunieta = 3;  // 1: deleted

// The most elements the list holds, deleted ones included. Obstacles are
// entered one at a time with a button, so a real bore has tens of them; the
// bound lies far beyond that, keeps every redraw and readout, which walk the
// whole list, short, and keeps the list's block of a project file (104 bytes
// an obstacle) near one megabyte, so that the file of the fullest window
// stays well within the size a project file may have.
inline constexpr int NajwiecejPrzeszkod = 10000;

// The depth the readout shows for an obstacle: below the entry level when
// the reference distance lies no further than the middle of DC, below the
// exit level beyond it.
double GlebokoscPokazywana(double glebokosc, double odlegloscOdniesienia, const Trajektoria& t);

// Adds an obstacle and returns its index. The first one entered takes the
// place of the zero element that stands in for "no obstacle yet"; every
// later one is appended. LicznikPrzeszkod then counts the list, so a list
// that came from elsewhere (a project file) is appended to, never cut.
// Nothing changes, and nothing is returned, when the list holds
// NajwiecejPrzeszkod elements already.
std::optional<int> DodajPrzeszkode(Przeszkody& przeszkody, double glebokosc, double odleglosc);

// Takes a list that came from a project file. The counter follows it, so the
// next obstacle entered is appended after the stored ones; only a list that
// holds nothing but the zero element leaves the counter at 0, so that the
// first obstacle entered takes that element's place as usual.
void WczytajPrzeszkody(Przeszkody& przeszkody, std::vector<Przeszkoda> lista);

// Flags as deleted every obstacle under the cursor at P (an already deleted
// one too) and returns the indices, whose crosses are then rubbed out.
std::vector<int> UsunPrzeszkody(std::vector<Przeszkoda>& lista, int P, const UkladWspolrzednych& w);

// Steps back and forth through the obstacles the readout found at the
// cursor's distance, marks the one reached as shown and returns its depth
// text ("0.0"). Nothing happens, and nothing is returned, when fewer than two
// obstacles share the distance, or when the list has changed under the
// readout's indices since it ran.
std::optional<QString> NastepnaPrzeszkoda(Przeszkody& przeszkody, Odczyt& odczyt, const Trajektoria& t);

} // namespace design
