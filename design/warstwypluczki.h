#pragma once
// The layer editor of the drilling-fluid tab: whether a typed layer height is
// taken, and what it changes. Layer 1 lies on the bore axis and must reach
// above the borehole's crown; the upper layers 2.1, 2.2 and 2.3 are stacked on
// it in order, so each needs the layers below it entered first. Only layer 1
// decides the plastic-zone divisor and the soil shown in the point grid.

#include "design/design.h"

#include <QString>

#include <optional>

namespace design {

// Item indexes of CB_WarstGruntu.
constexpr int Warstwa1 = 0;
constexpr int LiczbaWarstwPluczki = 4;
// Item index of CB_RodzajGruntuTyp of the soil the user describes himself.
constexpr int GruntInne = 21;

// The stored height of a layer (item index of CB_WarstGruntu, 0 to 3).
double WysokoscWarstwy(const WarstwyPluczki& warstwy, int warstwa);

struct DaneWarstwyPluczki {
    WarstwyPluczki Warstwy; // before the entry
    int Warstwa = 0;        // item index of CB_WarstGruntu, 0 to 3
    int Grunt = 0;          // item index of CB_RodzajGruntuTyp
    double h = 0;           // the typed height, m
    double Do = 0;          // borehole diameter, m; checked for layer 1 only
};

struct WynikWarstwyPluczki {
    // After the entry. A taken layer 1 also sets DzielnikRpMax and GruntW1Nr;
    // an upper layer keeps its old height in PoprzedniaWys, which a refusal
    // puts back into the height field.
    WarstwyPluczki Warstwy;
    QString Odmowa; // the message of a refused entry; empty when taken
};

// An upper layer's height below zero is refused with this message.
inline const QString OdmowaUjemnejWysokosci = QStringLiteral("Wysokość warstwy nie może być ujemna!");

WynikWarstwyPluczki WprowadzWarstwe(const DaneWarstwyPluczki& dane);

// Layer 1 must reach above the borehole's crown: its height from the bore
// axis must exceed the borehole's radius (Do in metres). The message of a
// layer 1 that does not; nothing when it does. The layer editor checks the
// height typed, the pressure calculation the height stored against the
// borehole diameter of that moment, which may have changed since.
std::optional<QString> OdmowaWarstwy1(double H1, double Do);

} // namespace design
