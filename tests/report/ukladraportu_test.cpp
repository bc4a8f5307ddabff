// The layout of the report body: the running position through every section,
// the page rounding, the drawings and methodology pages chosen by method,
// terrain and pipe kind, the refusals, and how each object holds its page.

#include "report/ukladraportu.h"

#include <gtest/gtest.h>

#include <vector>

using namespace report;

namespace {

// One placed object as the tests compare it: what it is and where.
struct Miejsce {
    QString co; // a text's first line, a picture's file, or "tabela"
    // Top edge counted from the start of the report body across all pages; in the expected layouts
    // below a page boundary falls at each multiple of 982.
    double top;
    double height;

    // The defaulted equality compares text, top and height exactly, so EXPECT_EQ on whole vectors
    // pins every position to the unit.
    bool operator==(const Miejsce&) const = default;
};

// GoogleTest finds this overload by argument lookup and prints a failing place as "text @top
// hheight" instead of raw bytes.
void PrintTo(const Miejsce& m, std::ostream* os)
{
    *os << m.co.toStdString() << " @" << m.top << " h" << m.height;
}

// Reduces a layout to comparable places. A text is kept by its first line only, so "ASTM\nx" shows
// as "ASTM". A picture is kept by its file. Any other object is taken as the point table, with its
// height recorded as 0; std::get throws if it is some other kind.
std::vector<Miejsce> miejsca(const UkladRaportu& uklad)
{
    std::vector<Miejsce> wynik;
    for (const ObiektRaportu& obiekt : uklad.obiekty) {
        if (const auto* t = std::get_if<ObiektTekstowy>(&obiekt))
            wynik.push_back({t->text.section(QLatin1Char('\n'), 0, 0), t->top, t->height});
        else if (const auto* o = std::get_if<ObiektObrazu>(&obiekt))
            wynik.push_back({o->plik, o->top, o->height});
        else
            wynik.push_back({QStringLiteral("tabela"), std::get<TabelaPunktow>(obiekt).top, 0});
    }
    return wynik;
}

// Builds a point table of 14 columns: row 0 holds the headers "T0".."T13", and each later row r
// holds "c.r" in column c, so siatka(3)[2][13] is "13.2". With zWynikiem false, the last column of
// the first data row is emptied, and the refusal tests show that this cell is the one the
// drilling-fluid guard reads.
std::vector<QStringList> siatka(int wiersze, bool zWynikiem = true)
{
    std::vector<QStringList> rows;
    for (int r = 0; r < wiersze; ++r) {
        QStringList row;
        for (int c = 0; c < 14; ++c)
            row << (r == 0 ? QStringLiteral("T%1").arg(c) : QStringLiteral("%1.%2").arg(c).arg(r));
        rows.push_back(row);
    }
    if (!zWynikiem && wiersze > 1)
        rows[1][13].clear();
    return rows;
}

class UkladRaportuTest : public ::testing::Test {
protected:
    // Starts from a report with all nine section flags ticked, the ASTM method, flat terrain, pipe
    // kind 0, an operational coefficient and a table whose first data row has a result. Every
    // methodology text is a short marker, and its first line names it in the expected layouts.
    UkladRaportuTest()
    {
        z.wybor = {true, true, true, true, true, true, true, true, true};
        z.ASTM = true;
        z.teren = Teren::Plaski;
        z.RodzajRuroc = 0;
        z.WspUgiecEkspl = QStringLiteral("0,94");
        z.daneProjektu = {QStringLiteral("TYTUŁ"),   QStringLiteral("Inwestycja"), QStringLiteral("Inwestor"),
                          QStringLiteral("Projekt"), QStringLiteral("Projektant"), QStringLiteral("Data")};
        z.M_silainstPRCI = QStringLiteral("PRCI\nx");
        z.M_silainstASTM = QStringLiteral("ASTM\nx");
        z.M_inst = QStringLiteral("INST");
        z.M_eksplbcisn = QStringLiteral("EKSPLB");
        z.M_eksplcisn = QStringLiteral("EKSPLC");
        z.M_szczel = QStringLiteral("SZCZEL");
        z.Tab_S = siatka(3);
    }

