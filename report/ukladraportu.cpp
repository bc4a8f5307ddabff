#include "report/ukladraportu.h"

#include <cmath>

namespace report {

namespace {

// A section's drawing by installation method (PRCI, ASTM F1962) and terrain
// (flat ground, embankment, watercourse).
using RysunkiSekcji = std::array<std::array<const char*, 3>, 2>;

const RysunkiSekcji kRysunkiSily = {{
    {"ciagPlaskiPRCI", "ciagNasypPRCI", "ciagCiekPRCI"},
    {"ciagPlaskiASTM", "ciagNasypASTM", "ciagCiekASTM"},
}};
const RysunkiSekcji kRysunkiWybInst = {{
    {"plaski_instRys", "nasyp_instRys", "ciek_instRys"},
    {"plaski_instARys", "nasyp_instARys", "ciek_instARys"},
}};
const RysunkiSekcji kRysunkiWybEkspl = {{
    {"plaski_eksplRys", "nasyp_eksplRys", "ciek_eksplRys"},
    {"plaski_eksplARys", "nasyp_eksplARys", "ciek_eksplARys"},
}};

struct StronaMetodyki {
    const char* plik;
    double width;
    double height;
    double offset; // the first page of a section stands a little below the text
};

const StronaMetodyki kSilaASTM[] = {{"MO_sila_instASTM1", 465, 743, 7}, {"MO_sila_instASTM2", 529, 984, 0}};
const StronaMetodyki kSilaPRCI[] = {{"MO_sila_instPRCI1", 465, 796, 7},
                                    {"MO_sila_instPRCI2", 465, 963, 0},
                                    {"MO_sila_instPRCI3", 438, 984, 0}};
const StronaMetodyki kWybInst[] = {{"MO_wyb_inst", 498, 984, 0}};
const StronaMetodyki kWybEksplGraw[] = {{"MO_wyb_ekspl1", 540, 666, 7}, {"MO_wyb_ekspl2", 454, 455, 0}};
const StronaMetodyki kWybEksplCisn[] = {{"MO_wyb_ekspl3", 540, 850, 7}, {"MO_wyb_ekspl4", 454, 288, 0}};
const StronaMetodyki kSzczel[] = {{"MO_szczel", 602, 581, 0}};

constexpr double kOdstepTytulu = 60;
constexpr double kWysokoscTytulu = 65;
constexpr double kWysokoscRysunku = 305;
constexpr double kSzerokoscRysunku = 630;

// Adds objects one below the other and keeps the running position.
class Uklad {
public:
    // A text at the running position; the caller moves on.
    void wstawTekst(StylTekstu styl, double height, const QString& text, double lineSpacing = 0)
    {
        wynik.obiekty.push_back(ObiektTekstowy{styl, y, height, lineSpacing, text});
    }

    void tekst(StylTekstu styl, double height, const QString& text, double lineSpacing = 0)
    {
        wstawTekst(styl, height, text, lineSpacing);
        y += height;
    }

    // A section heading, kept on the page of what it heads.
    void tytul(const QString& text, Przyleganie przyleganie = Przyleganie::ZNastepnym)
    {
        y += kOdstepTytulu;
        wynik.obiekty.push_back(ObiektTekstowy{StylTekstu::Tytul, y, kWysokoscTytulu, 0, text, przyleganie});
        y += kWysokoscTytulu;
    }

    void rysunek(const Teren teren, bool prci, const RysunkiSekcji& rysunki)
    {
        const QString plik = QStringLiteral("Rysunki/%1.jpg")
                                 .arg(QString::fromLatin1(rysunki[prci ? 0 : 1][static_cast<int>(teren)]));
        wynik.obiekty.push_back(
            ObiektObrazu{StylObrazu::RysunekSekcji, y, kSzerokoscRysunku, kWysokoscRysunku, plik});
        y += kWysokoscRysunku;
    }

    template <std::size_t N>
    void metodyka(const StronaMetodyki (&strony)[N], Przyleganie przyleganie = Przyleganie::ZaPoprzednim)
    {
        for (const StronaMetodyki& strona : strony) {
            const QString plik = QStringLiteral("Raport/%1.jpg").arg(QString::fromLatin1(strona.plik));
            wynik.obiekty.push_back(ObiektObrazu{StylObrazu::StronaMetodyki, y + strona.offset, strona.width,
                                                 strona.height, plik, przyleganie});
            y += strona.height;
        }
    }

