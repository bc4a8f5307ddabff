#pragma once
// The layout of the report body: which objects the ticked sections add to the
// master-data band and where, one below the other along a running position y
// in report units (1/96 inch) measured from the top of the band. Pure: the
// content read from the window goes in, the list of objects comes out, so the
// positions can be checked without a report.

#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <variant>
#include <vector>

namespace report {

// One page's share of the band.
inline constexpr double WysokoscStrony = 982;

// The smallest multiple of the page share that is not below y.
double ZaokraglijDoStrony(double y);

enum class Teren { Plaski, Nasyp, Ciek };

// The ticks of the configuration panel.
struct WyborSekcji {
    bool DaneOprac = false;
    bool SilaInst = false, SilaInst_MO = false;
    bool WybInst = false, WybInst_MO = false;
    bool WybEkspl = false, WybEkspl_MO = false;
    bool Szczel = false, Szczel_MO = false;
};

// Everything of the window that decides the report body.
struct ZawartoscRaportu {
    WyborSekcji wybor;
    bool PRCI = false, ASTM = false;
    Teren teren = Teren::Plaski;
    int RodzajRuroc = 0; // 0 gravity pipe, anything else pressure pipe
    QString WspUgiecEkspl;
    // RE_Tytul, RE_Inwestycja, RE_Inwestor, RE_Projekt, RE_Projektant, RE_Data.
    std::array<QString, 6> daneProjektu;
    QString M_silainstPRCI, M_silainstASTM, M_inst, M_eksplbcisn, M_eksplcisn, M_szczel;
    // The point grid row by row, its title row first, 14 cells a row.
    std::vector<QStringList> Tab_S;
    // Why no pipe can be pulled along the bore path, the path's own verdict:
    // no installation section may print it as computed.
    std::optional<QString> BladTrajektorii;
    // Why the operational check, run again for the report, could not compute.
    std::optional<QString> BladWybEkspl;
};

enum class StylTekstu { Tytul, DaneProjektu, TekstSekcji };

// Where an object stands when the objects above it grew or moved on the way
// over the pages.
enum class Przyleganie {
    ZaPoprzednim,    // below the one before it, pushed down with it
    ZNastepnym,      // a heading: on the page of the first line or picture of the next object
    OdPoczatkuStrony // as far below the top of a page as its top lies below its page share's start
};

struct ObiektTekstowy {
    StylTekstu styl;
    double top;
    double height;
    double lineSpacing; // section texts only; the other styles carry their own
    QString text;
    Przyleganie przyleganie = Przyleganie::ZaPoprzednim;
};

enum class StylObrazu { RysunekSekcji, StronaMetodyki };

struct ObiektObrazu {
    StylObrazu styl;
    double top;
    double width;
    double height;
    QString plik; // relative to the run-time folder, e.g. "Rysunki/ciagPlaskiPRCI.jpg"
    Przyleganie przyleganie = Przyleganie::ZaPoprzednim;
};

// Split over pages, it heads every continuation with its title row.
struct TabelaPunktow {
    double top;
    std::vector<QStringList> wiersze; // title row first
};

using ObiektRaportu = std::variant<ObiektTekstowy, ObiektObrazu, TabelaPunktow>;

struct UkladRaportu {
    bool stronaDanych = false; // the project-data page is made visible
    std::vector<ObiektRaportu> obiekty;
    // A refused section: the message, the objects of the sections before it
    // stay in the list, and no preview follows.
    std::optional<QString> odmowa;
    double y = 0; // the running position after the last section
};

inline const QString OdmowaWybEkspl = QStringLiteral("Nie obliczono wyboczenia eksploatacyjnego! Nie można "
                                                     "wygenerować raportu dla wyboczenia eksploatacyjnego!");
inline const QString OdmowaSzczel = QStringLiteral(
    "Nie wykonano obliczeń krytycznego ciśnienia płuczki! Nie można wygenerować raportu z obliczeń!");

UkladRaportu UlozRaport(const ZawartoscRaportu& zawartosc);

} // namespace report
