// How the body flows over the pages where the room runs out: no page is left
// holding nothing of the body, a block short of a few units takes them from
// the empty space above it rather than moving a page on, a text's first line
// and a line in capitals never end a page alone, a continued text starts with
// a printed line, the empty rest of a box takes up a push, and what nothing
// forces to move stays where it was given.

#include "preparationfixture.h"
#include "support/preparedpages.h"
#include "support/qtprinters.h"

#include <gtest/gtest.h>

namespace {

using namespace reporttest;

using PageFlow = ReportPreparation;
using testsupport::pagesOf;

TEST_F(PageFlow, APageWithNothingPrintedYetGivesItsEmptyTopToAPictureThatFillsIt)
{
    // The text's box reaches 5 below the end of page 1 with nothing in it;
    // the page-high picture below it would leave page 2 empty if it moved on.
    MemoObject& text = memo(0, bodyHeight + 5, QStringLiteral("Tekst"));
    PictureObject& page = picture(bodyHeight + 5, bodyHeight);
    MemoObject& after = memo(2 * bodyHeight + 5, 20, QStringLiteral("Dalej"));
    const PreparedReport prepared = report.prepare();
    ASSERT_EQ(prepared.pageCount(), 3);
    EXPECT_EQ(pagesOf(prepared, text.name), std::vector<int>{0});
    const PreparedImage* image = prepared.pages[1].findImage(page.name);
    ASSERT_NE(image, nullptr);
    EXPECT_NEAR(image->frame.top(), bodyTop, tolerance);
    // What follows moved up with it.
    EXPECT_NEAR(prepared.pages[2].findText(after.name)->frame.top(), bodyTop, tolerance);
    expectNothingCut(prepared);
}

TEST_F(PageFlow, ABlockShortOfRoomTakesItFromTheEmptyRestOfTheTextAbove)
{
    // Three lines in a box of 500, then 20 below it a picture 10 too tall for
    // the rest of page 1: the empty rest of the box gives the 10.
    MemoObject& text = memo(0, 500, numberedLines(3));
    PictureObject& drawing = picture(520, bodyHeight - 520 + 10);
    const PreparedReport prepared = report.prepare();
    ASSERT_EQ(prepared.pageCount(), 1);
    EXPECT_NEAR(prepared.pages[0].findImage(drawing.name)->frame.top(), bodyTop + 510, tolerance);
    EXPECT_EQ(prepared.pages[0].findText(text.name)->lines.size(), 3u);
    expectNothingCut(prepared);

    // Short of more than the box's empty rest, it moves to the next page.
    report.loadTemplate(dir.filePath(QStringLiteral("Raport.fr3")));
    memo(0, 500, numberedLines(3));
    PictureObject& tall = picture(520, bodyHeight - 50);
    const PreparedReport moved = report.prepare();
    ASSERT_EQ(moved.pageCount(), 2);
    EXPECT_NEAR(moved.pages[1].findImage(tall.name)->frame.top(), bodyTop, tolerance);
}

TEST_F(PageFlow, AHeadingAndWhatItHeadsTakeTheEmptyTopOfAPageTogether)
{
    // A heading whose box holds its line exactly, 10 below the start of page
    // 2 after an empty stretch of the text above, and a picture 5 too tall to
    // follow it on that page.
    memo(0, bodyHeight + 10, QStringLiteral("Tekst"));
    MemoObject& heading = memo(bodyHeight + 10, 2 * 1 + em10 + 2, QStringLiteral("Nagłówek"));
    heading.keepWithNext = true;
    PictureObject& drawing = picture(bodyHeight + 10 + heading.height, bodyHeight - heading.height - 5);
    const PreparedReport prepared = report.prepare();
    ASSERT_EQ(prepared.pageCount(), 2);
    EXPECT_EQ(pagesOf(prepared, heading.name), std::vector<int>{1});
    EXPECT_EQ(pagesOf(prepared, drawing.name), std::vector<int>{1});
    EXPECT_NEAR(prepared.pages[1].findText(heading.name)->frame.top(), bodyTop + 5, tolerance);
    EXPECT_NEAR(prepared.pages[1].findImage(drawing.name)->frame.bottom(), bodyTop + bodyHeight, tolerance);
    expectNothingCut(prepared);
}

TEST_F(PageFlow, ATextsFirstLineNeverEndsAPageAlone)
{
    // Only the label fits below the picture; it goes with the name it heads.
    picture(0, bodyHeight - 20);
    MemoObject& block = memo(bodyHeight - 20, 73, QStringLiteral("INWESTOR:\nGmina\nul. Rynek 1"));
    const PreparedReport prepared = report.prepare();
    ASSERT_EQ(prepared.pageCount(), 2);
    EXPECT_EQ(pagesOf(prepared, block.name), std::vector<int>{1});
    EXPECT_EQ(prepared.pages[1].findText(block.name)->text(),
              QStringLiteral("INWESTOR:\nGmina\nul. Rynek 1"));
    EXPECT_NEAR(prepared.pages[1].findText(block.name)->frame.top(), bodyTop, tolerance);

    // Two lines that fit stay, the rest continues on the next page.
    report.loadTemplate(dir.filePath(QStringLiteral("Raport.fr3")));
    picture(0, bodyHeight - 40);
    MemoObject& split = memo(bodyHeight - 40, 73, QStringLiteral("INWESTOR:\nGmina\nul. Rynek 1"));
    const PreparedReport kept = report.prepare();
    ASSERT_EQ(kept.pageCount(), 2);
    EXPECT_EQ(kept.pages[0].findText(split.name)->text(), QStringLiteral("INWESTOR:\nGmina"));
    EXPECT_EQ(kept.pages[1].findText(split.name)->text(), QStringLiteral("ul. Rynek 1"));
}

TEST_F(PageFlow, ALineInCapitalsHeadsTheLineAfterIt)
{
    // Lines 1 + i × 15 high from 900: "Wiersz 1" to "Wiersz 3" fit above the
    // page end at 984.9, and so would "WYNIKI" after the empty line; it goes
    // on with the line it heads, and the next page begins with it, at its top.
    MemoObject& text =
        memo(900, 200, QStringLiteral("Wiersz 1\nWiersz 2\nWiersz 3\n\nWYNIKI\nWynik 1\nWynik 2"));
    const PreparedReport prepared = report.prepare();
    ASSERT_EQ(prepared.pageCount(), 2);
    EXPECT_EQ(prepared.pages[0].findText(text.name)->text(), QStringLiteral("Wiersz 1\nWiersz 2\nWiersz 3"));
    const PreparedText* rest = prepared.pages[1].findText(text.name);
    ASSERT_NE(rest, nullptr);
    EXPECT_EQ(rest->text(), QStringLiteral("WYNIKI\nWynik 1\nWynik 2"));
    EXPECT_NEAR(rest->frame.top(), bodyTop, tolerance);
    EXPECT_LT(rest->lines.front().baseline.y(), bodyTop + em10);
    expectNothingCut(prepared);

    // Lines that all head the next make a chain no page holds: it begins
    // where it was given and breaks where a page ends.
    report.loadTemplate(dir.filePath(QStringLiteral("Raport.fr3")));
    QStringList capitals;
    for (int i = 1; i <= 80; ++i)
        capitals << QStringLiteral("WIERSZ %1").arg(i);
    MemoObject& chain = memo(900, 20, capitals.join(QLatin1Char('\n')));
    const PreparedReport broken = report.prepare();
    ASSERT_EQ(broken.pageCount(), 3);
    EXPECT_EQ(broken.pages[0].findText(chain.name)->lines.size(), 5u);
    expectNothingCut(broken);
}

TEST_F(PageFlow, ATextContinuedOnTheNextPageStartsWithItsFirstPrintedLine)
{
    // The empty line after "wynik" crosses the end of page 1; the line after
    // it opens page 2 at its top, as a line moved on does.
    MemoObject& text = memo(900, 0, QStringLiteral("Wiersz 1\nWiersz 2\nWiersz 3\nWiersz 4\nwynik\n\nDalej"));
    text.height = 2 + 5 * (em10 + 2); // its box ends below the fifth line
    MemoObject& after = memo(900 + text.height + 10, 20, QStringLiteral("Potem"));
    const PreparedReport prepared = report.prepare();
    ASSERT_EQ(prepared.pageCount(), 2);
    const PreparedText* first = prepared.pages[0].findText(text.name);
    ASSERT_EQ(first->lines.size(), 5u);
    const PreparedText* rest = prepared.pages[1].findText(text.name);
    ASSERT_NE(rest, nullptr);
    EXPECT_EQ(rest->text(), QStringLiteral("Dalej"));
    EXPECT_NEAR(rest->lines[0].baseline.y() - bodyTop, first->lines[0].baseline.y() - (bodyTop + 901),
                tolerance);
    // What follows keeps its distance from the line that moved on.
    EXPECT_NEAR(prepared.pages[1].findText(after.name)->frame.top(), bodyTop + em10 + 2 + 1 + 10, tolerance);
}

TEST_F(PageFlow, TheEmptyRestOfABoxTakesUpAPushBeforeAnythingBelowMoves)
{
    // A heading grown by four lines pushes the block below it; the block's
    // box is mostly empty, so what stands below the block stays where it was
    // given, and so does the page-high picture that opens the next page.
    MemoObject& heading = memo(60, 20, numberedLines(5));
    MemoObject& block = memo(100, 400, QStringLiteral("DANE:\nPierwszy\nDrugi"));
    MemoObject& after = memo(520, 20, QStringLiteral("Dalej"));
    PictureObject& page = picture(bodyHeight, bodyHeight);
    const PreparedReport prepared = report.prepare();
    ASSERT_EQ(prepared.pageCount(), 2);
    const double grown = 2 + 5 * (em10 + 2) - 20;
    EXPECT_NEAR(prepared.pages[0].findText(heading.name)->frame.height(), 20 + grown, tolerance);
    EXPECT_NEAR(prepared.pages[0].findText(block.name)->frame.top(), bodyTop + 100 + grown, tolerance);
    EXPECT_NEAR(prepared.pages[0].findText(after.name)->frame.top(), bodyTop + 520, tolerance);
    EXPECT_NEAR(prepared.pages[1].findImage(page.name)->frame.top(), bodyTop, tolerance);

    // Grown beyond the box's empty rest, the block pushes what is below it,
    // which keeps its distance from the block's last line.
    report.loadTemplate(dir.filePath(QStringLiteral("Raport.fr3")));
    memo(60, 20, numberedLines(30));
    MemoObject& full = memo(100, 40, QStringLiteral("DANE:\nPierwszy\nDrugi"));
    MemoObject& pushed = memo(160, 20, QStringLiteral("Dalej"));
    const PreparedPage first = report.prepare().pages.at(0);
    const PreparedText* fullText = first.findText(full.name);
    EXPECT_NEAR(first.findText(pushed.name)->frame.top(),
                fullText->frame.top() + 2 + 3 * (em10 + 2) + 160 - (100 + 40), tolerance);
}

TEST_F(PageFlow, APageHighPictureMovedToAPageTopMovesNothingElse)
{
    // Given 5 above the end of page 1, the picture (taller than a page,
    // scaled to it) opens page 2; the heading given 57 below the top of
    // page 3 stays there, and so does what it heads.
    memo(0, bodyHeight - 5, QStringLiteral("Tekst"));
    PictureObject& page = picture(bodyHeight - 5, bodyHeight + 2);
    MemoObject& heading = memo(2 * bodyHeight + 57, 20, QStringLiteral("Nagłówek"));
    heading.keepWithNext = true;
    MemoObject& text = memo(2 * bodyHeight + 77, 20, QStringLiteral("Tekst pod nagłówkiem"));
    const PreparedReport prepared = report.prepare();
    ASSERT_EQ(prepared.pageCount(), 3);
    EXPECT_NEAR(prepared.pages[1].findImage(page.name)->frame.top(), bodyTop, tolerance);
    EXPECT_NEAR(prepared.pages[2].findText(heading.name)->frame.top(), bodyTop + 57, tolerance);
    EXPECT_NEAR(prepared.pages[2].findText(text.name)->frame.top(), bodyTop + 77, tolerance);
}

TEST_F(PageFlow, AHeadingMovedOnKeepsItsSpaceAboveAndWhatItHeadsFollows)
{
    // A picture that fills page 1 to 100 above its end, a heading 30 below
    // it and a drawing that fits only on the next page: the heading goes
    // with the drawing and stands 30 below the top of page 2.
    picture(0, bodyHeight - 100);
    const double line = 2 + em10 + 2;
    MemoObject& heading = memo(bodyHeight - 70, line, QStringLiteral("Nagłówek"));
    heading.keepWithNext = true;
    PictureObject& drawing = picture(bodyHeight - 70 + line, 300);
    const PreparedReport prepared = report.prepare();
    ASSERT_EQ(prepared.pageCount(), 2);
    EXPECT_NEAR(prepared.pages[1].findText(heading.name)->frame.top(), bodyTop + 30, tolerance);
    EXPECT_NEAR(prepared.pages[1].findImage(drawing.name)->frame.top(), bodyTop + 30 + line, tolerance);
    expectNothingCut(prepared);
}

TEST(PageFlowPages, AStretchOfTheBodyWithNothingPrintedIsNoPage)
{
    // Two pages of empty box between the texts; the pages that are printed
    // keep their mirrored margins by the number they end up with.
    Report report;
    Page& page = report.addPage(QStringLiteral("Page1"));
    page.leftMargin = 30;
    page.rightMargin = 10;
    page.mirrorMargins = true;
    Band& body = page.addBand(BandKind::MasterData, QStringLiteral("MasterData1"));
    const double sheet = page.bodyHeight();
    for (const auto& [top, height] : {std::pair{0.0, 3 * sheet}, std::pair{3 * sheet + 100, 20.0}}) {
        MemoObject& m = body.addMemo();
        m.top = top;
        m.width = 100;
        m.height = height;
        m.text = QStringLiteral("tekst");
    }
    const PreparedReport prepared = report.prepare();
    ASSERT_EQ(prepared.pageCount(), 2);
    ASSERT_EQ(prepared.pages[1].texts.size(), 1u);
    EXPECT_NEAR(prepared.pages[0].texts.at(0).frame.left(), 30 * unitsPerMm, tolerance);
    EXPECT_NEAR(prepared.pages[1].texts.at(0).frame.left(), 10 * unitsPerMm, tolerance);
    EXPECT_NEAR(prepared.pages[1].texts.at(0).frame.top(), page.topMargin * unitsPerMm + 100, tolerance);
}

} // namespace