    // Clears every flag, then ticks one section through its member pointer, plus its methodology
    // flag when one is given.
    void tylko(bool WyborSekcji::*sekcja, bool WyborSekcji::*metodyka = nullptr)
    {
        z.wybor = {};
        z.wybor.*sekcja = true;
        if (metodyka)
            z.wybor.*metodyka = true;
    }

    ZawartoscRaportu z;
};

const QString tytulSily = QStringLiteral("Sprawdzenie kryterium siły instalacyjnej");
const QString tytulWybInst = QStringLiteral("Sprawdzenie kryterium wyboczenia instalacyjnego");
const QString tytulWybEkspl = QStringLiteral("Sprawdzenie kryterium wyboczenia eksploatacyjnego");
const QString tytulSzczel = QStringLiteral("Krytyczne ciśnienie płuczki");

} // namespace

TEST(ZaokraglijDoStronyTest, RoundsUpToWholePageShares)
{
    EXPECT_EQ(ZaokraglijDoStrony(0), 0);
    EXPECT_EQ(ZaokraglijDoStrony(1), 982);
    EXPECT_EQ(ZaokraglijDoStrony(982), 982);
    EXPECT_EQ(ZaokraglijDoStrony(982.0001), 1964);
    EXPECT_EQ(ZaokraglijDoStrony(8300), 9 * 982);
}

// The title sits 60 below the top, and the project rows step by 93 (73 high plus a gap of 20).
// Data ends exactly at 552 + 430 = 982, so the first section title opens 60 below it at 1042. Each
// section title is followed by its drawing 65 lower, then by its text 305 below the drawing.
TEST_F(UkladRaportuTest, EverySectionAstmGravityPipe)
{
    const UkladRaportu u = UlozRaport(z);
    // The buckling titles follow 60 below the previous end: 3920 gives 3980, and 5889 gives 5949.
    // The drilling-fluid title takes a new page instead: 7845 + 455 = 8300 rounds to 8838, plus 60
    // gives 8898. Its table sits 6 below the text, and its methodology picture sits 20 below the
    // next boundary, 9820.
    const std::vector<Miejsce> expected = {
        {"TYTUŁ", 60, 65},
        {"Inwestycja", 180, 73},
        {"Inwestor", 273, 73},
        {"Projekt", 366, 73},
        {"Projektant", 459, 73},
        {"Data", 552, 430},
        {tytulSily, 1042, 65},
        {"Rysunki/ciagPlaskiASTM.jpg", 1107, 305},
        {"ASTM", 1412, 781},
        {"Raport/MO_sila_instASTM1.jpg", 2200, 743},
        {"Raport/MO_sila_instASTM2.jpg", 2936, 984},
        {tytulWybInst, 3980, 65},
        {"Rysunki/plaski_instARys.jpg", 4045, 305},
        {"INST", 4350, 555},
        {"Raport/MO_wyb_inst.jpg", 4905, 984},
        {tytulWybEkspl, 5949, 65},
        {"Rysunki/plaski_eksplARys.jpg", 6014, 305},
        {"EKSPLB", 6319, 860},
        {"Raport/MO_wyb_ekspl1.jpg", 7186, 666},
        {"Raport/MO_wyb_ekspl2.jpg", 7845, 455},
        {tytulSzczel, 8898, 65},
        {"SZCZEL", 8963, 300},
        {"tabela", 9269, 0},
        {"Raport/MO_szczel.jpg", 9840, 581},
    };
    EXPECT_EQ(miejsca(u), expected);
    // The project-data page is flagged here; in the single-section and empty layouts below it is
    // not.
    EXPECT_TRUE(u.stronaDanych);
    EXPECT_FALSE(u.odmowa.has_value());
    // y is where the last placed object ends.
    EXPECT_EQ(u.y, 9840 + 581);
}

// With only the force section, the PRCI methodology's first picture starts at 2132, which is above
// the text's end at 1412 + 781 = 2193. The last picture ends at 3884 + 984 = 4868, the final y.
TEST_F(UkladRaportuTest, PrciMethodMovesItsMethodologyUp)
{
    z.ASTM = false;
    z.PRCI = true;
    z.wybor.WybInst = z.wybor.WybEkspl = z.wybor.Szczel = false;
    const UkladRaportu u = UlozRaport(z);
    const std::vector<Miejsce> expected = {
        {"TYTUŁ", 60, 65},
        {"Inwestycja", 180, 73},
        {"Inwestor", 273, 73},
        {"Projekt", 366, 73},
        {"Projektant", 459, 73},
        {"Data", 552, 430},
        {tytulSily, 1042, 65},
        {"Rysunki/ciagPlaskiPRCI.jpg", 1107, 305},
        {"PRCI", 1412, 781},
        {"Raport/MO_sila_instPRCI1.jpg", 2132, 796},
        {"Raport/MO_sila_instPRCI2.jpg", 2921, 963},
        {"Raport/MO_sila_instPRCI3.jpg", 3884, 984},
    };
    EXPECT_EQ(miejsca(u), expected);
    EXPECT_EQ(u.y, 4868);
}

