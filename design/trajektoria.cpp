#include "design/trajektoria.h"

#include "platform/errors.h"
#include "platform/numbers.h"

#include <cmath>

namespace design {

namespace {

// Degrees to radians with the factor the bore path has always used; it is
// not pi/180 and changing it would move every published radius.
constexpr double StopienNaRadian = 0.01745329;

// One side of the path: a sloping straight of horizontal length Lprosty at
// the angle, then the arc down (or up) to the depth of DC.
struct Strona {
    double Hprosty; // vertical height of the straight
    double Hluku;   // vertical height of the arc
    double R;       // radius of the arc
    double Lluku;   // horizontal length of the arc
};

Strona ObliczStrone(double glebokosc, double kat, double Lprosty)
{
    const double a = kat * StopienNaRadian;
    Strona s{};
    s.Hprosty = platform::checkedFinite(std::tan(a) * Lprosty);
    s.Hluku = platform::checkedFinite(glebokosc - s.Hprosty);
    s.R = platform::checkedDivide(s.Hluku * 2, a * a);
    s.Lluku = platform::checkedFinite(std::sin(a) * s.R);
    return s;
}

} // namespace

WynikTrajektorii ObliczTrajektorie(const DaneTrajektorii& d)
{
    WynikTrajektorii w;
    w.Hmax = d.HC > d.HD ? d.HC : d.HD;

    const Strona wyjscie = ObliczStrone(d.HC, d.Alfa, d.L1);
    w.HBA = wyjscie.Hprosty;
    w.HCB = wyjscie.Hluku;
    w.Rwe = wyjscie.R;
    w.L2 = wyjscie.Lluku;
    if (w.Rwe < d.MinR) {
        w.Status = KomunikatPromienCB;
        w.ZolteMinR = true;
        w.ZolteRwe = true;
    }

    const Strona wejscie = ObliczStrone(d.HD, d.Beta, d.L5);
    w.HFE = wejscie.Hprosty;
    w.HED = wejscie.Hluku;
    w.Rwy = wejscie.R;
    w.L4 = wejscie.Lluku;
    if (w.Rwy < d.MinR) {
        w.Status = KomunikatPromienED;
        w.ZolteMinR = true;
        w.ZolteRwy = true;
    }

    w.L3 = platform::checkedFinite(d.L - d.L1 - w.L2 - w.L4 - d.L5);
    if (w.L3 < 0) {
        w.Status = KomunikatDlugoscDC;
        w.ZolteL3 = true;
    }

    if (w.L3 >= 0 && w.Rwe >= d.MinR && w.Rwy >= d.MinR)
        w.Status = KomunikatTrajektoriaPrawidlowa;

    // The tighter arc is the one the installation force bends the pipe to.
    const bool lukCB = w.Rwe <= w.Rwy;
    const double Rmin = lukCB ? w.Rwe : w.Rwy;
    if (Rmin <= 0) {
        w.Blad = KomunikatPromieniaNiedodatniego(lukCB, Rmin, d.OdcinkiProste);
        w.Obliczalna = false;
    } else if (w.L3 < 0) {
        w.Blad = KomunikatDlugoscDC;
    }
    return w;
}

QString PoradaTrajektorii(bool odcinkiProste)
{
    return odcinkiProste
               ? QStringLiteral("Sprawdź odległość FA, odległości FE i BA oraz zagłębienia punktów C i D.")
               : QStringLiteral("Sprawdź odległość FA oraz zagłębienia punktów C i D.");
}

QString KomunikatPromieniaNiedodatniego(bool lukCB, double R, bool odcinkiProste)
{
    const QString tekst = lukCB
                              ? QStringLiteral("Promień odcinka CB musi być większy od zera, a wynosi %1 m. "
                                               "Zwiększ zagłębienie punktu C%2.")
                              : QStringLiteral("Promień odcinka ED musi być większy od zera, a wynosi %1 m. "
                                               "Zwiększ zagłębienie punktu D%2.");
    const QString prosty = !odcinkiProste ? QString()
                           : lukCB        ? QStringLiteral(" lub skróć odcinek BA")
                                          : QStringLiteral(" lub skróć odcinek FE");
    return tekst.arg(platform::formatNumber(R, QStringLiteral("0.0")), prosty);
}

int PozycjaGlebokosci(double glebokosc)
{
    return static_cast<int>(platform::roundHalfEven(glebokosc * 10));
}

int PozycjaKata(double kat)
{
    return static_cast<int>(platform::roundHalfEven(kat * 2));
}

double GlebokoscZPozycji(int pozycja)
{
    return pozycja / 10.0;
}

double KatZPozycji(int pozycja)
{
    return pozycja * 0.5;
}

KatPoZacisnieciu ZacisnijKat(double kat)
{
    KatPoZacisnieciu wynik;
    wynik.Wartosc = kat;
    if (wynik.Wartosc > 35) {
        wynik.Tekst = QStringLiteral("35,0");
        wynik.Wartosc = 35;
    }
    if (wynik.Wartosc < 5) {
        wynik.Tekst = QStringLiteral("5,0");
        wynik.Wartosc = 5;
    }
    wynik.Pozycja = PozycjaKata(wynik.Wartosc);
    return wynik;
}

std::optional<PozycjaPartnera> SprzezPare(int pozycjaWe, int pozycjaWy, int zmianaWe, int zmianaWy,
                                          int roznica)
{
    if (zmianaWe == 1 && zmianaWy == 0)
        return PozycjaPartnera{PozycjaPartnera::Czlon::Wy, pozycjaWe - roznica};
    if (zmianaWe == 0 && zmianaWy == 1)
        return PozycjaPartnera{PozycjaPartnera::Czlon::We, pozycjaWy + roznica};
    return std::nullopt;
}

} // namespace design
