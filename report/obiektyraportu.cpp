/*
 * Turns the laid-out report objects into objects of the report band. WstawObiekty fetches the band
 * once, then hands each object, in vector order, to the wstaw overload for its kind. That overload
 * adds a memo, picture or table, applies the fixed style of its kind, copies the layout's position
 * and size, and sets the page-keeping flags through przylegaj.
 */
#include "report/obiektyraportu.h"

#include "platform/report/report.h"
#include "platform/runtimefolder.h"

namespace report {

namespace {

using namespace platform::report;

// Polish characters print through the Central European character set.
constexpr int kCharsetEE = 238;
// The section texts are a little wider than the band (633.449228), as the
// stored design has them.
constexpr double kSzerokoscTekstu = 633.7;
// One width per table column: they sum to 626, a little narrower than the band, so the centred
// table fits it.
constexpr double kSzerokoscKolumn[14] = {36, 42, 37, 37, 39, 106, 44, 37, 38, 38, 38, 45, 39, 50};
// The title row is taller than the data rows because its titles span several lines.
constexpr double kWysokoscTytulowTabeli = 70;
constexpr double kWysokoscWiersza = 21;

void stylTytulu(MemoObject& memo)
{
    memo.left = 10;
    memo.width = 630;
    memo.font.size = 14;
    memo.font.charset = kCharsetEE;
    memo.lineSpacing = 3;
    memo.autoWidth = true;
    memo.align = BandAlign::Center;
    memo.hAlign = HAlign::Center;
}

void stylDanychProjektu(MemoObject& memo)
{
    memo.left = 10;
    memo.width = 630;
    memo.font.charset = kCharsetEE;
    memo.autoWidth = false;
    memo.align = BandAlign::Center;
    memo.hAlign = HAlign::Left;
}

void stylTekstuSekcji(MemoObject& memo, double lineSpacing)
{
    memo.left = 0;
    memo.width = kSzerokoscTekstu;
    // With these delimiters a placeholder such as "<name>" in the text is read as an expression.
    memo.setExpressionDelimiters(QStringLiteral("<,>"));
    memo.lineSpacing = lineSpacing;
}

void przylegaj(ReportObject& object, Przyleganie przyleganie)
{
    // The two flags exclude each other: at most one is set, and any other value clears both.
    object.keepWithNext = przyleganie == Przyleganie::ZNastepnym;
    object.startsSheet = przyleganie == Przyleganie::OdPoczatkuStrony;
}

void wstaw(Band& band, const ObiektTekstowy& t)
{
    MemoObject& memo = band.addMemo();
    switch (t.styl) {
    case StylTekstu::Tytul:
        stylTytulu(memo);
        break;
    case StylTekstu::DaneProjektu:
        stylDanychProjektu(memo);
        break;
    case StylTekstu::TekstSekcji:
        stylTekstuSekcji(memo, t.lineSpacing);
        break;
    }
    // Whatever the style, the vertical position and height come from the layout; left and width
    // come from the style.
    memo.top = t.top;
    memo.height = t.height;
    memo.text = t.text;
    przylegaj(memo, t.przyleganie);
}

void wstaw(Band& band, const ObiektObrazu& o)
{
    PictureObject& picture = band.addPicture();
    picture.left = 0;
    picture.top = o.top;
    picture.width = o.width;
    picture.height = o.height;
    // Drawings sit in the middle of their frame; methodology pages fill theirs.
    picture.center = o.styl == StylObrazu::RysunekSekcji;
    // Stretching scales the image to the frame set above.
    picture.stretched = true;
    picture.highQuality = true;
    przylegaj(picture, o.przyleganie);
    // The picture is added to the band before its file is loaded, so a failed load leaves an empty
    // picture behind.
    picture.loadFromFile(platform::runtimePath(o.plik));
}

void wstaw(Band& band, const TabelaPunktow& t)
{
    TableObject& table = band.addTable();
    table.top = t.top;
    table.align = BandAlign::Center;
    table.repeatTitleRow = true;
    const int wiersze = static_cast<int>(t.wiersze.size());
    // The row count includes the title row at index 0, so the data rows run from 1.
    table.setRowCount(wiersze);
    table.setColumnCount(14);
    for (int c = 0; c < 14; ++c)
        table.setColumnWidth(c, kSzerokoscKolumn[c]);
    // Only row 0 takes the title height; every later row is set to the data height in the loop
    // below.
    table.setRowHeight(0, kWysokoscTytulowTabeli);
    // Returns the cell so that the title loop can switch off expressions on the cells it has just
    // filled.
    auto wypelnij = [&](int c, int r) -> TableCell& {
        TableCell& cell = table.cell(c, r);
        cell.text = t.wiersze[static_cast<std::size_t>(r)].value(c);
        cell.font.name = QStringLiteral("Arial Narrow");
        cell.hAlign = HAlign::Center;
        cell.vAlign = VAlign::Center;
        return cell;
    };
    // The titles carry units in square brackets, which must print as written.
    for (int c = 0; c < 14; ++c)
        wypelnij(c, 0).allowExpressions = false;
    for (int c = 0; c < 14; ++c) {
        for (int r = 1; r < wiersze; ++r) {
            table.setRowHeight(r, kWysokoscWiersza);
            wypelnij(c, r);
        }
    }
}

} // namespace

void WstawObiekty(Report& report, const std::vector<ObiektRaportu>& obiekty)
{
    if (obiekty.empty())
        return;
    Band& band = report.masterData(QStringLiteral("MasterData1"));
    for (const ObiektRaportu& obiekt : obiekty)
        std::visit([&band](const auto& o) { wstaw(band, o); }, obiekt);
}

} // namespace report