// With PRCI and pipe kind 1, the four section texts alternate line spacing 3.9 and 4, every
// section drawing is 630 wide, and the body opens with the title followed by the project data.
TEST_F(UkladRaportuTest, ObjectStylesAndWidthsOfEachSection)
{
    z.PRCI = true;
    z.ASTM = false;
    z.RodzajRuroc = 1;
    const UkladRaportu u = UlozRaport(z);
    std::vector<double> odstepy;
    for (const ObiektRaportu& obiekt : u.obiekty) {
        if (const auto* t = std::get_if<ObiektTekstowy>(&obiekt); t && t->styl == StylTekstu::TekstSekcji)
            odstepy.push_back(t->lineSpacing);
        if (const auto* o = std::get_if<ObiektObrazu>(&obiekt); o && o->styl == StylObrazu::RysunekSekcji) {
            EXPECT_EQ(o->width, 630);
        }
    }
    EXPECT_EQ(odstepy, (std::vector<double>{3.9, 4, 3.9, 4}));
    const auto& pierwszy = std::get<ObiektTekstowy>(u.obiekty.front());
    EXPECT_EQ(pierwszy.styl, StylTekstu::Tytul);
    EXPECT_EQ(std::get<ObiektTekstowy>(u.obiekty[1]).styl, StylTekstu::DaneProjektu);
}

// Pipe kind 1 swaps the operational text to EKSPLC and its methodology to pictures 3 and 4; as the
// only section, it starts at 60 on the first page.
TEST_F(UkladRaportuTest, PressurePipeUsesItsTextAndPages)
{
    tylko(&WyborSekcji::WybEkspl, &WyborSekcji::WybEkspl_MO);
    z.RodzajRuroc = 1;
    const std::vector<Miejsce> expected = {
        {tytulWybEkspl, 60, 65},
        {"Rysunki/plaski_eksplARys.jpg", 125, 305},
        {"EKSPLC", 430, 646},
        {"Raport/MO_wyb_ekspl3.jpg", 1083, 850},
        {"Raport/MO_wyb_ekspl4.jpg", 1926, 288},
    };
    EXPECT_EQ(miejsca(UlozRaport(z)), expected);
}

// Each section picks one drawing by method and terrain: the force drawing is "ciag" plus terrain
// plus method, and the buckling drawings end in "Rys" for PRCI and in "ARys" for ASTM.
TEST_F(UkladRaportuTest, DrawingFollowsMethodAndTerrain)
{
    struct Case {
        bool prci;
        Teren teren;
        const char* sila;
        const char* wybInst;
        const char* wybEkspl;
    };
    const Case cases[] = {
        {true, Teren::Plaski, "ciagPlaskiPRCI", "plaski_instRys", "plaski_eksplRys"},
        {true, Teren::Nasyp, "ciagNasypPRCI", "nasyp_instRys", "nasyp_eksplRys"},
        {true, Teren::Ciek, "ciagCiekPRCI", "ciek_instRys", "ciek_eksplRys"},
        {false, Teren::Plaski, "ciagPlaskiASTM", "plaski_instARys", "plaski_eksplARys"},
        {false, Teren::Nasyp, "ciagNasypASTM", "nasyp_instARys", "nasyp_eksplARys"},
        {false, Teren::Ciek, "ciagCiekASTM", "ciek_instARys", "ciek_eksplARys"},
    };
    // Ticks the second, fourth and sixth flags. The next test shows the first two are the force
    // and installation-buckling sections, and the three expected drawings show the third is the
    // operational one. No methodology is ticked, so the only pictures are the drawings.
    z.wybor = {false, true, false, true, false, true, false, false, false};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sila);
        z.PRCI = c.prci;
        z.ASTM = !c.prci;
        z.teren = c.teren;
        QStringList rysunki;
        for (const ObiektRaportu& obiekt : UlozRaport(z).obiekty) {
            if (const auto* o = std::get_if<ObiektObrazu>(&obiekt))
                rysunki << o->plik;
        }
        EXPECT_EQ(rysunki, (QStringList{QStringLiteral("Rysunki/%1.jpg").arg(c.sila),
                                        QStringLiteral("Rysunki/%1.jpg").arg(c.wybInst),
                                        QStringLiteral("Rysunki/%1.jpg").arg(c.wybEkspl)}));
    }
}