    double y = 0;
    UkladRaportu wynik;
};

void daneProjektu(Uklad& u, const ZawartoscRaportu& z)
{
    u.wynik.stronaDanych = true;
    // Title, four blocks and the date block fill exactly one page share.
    u.y = 60;
    u.wstawTekst(StylTekstu::Tytul, kWysokoscTytulu, z.daneProjektu[0]);
    u.y += 120;
    for (int i = 1; i <= 4; ++i) {
        u.wstawTekst(StylTekstu::DaneProjektu, 73, z.daneProjektu[i]);
        u.y += 93;
    }
    u.tekst(StylTekstu::DaneProjektu, 430, z.daneProjektu[5]);
}

void silaInstalacyjna(Uklad& u, const ZawartoscRaportu& z)
{
    const bool metodyka = z.wybor.SilaInst_MO;
    u.tytul(QStringLiteral("Sprawdzenie kryterium siły instalacyjnej"));
    u.rysunek(z.teren, z.PRCI, kRysunkiSily);
    u.tekst(StylTekstu::TekstSekcji, metodyka ? 781 : 1525, z.PRCI ? z.M_silainstPRCI : z.M_silainstASTM,
            3.9);
    if (!metodyka)
        return;
    if (z.ASTM)
        u.metodyka(kSilaASTM);
    if (z.PRCI) {
        // The PRCI text is shorter, so its first page moves up.
        u.y -= 68;
        u.metodyka(kSilaPRCI);
    }
}

void wyboczenieInstalacyjne(Uklad& u, const ZawartoscRaportu& z)
{
    u.tytul(QStringLiteral("Sprawdzenie kryterium wyboczenia instalacyjnego"));
    u.rysunek(z.teren, z.PRCI, kRysunkiWybInst);
    u.tekst(StylTekstu::TekstSekcji, 555, z.M_inst, 4);
    if (z.wybor.WybInst_MO)
        u.metodyka(kWybInst);
}

void wyboczenieEksploatacyjne(Uklad& u, const ZawartoscRaportu& z)
{
    const bool grawitacyjny = z.RodzajRuroc == 0;
    u.tytul(QStringLiteral("Sprawdzenie kryterium wyboczenia eksploatacyjnego"));
    u.rysunek(z.teren, z.PRCI, kRysunkiWybEkspl);
    if (grawitacyjny)
        u.tekst(StylTekstu::TekstSekcji, 860, z.M_eksplbcisn, 4);
    else
        u.tekst(StylTekstu::TekstSekcji, 646, z.M_eksplcisn, 3.9);
    if (!z.wybor.WybEkspl_MO)
        return;
    if (grawitacyjny)
        u.metodyka(kWybEksplGraw);
    else
        u.metodyka(kWybEksplCisn);
}

void cisnieniePluczki(Uklad& u, const ZawartoscRaportu& z)
{
    // The section opens a page, and stays at the top of one however far the
    // sections above it were pushed on their way over the pages.
    u.y = ZaokraglijDoStrony(u.y);
    u.tytul(QStringLiteral("Krytyczne ciśnienie płuczki"), Przyleganie::OdPoczatkuStrony);
    u.tekst(StylTekstu::TekstSekcji, 300, z.M_szczel, 4);
    // The table ends before the next page start, so y does not grow by it.
    u.wynik.obiekty.push_back(TabelaPunktow{u.y + 6, z.Tab_S});
    if (z.wybor.Szczel_MO) {
        u.y = ZaokraglijDoStrony(u.y) + 20;
        u.metodyka(kSzczel, Przyleganie::OdPoczatkuStrony);
    }
}

bool brakWynikuPluczki(const ZawartoscRaportu& z)
{
    return z.Tab_S.size() < 2 || z.Tab_S[1].size() < 14 || z.Tab_S[1][13].isEmpty();
}

} // namespace

double ZaokraglijDoStrony(double y)
{
    return WysokoscStrony * std::ceil(y / WysokoscStrony);
}

UkladRaportu UlozRaport(const ZawartoscRaportu& z)
{
    Uklad u;
    auto koniec = [&u](std::optional<QString> odmowa = {}) {
        u.wynik.odmowa = std::move(odmowa);
        u.wynik.y = u.y;
        return u.wynik;
    };
    const WyborSekcji& w = z.wybor;
    if (w.DaneOprac)
        daneProjektu(u, z);
    if ((w.SilaInst || w.WybInst) && z.BladTrajektorii)
        return koniec(z.BladTrajektorii);
    if (w.SilaInst)
        silaInstalacyjna(u, z);
    if (w.WybInst)
        wyboczenieInstalacyjne(u, z);
    if (w.WybEkspl) {
        // A check run again without results says why; one never run keeps
        // its own refusal.
        if (z.WspUgiecEkspl.isEmpty())
            return koniec(z.BladWybEkspl.value_or(OdmowaWybEkspl));
        wyboczenieEksploatacyjne(u, z);
    }
    if (w.Szczel) {
        if (brakWynikuPluczki(z))
            return koniec(OdmowaSzczel);
        cisnieniePluczki(u, z);
    }
    return koniec();
}

} // namespace report
