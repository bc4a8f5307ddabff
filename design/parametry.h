#pragma once
// The tables and the one formula of the parameters tab.

#include <QString>

#include <optional>

namespace design {

// Text of Edit_WspolTemp for the item index of CombBox_TempRury, and of
// Edit_WspolCzasu for the item index of CombBox_CzasRozc. The texts carry a
// decimal comma whatever the locale. Nothing for an index outside the table:
// the field keeps its text.
std::optional<QString> WspolczynnikTemperatury(int indeks);
std::optional<QString> WspolczynnikCzasu(int indeks);

// SDR of the item index of CombBox_Klasa; nothing for an index outside the
// table, which leaves SDR as it was.
std::optional<double> SDRKlasy(int indeks);

// SDR by the class index, or the previous SDR for an index outside the table.
double SDRKlasy(int indeks, double poprzednieSDR);

// The calculation's name in its messages.
inline const QString NazwaSilyTarciaCH = QStringLiteral("Siła tarcia od ciśnienia hydrokinetycznego");

struct DaneTarciaCH {
    double Do = 0;             // borehole diameter, m
    double Dz = 0;             // pipe outer diameter, m
    double CisnHydroKinet = 0; // hydrokinetic pressure, kPa
};

// Friction force of the hydrokinetic pressure on the annulus, kN. Diameters or
// a pressure too large for the range of numbers raise a CalculationError that
// says what to check.
double SilaTarciaCH(const DaneTarciaCH& dane);

} // namespace design