// Without its methodology the ASTM text is 1525 high instead of 781, and the next title follows 60
// below it at 2015.
TEST_F(UkladRaportuTest, ForceTextWithoutMethodologyIsTaller)
{
    z.wybor = {false, true, false, true, false, false, false, false, false};
    const std::vector<Miejsce> expected = {
        {tytulSily, 60, 65},
        {"Rysunki/ciagPlaskiASTM.jpg", 125, 305},
        {"ASTM", 430, 1525},
        {tytulWybInst, 430 + 1525 + 60, 65},
        {"Rysunki/plaski_instARys.jpg", 2080, 305},
        {"INST", 2385, 555},
    };
    EXPECT_EQ(miejsca(UlozRaport(z)), expected);
}

// Alone, the drilling-fluid title stays at 60 on the first page. The table follows at 125 + 300 +
// 6 = 431, and the methodology picture opens the next page at 982 + 20 = 1002.
TEST_F(UkladRaportuTest, DrillingFluidAloneStartsOnTheFirstPage)
{
    tylko(&WyborSekcji::Szczel, &WyborSekcji::Szczel_MO);
    const UkladRaportu u = UlozRaport(z);
    const std::vector<Miejsce> expected = {
        {tytulSzczel, 60, 65}, {"SZCZEL", 125, 300}, {"tabela", 431, 0}, {"Raport/MO_szczel.jpg", 1002, 581}};
    EXPECT_EQ(miejsca(u), expected);
    EXPECT_FALSE(u.stronaDanych);
    const auto& tabela = std::get<TabelaPunktow>(u.obiekty[2]);
    EXPECT_EQ(tabela.wiersze, z.Tab_S);
}

// Data ends exactly at 982, so the page-opening title lands at 1042 and not a page further on.
// Without methodology, the ninth place is the table.
TEST_F(UkladRaportuTest, DrillingFluidAfterExactlyOnePageStaysOnTheNextPage)
{
    tylko(&WyborSekcji::Szczel);
    z.wybor.DaneOprac = true;
    z.Tab_S = siatka(2);
    const std::vector<Miejsce> u = miejsca(UlozRaport(z));
    ASSERT_EQ(u.size(), 9u);
    EXPECT_EQ(u[6], (Miejsce{tytulSzczel, 1042, 65}));
    EXPECT_EQ(u[8], (Miejsce{"tabela", 1042 + 65 + 300 + 6, 0}));
}

// With no flag ticked the layout is empty, with no data page and no refusal.
TEST_F(UkladRaportuTest, UntickedSectionsAddNothing)
{
    z.wybor = {};
    const UkladRaportu u = UlozRaport(z);
    EXPECT_TRUE(u.obiekty.empty());
    EXPECT_FALSE(u.stronaDanych);
    EXPECT_FALSE(u.odmowa.has_value());
}

// Both the operational coefficient and the first table result are missing. The operational refusal
// comes first and ends the layout, so the drilling-fluid message never appears.
TEST_F(UkladRaportuTest, OperationalWithoutResultsRefusesAndStops)
{
    z.WspUgiecEkspl.clear();
    z.Tab_S = siatka(2, false);
    const UkladRaportu u = UlozRaport(z);
    ASSERT_TRUE(u.odmowa.has_value());
    EXPECT_EQ(*u.odmowa,
              QStringLiteral("Nie obliczono wyboczenia eksploatacyjnego! Nie można wygenerować raportu "
                             "dla wyboczenia eksploatacyjnego!"));
    // The sections before it were laid out; nothing of the refused one.
    EXPECT_EQ(miejsca(u).back(), (Miejsce{"Raport/MO_wyb_inst.jpg", 4905, 984}));
}

