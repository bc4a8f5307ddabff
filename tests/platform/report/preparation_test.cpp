/*
 * Runs Report::prepare on the fixture's template and checks where things land on the prepared
 * pages. It covers page size, the header and footer bands and their counters, placement relative
 * to the band, word wrap and line pitch, and texts that grow and push what is below them. It also
 * covers pictures, texts and table rows as they meet the end of a page, pictures scaled to the
 * body, variables and unresolved names, hidden items, mirrored margins, and a page left with no
 * body room.
 */
#include "platform/errors.h"

#include "preparationfixture.h"
#include "support/qtprinters.h"

#include <gtest/gtest.h>

namespace {

using namespace reporttest;

TEST_F(ReportPreparation, AnEmptyBodyGivesOnePageWithHeaderAndCounters)
{
    // Even with no body objects, one A4 page is produced, carrying the header text and the counter
    // "Strona 1 z 1".
    const PreparedReport prepared = report.prepare();
    ASSERT_EQ(prepared.pageCount(), 1);
    const PreparedPage& page = prepared.pages[0];
    EXPECT_NEAR(page.size.width(), 210 * unitsPerMm, tolerance);
    EXPECT_NEAR(page.size.height(), 297 * unitsPerMm, tolerance);
    EXPECT_EQ(page.textLines(), QStringList({QStringLiteral("Obliczenia wykonano programem WIRTAN"),
                                             QStringLiteral("Strona 1 z 1")}));
    // The header text keeps its width to its text and stands at the band's right edge.
    const PreparedText* header = page.findText(QStringLiteral("Memo2"));
    ASSERT_NE(header, nullptr);
    EXPECT_NEAR(header->frame.right(), left + bandWidth, tolerance);
    EXPECT_LT(header->frame.width(), 235);
    // The header band starts at 10 mm; its text stands one unit lower.
    EXPECT_NEAR(header->frame.top(), 10 * unitsPerMm + 1, tolerance);
    const PreparedText* counters = page.findText(QStringLiteral("SysMemo1"));
    ASSERT_NE(counters, nullptr);
    EXPECT_NEAR(counters->frame.top(), footerTop + 6, tolerance);
    // Header and footer lines are drawn double and grey.
    ASSERT_EQ(page.lines.size(), 2u);
    EXPECT_EQ(page.lines[0].style, LineStyle::Double);
    EXPECT_NEAR(page.lines[0].line.y1(), 10 * unitsPerMm + 20, tolerance);
    // The template's own expressions all resolve, so nothing is reported as unresolved.
    EXPECT_TRUE(prepared.unresolved.isEmpty());
}

TEST_F(ReportPreparation, ObjectsStandWhereTheirBandPutsThem)
{
    // Object tops are measured from the body's top; the band centre alignment then centres the
    // shrunk title across the band while its height stays at 65.
    MemoObject& title = memo(60, 65, QStringLiteral("Sprawdzenie kryterium siły instalacyjnej"));
    title.left = 10;
    title.font.size = 14;
    title.lineSpacing = 3;
    title.autoWidth = true;
    title.align = BandAlign::Center;
    title.hAlign = HAlign::Center;
    MemoObject& text = memo(180, 73, QStringLiteral("Inwestycja"));
    text.left = 10;
    const PreparedPage page = report.prepare().pages.at(0);

    const PreparedText* t = page.findText(title.name);
    ASSERT_NE(t, nullptr);
    EXPECT_NEAR(t->frame.top(), bodyTop + 60, tolerance);
    EXPECT_NEAR(t->frame.center().x(), left + bandWidth / 2, tolerance);
    EXPECT_LT(t->frame.width(), 630);
    EXPECT_NEAR(t->frame.height(), 65, tolerance);
    EXPECT_EQ(t->font.size, 14);

    const PreparedText* x = page.findText(text.name);
    ASSERT_NE(x, nullptr);
    // Without autoWidth, the frame is exactly the given box, offset by the band's left edge and
    // the body's top.
    EXPECT_EQ(x->frame, QRectF(left + 10, bodyTop + 180, 630, 73));
    ASSERT_EQ(x->lines.size(), 1u);
    // Left-aligned text starts one gap in; its baseline one gap and one ascent down.
    EXPECT_NEAR(x->lines[0].baseline.x(), left + 10 + 2, tolerance);
    EXPECT_GT(x->lines[0].baseline.y(), bodyTop + 180 + 1 + 0.8 * em10);
    EXPECT_LT(x->lines[0].baseline.y(), bodyTop + 180 + 1 + em10);
}

TEST_F(ReportPreparation, LongTextsWrapBetweenWordsAndKeepEveryWord)
{
    // Sixty words in a 200-wide box wrap into more than five lines. Joining the lines with single
    // spaces gives back the original text, so a break drops only the space between words.
    MemoObject& narrow = memo(0, 20, words(60));
    narrow.width = 200;
    MemoObject& unwrapped = memo(0, 20, words(8));
    unwrapped.left = 300;
    unwrapped.width = 50;
    // With wrapping off, the eight words stay on one line even though the box is only 50 wide.
    unwrapped.wordWrap = false;
    const PreparedPage page = report.prepare().pages.at(0);

    const PreparedText* wrapped = page.findText(narrow.name);
    ASSERT_NE(wrapped, nullptr);
    EXPECT_GT(wrapped->lines.size(), 5u);
    QStringList joined;
    for (const auto& line : wrapped->lines) {
        EXPECT_FALSE(line.text.startsWith(QLatin1Char(' ')));
        joined << line.text;
    }
    EXPECT_EQ(joined.join(QLatin1Char(' ')), words(60));
    EXPECT_EQ(page.findText(unwrapped.name)->lines.size(), 1u);
}

TEST_F(ReportPreparation, LinesFollowEachOtherByOneEmAndTheLineSpacing)
{
    for (const double spacing : {0.0, 2.0, 3.9, 4.0}) {
        // The template is reloaded on each pass so that only this pass's memo is on the page.
        report.loadTemplate(dir.filePath(QStringLiteral("Raport.fr3")));
        memo(0, 500, numberedLines(5)).lineSpacing = spacing;
        const PreparedText& text = report.prepare().pages.at(0).texts.at(0);
        ASSERT_EQ(text.lines.size(), 5u);
        // The distance between baselines is one em plus the spacing, for example em10 + 3.9 with
        // the fractional value.
        for (std::size_t i = 1; i < text.lines.size(); ++i)
            EXPECT_NEAR(text.lines[i].baseline.y() - text.lines[i - 1].baseline.y(), em10 + spacing,
                        tolerance);
    }
}

TEST_F(ReportPreparation, ATextTooLongForItsHeightGrowsAndPushesWhatIsBelow)
{
    MemoObject& grown = memo(0, 20, numberedLines(10));
    MemoObject& beside = memo(5, 20, QStringLiteral("obok"));
    beside.left = 640;
    MemoObject& below = memo(30, 20, QStringLiteral("poniżej"));
    PictureObject& image = picture(60, 100);
    const PreparedPage page = report.prepare().pages.at(0);

    // The grown box is one unit of padding at top and bottom plus em10 + 2 for each of the 10
    // lines.
    const double content = 2 * 1 + 10 * (em10 + 2);
    EXPECT_NEAR(page.findText(grown.name)->frame.height(), content, tolerance);
    EXPECT_EQ(page.findText(grown.name)->lines.size(), 10u);
    // The memo placed at left 640 stands beside the grown text rather than below it, so it is not
    // pushed.
    EXPECT_NEAR(page.findText(beside.name)->frame.top(), bodyTop + 5, tolerance);
    EXPECT_NEAR(page.findText(below.name)->frame.top(), bodyTop + 30 + content - 20, tolerance);
    // The picture keeps its distance from the line above it; the empty rest
    // of that line's box takes up as much of the push.
    const double belowEmpty = 20 - (2 * 1 + em10 + 2);
    // The picture moves by the growth minus belowEmpty: the one-line memo above it needs 2 + em10
    // + 2 of its 20, and the rest of that box absorbs part of the push.
    EXPECT_NEAR(page.findImage(image.name)->frame.top(), bodyTop + 60 + content - 20 - belowEmpty, tolerance);
}

TEST_F(ReportPreparation, ABandThatDoesNotStretchKeepsItsObjectsSizes)
{
    // A band that does not stretch keeps the box at 20, and lines that start below that height are
    // dropped.
    body().stretched = false;
    MemoObject& text = memo(0, 20, numberedLines(10));
    const PreparedText* shown = report.prepare().pages.at(0).findText(text.name);
    EXPECT_NEAR(shown->frame.height(), 20, tolerance);
    EXPECT_EQ(shown->lines.size(), 2u); // the lines that begin inside its 20 units
}

TEST_F(ReportPreparation, APictureThatWouldBeCutMovesWholeToTheNextPage)
{
    memo(0, 20, QStringLiteral("Tekst nad rysunkiem"));
    // A picture at 900 that is 305 high would cross the body's end near 984.9, so it moves to the
    // top of page 2 instead of being split.
    PictureObject& drawing = picture(900, 305);
    MemoObject& after = memo(1205, 50, QStringLiteral("Tekst pod rysunkiem"));
    const PreparedReport prepared = report.prepare();
    ASSERT_EQ(prepared.pageCount(), 2);
    EXPECT_EQ(prepared.pages[0].findImage(drawing.name), nullptr);
    const PreparedImage* moved = prepared.pages[1].findImage(drawing.name);
    ASSERT_NE(moved, nullptr);
    EXPECT_EQ(moved->frame, QRectF(left, bodyTop, 630, 305));
    // target equals frame because 630 × 305 has the same aspect ratio as the image.
    EXPECT_EQ(moved->target, moved->frame); // same aspect as 1890 × 915
    // The memo given at 1205, directly under the picture's given bottom, follows it onto page 2
    // right below it.
    EXPECT_NEAR(prepared.pages[1].findText(after.name)->frame.top(), bodyTop + 305, tolerance);
    EXPECT_EQ(prepared.pages[1].textLines().last(), QStringLiteral("Strona 2 z 2"));
    expectNothingCut(prepared);
}

TEST_F(ReportPreparation, ATextSplitsBetweenLinesAcrossPages)
{
    MemoObject& text = memo(900, 50, numberedLines(20));
    const PreparedReport prepared = report.prepare();
    ASSERT_EQ(prepared.pageCount(), 2);
    const PreparedText* first = prepared.pages[0].findText(text.name);
    const PreparedText* second = prepared.pages[1].findText(text.name);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // Line i spans 901 + i × 15 and ends 15 lower; five fit above 984.93.
    EXPECT_EQ(first->lines.size(), 5u);
    EXPECT_EQ(second->lines.size(), 15u);
    EXPECT_EQ(first->text() + QLatin1Char('\n') + second->text(), numberedLines(20));
    // The first part keeps the memo's top, but its bottom shrinks to end after its fifth line; the
    // rest starts at the top of page 2.
    EXPECT_NEAR(first->frame.top(), bodyTop + 900, tolerance);
    EXPECT_NEAR(first->frame.bottom(), bodyTop + 901 + 5 * (em10 + 2), tolerance);
    EXPECT_NEAR(second->frame.top(), bodyTop, tolerance);
    // The first line on the next page stands at the body's top as the first
    // line of the memo stood one gap below the memo's top.
    EXPECT_NEAR(second->lines[0].baseline.y() - bodyTop, first->lines[0].baseline.y() - (bodyTop + 901),
                tolerance);
    expectNothingCut(prepared);
}

TEST_F(ReportPreparation, ATextsOwnEmptySpaceTakesUpItsPageBreak)
{
    // 20 lines need 2 + 20 × 15 = 302 of the 400; moving line 5 to the next
    // page adds 8.93, which the empty rest of the text takes up.
    MemoObject& text = memo(900, 400, numberedLines(20));
    // Framing all four edges makes the box's true bottom visible in the output.
    text.frame.setAll(true);
    MemoObject& after = memo(1300, 20, QStringLiteral("Dalej"));
    const PreparedReport prepared = report.prepare();
    ASSERT_EQ(prepared.pageCount(), 2);
    // The memo given at 1300 keeps its place shifted by exactly one body height, and the text's
    // box ends where it did, so the page break pushed nothing below.
    EXPECT_NEAR(prepared.pages[1].findText(after.name)->frame.top(), bodyTop + 1300 - bodyHeight, tolerance);
    EXPECT_NEAR(prepared.pages[1].findText(text.name)->frame.bottom(), bodyTop + 1300 - bodyHeight,
                tolerance);
    EXPECT_EQ(prepared.pages[1].findText(text.name)->lines.size(), 15u);
}

TEST_F(ReportPreparation, PageCountersCountTheFlowedPages)
{
    // Six pictures 380 high are placed every 400; those that would cross a page end move on whole,
    // which gives three pages.
    for (int i = 0; i < 6; ++i)
        picture(i * 400, 380);
    const PreparedReport prepared = report.prepare();
    ASSERT_EQ(prepared.pageCount(), 3);
    // Each counter reads "Strona i z 3", so the total page count is taken after the body has
    // flowed.
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(prepared.pages[i].textLines().contains(QStringLiteral("Strona %1 z 3").arg(i + 1)));
    expectNothingCut(prepared);
}

TEST_F(ReportPreparation, APictureTallerThanThePageBodyIsScaledDownToIt)
{
    PictureObject& tall = picture(0, 2 * bodyHeight);
    const PreparedReport prepared = report.prepare();
    const PreparedImage* image = prepared.pages.at(0).findImage(tall.name);
    ASSERT_NE(image, nullptr);
    // A picture twice the body height is scaled to the body height, and its width halves from 630
    // to 315 to keep the aspect ratio.
    EXPECT_NEAR(image->frame.height(), bodyHeight, tolerance);
    EXPECT_NEAR(image->frame.width(), 315, tolerance);
    expectNothingCut(prepared);
}

TEST_F(ReportPreparation, TableRowsGrowToTheirTextAndNeverSplit)
{
    TableObject& table = body().addTable();
    table.top = 900;
    // Three columns of 100 give a table 300 wide, which is centred within the band's width.
    table.align = BandAlign::Center;
    table.setRowCount(8);
    table.setColumnCount(3);
    for (int c = 0; c < 3; ++c)
        table.setColumnWidth(c, 100);
    table.setRowHeight(0, 20);
    table.cell(0, 0).text = QStringLiteral("Punkt\nobl.\n[m]\nx");
    // The cell holds "[m]", which would otherwise be read as an expression.
    table.cell(0, 0).allowExpressions = false;
    for (int r = 1; r < 8; ++r)
        table.cell(1, r).text = QString::number(r);
    const PreparedReport prepared = report.prepare();
    ASSERT_EQ(prepared.pageCount(), 2);
    expectNothingCut(prepared);

    // The title row needs four lines, 2 + 4 × 15 = 62 high; it and the first
    // data row (19) fit in the 84.9 left on page 1, the second does not.
    const QStringList first = prepared.pages[0].textLines();
    EXPECT_TRUE(first.contains(QStringLiteral("[m]")));
    EXPECT_TRUE(first.contains(QStringLiteral("1")));
    EXPECT_FALSE(first.contains(QStringLiteral("2")));
    EXPECT_TRUE(prepared.pages[1].textLines().contains(QStringLiteral("7")));
    // Centred across the band, framed on all four edges.
    const PreparedText* cell = prepared.pages[0].findText(table.name);
    ASSERT_NE(cell, nullptr);
    EXPECT_NEAR(cell->frame.left(), left + (bandWidth - 300) / 2, tolerance);
    EXPECT_NEAR(cell->frame.height(), 2 + 4 * (em10 + 2), tolerance);
}

TEST_F(ReportPreparation, VariablesAreShownAndUnknownNamesReported)
{
    // The name with a leading space and an empty value must not disturb the lookups that follow.
    report.variables().set(QStringLiteral(" Zmienne"), QString());
    report.variables().set(QStringLiteral("peco"), quoted(QStringLiteral("PE100 RC")));
    // Under angle delimiters, <PECO> finds "peco" whatever its case, and [kN] stays literal.
    MemoObject& text = memo(0, 40, QStringLiteral("Rura <PECO> [kN] <brak>"));
    text.setExpressionDelimiters(QStringLiteral("<,>"));
    // This memo keeps the default square delimiters, so [peco] is replaced and <peco> stays as
    // plain text.
    MemoObject& plain = memo(100, 40, QStringLiteral("[peco] <peco>"));
    const PreparedReport prepared = report.prepare();
    EXPECT_EQ(prepared.pages[0].findText(text.name)->text(), QStringLiteral("Rura PE100 RC [kN] <brak>"));
    EXPECT_EQ(prepared.pages[0].findText(plain.name)->text(), QStringLiteral("PE100 RC <peco>"));
    // Only <brak> is reported, once, together with its delimiters.
    EXPECT_EQ(prepared.unresolved, QStringList(QStringLiteral("<brak>")));
}

TEST_F(ReportPreparation, HiddenPagesAndObjectsPrintNothing)
{
    // A hidden memo prints nothing. With report.page(1) hidden, prepare returns no pages at all.
    memo(0, 20, QStringLiteral("ukryty")).visible = false;
    EXPECT_FALSE(report.prepare().pages.at(0).textLines().contains(QStringLiteral("ukryty")));
    report.page(1).visible = false;
    EXPECT_EQ(report.prepare().pageCount(), 0);
}

TEST(ReportPreparationPages, MirroredMarginsSwapOnEvenPages)
{
    Report report;
    Page& page = report.addPage(QStringLiteral("Page1"));
    page.leftMargin = 30;
    page.rightMargin = 10;
    page.mirrorMargins = true;
    // The page added with the true flag holds its own band and memo, yet the test expects only two
    // pages in all.
    Band& band =
        report.addPage(QStringLiteral("unused"), true).addBand(BandKind::MasterData, QStringLiteral("x"));
    band.addMemo().text = QStringLiteral("na stronie danych");
    Band& body = page.addBand(BandKind::MasterData, QStringLiteral("MasterData1"));
    // The memo at 1100 lies beyond the first page's body, so a second page is produced and on it
    // the 30 mm and 10 mm margins swap.
    for (double top : {0.0, 1100.0}) {
        MemoObject& m = body.addMemo();
        m.top = top;
        m.width = 100;
        m.height = 20;
        m.text = QStringLiteral("tekst");
    }
    const PreparedReport prepared = report.prepare();
    ASSERT_EQ(prepared.pageCount(), 2);
    EXPECT_NEAR(prepared.pages[0].texts.at(0).frame.left(), 30 * unitsPerMm, tolerance);
    EXPECT_NEAR(prepared.pages[1].texts.at(0).frame.left(), 10 * unitsPerMm, tolerance);
}

TEST(ReportPreparationPages, APageWithNoRoomForItsBodyIsRefused)
{
    Report report;
    Page& page = report.addPage(QStringLiteral("Page1"));
    // A 2000-unit header leaves no room for the body, and prepare throws rather than producing
    // pages.
    page.addBand(BandKind::PageHeader, QStringLiteral("H")).height = 2000;
    EXPECT_THROW(report.prepare(), platform::Error);
}

} // namespace
