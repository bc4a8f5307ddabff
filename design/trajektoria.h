#pragma once
// The geometry of the bore path and the helpers of the four up-downs that
// mirror its depths and angles.
//
// From the entry point F the path runs: straight FE at the entry angle Beta
// (horizontal length L5), arc ED of radius Rwy (L4), horizontal straight DC
// (L3), arc CB of radius Rwe (L2), straight BA rising at the exit angle Alfa
// (L1) to the exit point A. D lies HD below the entry level, C lies HC below
// the exit level. The 3-segment path is the same with L1 = L5 = 0.

#include "design/calculationerror.h"

#include <QString>

#include <optional>

namespace design {

// The values the recomputation reads from the trajectory fields (metres,
// degrees).
struct DaneTrajektorii {
    double L = 0;    // horizontal distance F to A
    double L1 = 0;   // straight BA
    double L5 = 0;   // straight FE
    double HC = 0;   // depth of C below the exit level
    double HD = 0;   // depth of D below the entry level
    double Alfa = 0; // exit angle at A
    double Beta = 0; // entry angle at F
    double MinR = 0; // minimum curvature radius
    // The method lets the straights BA and FE be set (the 5-segment path),
    // so the verdict's advice may name them.
    bool OdcinkiProste = false;
};

// The calculation's name in its messages.
inline const QString NazwaTrajektorii = QStringLiteral("Trajektoria przewiertu");

inline const QString KomunikatTrajektoriaPrawidlowa = QStringLiteral("Trajektoria prawidłowa!");
inline const QString KomunikatPromienCB =
    QStringLiteral("Promień odcinka CB mniejszy od minimalnego promienia krzywizny!");
inline const QString KomunikatPromienED =
    QStringLiteral("Promień odcinka ED mniejszy od minimalnego promienia krzywizny!");
inline const QString KomunikatDlugoscDC = QStringLiteral("Długość odcinka DC mniejsza od zera!");

struct WynikTrajektorii {
    double L2 = 0, L3 = 0, L4 = 0;
    double Rwe = 0, Rwy = 0;
    double Hmax = 0;
    double HBA = 0, HCB = 0, HED = 0, HFE = 0;

    // The one verdict of the status line: the last failing check in the
    // order CB, ED, DC, or KomunikatTrajektoriaPrawidlowa when all pass.
    QString Status;

    // Fields that turn yellow. A field painted by an earlier check stays
    // painted when a later check replaces the status text.
    bool ZolteMinR = false; // LE_Traj_MinR
    bool ZolteRwe = false;  // LE_Traj_Rwe
    bool ZolteRwy = false;  // LE_Traj_Rwy
    bool ZolteL3 = false;   // LE_Traj_L3

    // The one verdict on whether a pipe can be pulled along the path, given
    // with the path for the checks and the report: why it cannot (the tighter
    // arc's radius not positive, else a straight DC of negative length), empty
    // when it can. A radius below the minimum only warns.
    QString Blad;
    // Whether the installation checks can compute from the path: not when an
    // arc's radius is not positive; a negative DC still lets them.
    bool Obliczalna = true;
};

// The common recomputation's geometry and its three checks. Each arc's radius
// follows from its height by the small-angle form h = R * a^2 / 2 and its
// horizontal length is R * sin(a). The path is never refused: one that does
// not fit is computed all the same and only the verdict reports it. A zero
// angle raises platform::ArithmeticError (the fields never let one through).
WynikTrajektorii ObliczTrajektorie(const DaneTrajektorii& dane);

// What to check when the bore path's numbers leave the range of numbers;
// the straights FE and BA are named only where the method lets them be set.
QString PoradaTrajektorii(bool odcinkiProste);

// Runs the recomputation's own work on the bore path (the up-down positions
// and the geometry), so that an absurd length or depth reaches the user as
// the bore path's CalculationError instead of a bare arithmetic error.
template <typename Calculation> auto WZakresieTrajektorii(bool odcinkiProste, Calculation calculation)
{
    return WZakresieObliczen(NazwaTrajektorii, PoradaTrajektorii(odcinkiProste), calculation);
}

// Why an arc whose radius is not positive cannot be: its radius and what to
// change, naming the straight before the arc only where the method lets the
// user set it.
QString KomunikatPromieniaNiedodatniego(bool lukCB, double R, bool odcinkiProste);

// Up-down positions: depths in tenths of a metre, angles in half degrees,
// both rounded half to even. Only the low 16 bits matter to the up-down.
int PozycjaGlebokosci(double glebokosc);
int PozycjaKata(double kat);

// The values the texts are rewritten from when the positions are the source.
double GlebokoscZPozycji(int pozycja);
double KatZPozycji(int pozycja);

// An angle typed into LE_Traj_alfa or LE_Traj_beta, brought into 5..35
// degrees when the field is left.
struct KatPoZacisnieciu {
    std::optional<QString> Tekst; // "35,0" or "5,0" when clamped; the typed text stays otherwise
    double Wartosc = 0;           // the value of the field's text afterwards
    int Pozycja = 0;              // the up-down position from that value
};

KatPoZacisnieciu ZacisnijKat(double kat);

// Coupling of an up-down pair (depths: We = UD_Traj_Hwe, Wy = UD_Traj_Hwy;
// angles: We = UD_Traj_KatWe, Wy = UD_Traj_KatWy). The member that moved
// last drags its partner so that the position difference We - Wy stays.
struct PozycjaPartnera {
    enum class Czlon { We, Wy };
    Czlon Ustaw; // which member gets the new position
    int Pozycja;
};

// Nothing when neither member has moved yet. Positions are those the
// up-downs report; the partner's up-down brings the result into its range.
std::optional<PozycjaPartnera> SprzezPare(int pozycjaWe, int pozycjaWy, int zmianaWe, int zmianaWy,
                                          int roznica);

} // namespace design
