// How the body flows over the pages where the room runs out: no page is left
// holding nothing of the body, a block short of a few units takes them from
// the empty space above it rather than moving a page on, and a text's first
// line never ends a page alone.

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