// When a stored operational error is set, it becomes the refusal text instead of the standard
// message.
TEST_F(UkladRaportuTest, OperationalCheckRunAgainWithoutResultsRefusesWithItsOwnMessage)
{
    z.WspUgiecEkspl.clear();
    z.BladWybEkspl = QStringLiteral("Suma obciążeń rury wynosi zero.");
    const UkladRaportu u = UlozRaport(z);
    EXPECT_EQ(u.odmowa, z.BladWybEkspl);
    EXPECT_EQ(miejsca(u).back(), (Miejsce{"Raport/MO_wyb_inst.jpg", 4905, 984}));
}

// Row 2 holds a result, yet the empty result in row 1 refuses; the layout stops after the
// operational section.
TEST_F(UkladRaportuTest, DrillingFluidWithoutFirstResultRefuses)
{
    z.Tab_S = siatka(3, false);
    z.Tab_S[2][13] = QStringLiteral("417,4");
    const UkladRaportu u = UlozRaport(z);
    ASSERT_TRUE(u.odmowa.has_value());
    EXPECT_EQ(*u.odmowa,
              QStringLiteral("Nie wykonano obliczeń krytycznego ciśnienia płuczki! Nie można wygenerować "
                             "raportu z obliczeń!"));
    EXPECT_EQ(miejsca(u).back().co, QStringLiteral("Raport/MO_wyb_ekspl2.jpg"));
}

// An empty result in a later row neither refuses nor is dropped, and the table keeps every row.
TEST_F(UkladRaportuTest, LaterRowWithoutResultPassesTheGuard)
{
    tylko(&WyborSekcji::Szczel);
    z.Tab_S = siatka(3);
    z.Tab_S[2][13].clear();
    const UkladRaportu u = UlozRaport(z);
    EXPECT_FALSE(u.odmowa.has_value());
    EXPECT_EQ(std::get<TabelaPunktow>(u.obiekty.back()).wiersze, z.Tab_S);
}

// A trajectory error refuses at the force section, so only the title page remains; unticking both
// installation sections removes the refusal.
TEST_F(UkladRaportuTest, ImpossiblePathRefusesTheInstallationSectionsOnly)
{
    z.BladTrajektorii = QStringLiteral("Długość odcinka DC mniejsza od zera!");
    const UkladRaportu u = UlozRaport(z);
    EXPECT_EQ(u.odmowa, z.BladTrajektorii);
    // The objects laid out before the refused section stay.
    EXPECT_EQ(miejsca(u).back(), (Miejsce{"Data", 552, 430}));
    // It stops neither the operational nor the drilling-fluid section.
    z.wybor.SilaInst = z.wybor.WybInst = false;
    EXPECT_FALSE(UlozRaport(z).odmowa.has_value());
}

// Collects the keeping rule of each title-styled text and of every picture that does not simply
// follow the previous object. Section titles keep with what comes next, and the report title
// follows the previous object. The drilling-fluid title and its methodology picture each start a
// page.
TEST_F(UkladRaportuTest, HeadingsKeepWithWhatTheyHeadAndTheDrillingFluidSectionOpensAPage)
{
    std::vector<std::pair<QString, Przyleganie>> przylegania;
    for (const ObiektRaportu& obiekt : UlozRaport(z).obiekty) {
        if (const auto* t = std::get_if<ObiektTekstowy>(&obiekt); t && t->styl == StylTekstu::Tytul)
            przylegania.emplace_back(t->text, t->przyleganie);
        else if (const auto* o = std::get_if<ObiektObrazu>(&obiekt);
                 o && o->przyleganie != Przyleganie::ZaPoprzednim)
            przylegania.emplace_back(o->plik, o->przyleganie);
    }
    const std::vector<std::pair<QString, Przyleganie>> oczekiwane = {
        {QStringLiteral("TYTUŁ"), Przyleganie::ZaPoprzednim},
        {tytulSily, Przyleganie::ZNastepnym},
        {tytulWybInst, Przyleganie::ZNastepnym},
        {tytulWybEkspl, Przyleganie::ZNastepnym},
        {tytulSzczel, Przyleganie::OdPoczatkuStrony},
        {QStringLiteral("Raport/MO_szczel.jpg"), Przyleganie::OdPoczatkuStrony},
    };
    EXPECT_EQ(przylegania, oczekiwane);
}
