// The report as it falls on the printed pages: every section on the page its
// layout gives it and no page without body, whatever the sections and the
// title; the drilling-fluid section opens a page where the layout puts it,
// its table keeps its title row on every page it reaches, and neither a
// section heading nor a block's label ends a page alone.

#include "reportpages_fixture.h"
#include "support/preparedpages.h"

#include "report/ukladraportu.h"

#include <QRadioButton>

#include <algorithm>

using namespace platform::report;
using namespace reportpages;
using testsupport::pagesOf;

TEST_F(ReportPagesTest, DrillingFluidSectionOpensItsPageWhereverTheSectionsAboveEnd)
{
    struct Case {
        const char* method;
        int pipe;
    };
    for (const Case& c : {Case{"RB_ASTM", 0}, Case{"RB_PRCI", 1}}) {
        SCOPED_TRACE(c.method);
        control<QRadioButton>(c.method)->click();
        choose("CB_RodzajRuroc", c.pipe);
        computeOperational();
        computeGravelPoint();
        addPoints(20);
        ASSERT_TRUE(builder().ZbudujRaport()) << dialogs.messages().join(QLatin1Char('\n')).toStdString();
        // The layout's page share is the template's page body.
        EXPECT_NEAR(report().page(1).bodyHeight(), report::WysokoscStrony, kTolerance);
        const PreparedReport prepared = report().prepare();

        const ReportObject* title = objectWithText(QStringLiteral("Krytyczne ciśnienie płuczki"));
        const ReportObject* text = objectWithText(ReportWindowTest::text("M_szczel"));
        ASSERT_TRUE(title && text);
        const std::vector<int> titlePages = pagesOf(prepared, title->name);
        ASSERT_EQ(titlePages.size(), 1u);
        const PreparedPage& page = prepared.pages[static_cast<std::size_t>(titlePages[0])];
        EXPECT_NEAR(page.findText(title->name)->frame.top(), kBodyTop + 60, kTolerance);
        EXPECT_NEAR(page.findText(text->name)->frame.top(), kBodyTop + 125, kTolerance);

        // All 20 points under their title row on the section's page.
        const TableObject* points = table(report());
        ASSERT_NE(points, nullptr);
        EXPECT_EQ(pagesOf(prepared, points->name), std::vector<int>{titlePages[0]});
        const PreparedText* firstCell = page.findText(points->name);
        ASSERT_NE(firstCell, nullptr);
        EXPECT_NEAR(firstCell->frame.top(), kBodyTop + 431, kTolerance);
        EXPECT_TRUE(page.textLines().contains(QStringLiteral("20")));

        // The methodology page opens the next page, 20 below its top.
        const auto& images = page.images;
        EXPECT_TRUE(std::none_of(images.begin(), images.end(), [](const PreparedImage& i) {
            return i.frame.top() > kBodyTop + 431;
        })) << "nothing follows the table on its page";
        const PreparedPage& next = prepared.pages.at(static_cast<std::size_t>(titlePages[0] + 1));
        ASSERT_EQ(next.images.size(), 1u);
        EXPECT_NEAR(next.images[0].frame.top(), kBodyTop + 20, kTolerance);
        EXPECT_EQ(titlePages[0] + 2, prepared.pageCount());
    }
}

TEST_F(ReportPagesTest, TableContinuedOnTheNextPageRepeatsItsTitleRow)
{
    computeGravelPoint();
    addPoints(20);
    onlySections({"CB_Szczel"});
    ASSERT_TRUE(builder().ZbudujRaport());
    // Moved down the page by hand, the table no longer fits on it.
    auto* points = const_cast<TableObject*>(table(report()));
    ASSERT_NE(points, nullptr);
    points->top = report::WysokoscStrony - 200;
    const PreparedReport prepared = report().prepare();
    const std::vector<int> pages = pagesOf(prepared, points->name);
    ASSERT_EQ(pages.size(), 2u);
    const QString titleCell = grid().cell(0, 0).remove(QLatin1Char('\r'));
    for (int p : pages) {
        SCOPED_TRACE(p);
        const PreparedPage& page = prepared.pages[static_cast<std::size_t>(p)];
        std::vector<const PreparedText*> cells;
        for (const PreparedText& t : page.texts)
            if (t.objectName == points->name)
                cells.push_back(&t);
        const auto topmost = std::min_element(
            cells.begin(), cells.end(), [](auto* a, auto* b) { return a->frame.top() < b->frame.top(); });
        EXPECT_EQ((*topmost)->text(), titleCell);
    }
    EXPECT_NEAR(prepared.pages[static_cast<std::size_t>(pages[1])].findText(points->name)->frame.top(),
                kBodyTop, kTolerance);
    EXPECT_TRUE(
        prepared.pages[static_cast<std::size_t>(pages[1])].textLines().contains(QStringLiteral("20")));
}

TEST_F(ReportPagesTest, SectionHeadingStaysOnThePageOfItsDrawing)
{
    QStringList title;
    for (int i = 1; i <= 34; ++i)
        title << QStringLiteral("Przewiert sterowany rurociągu, etap %1").arg(i);
    control<QWidget>("RE_Tytul")->setProperty("text", title.join(QLatin1Char('\n')));
    onlySections({"CB_DaneOprac", "CB_SilaInst"});
    ASSERT_TRUE(builder().ZbudujRaport());
    const PreparedReport prepared = report().prepare();

    const ReportObject* heading = objectWithText(QStringLiteral("Sprawdzenie kryterium siły instalacyjnej"));
    ASSERT_NE(heading, nullptr);
    const PictureObject* drawing = nullptr;
    for (const auto& object : report().masterData(QStringLiteral("MasterData1")).objects())
        if (const auto* p = dynamic_cast<const PictureObject*>(object.get()); p && !drawing)
            drawing = p;
    ASSERT_NE(drawing, nullptr);
    const std::vector<int> headingPages = pagesOf(prepared, heading->name);
    ASSERT_EQ(headingPages.size(), 1u);
    EXPECT_EQ(pagesOf(prepared, drawing->name), headingPages);
    const PreparedPage& page = prepared.pages[static_cast<std::size_t>(headingPages[0])];
    EXPECT_NEAR(page.findImage(drawing->name)->frame.top(), page.findText(heading->name)->frame.top() + 65,
                kTolerance);
}

TEST_F(ReportPagesTest, EveryBoxTickedFallsOnThePagesOfTheLayout)
{
    // The layout of the full report (ASTM F1962, gravity pipe) puts the
    // installation-buckling methodology page at 4905 and the operational
    // heading at 5949: page 6 and page 7 of pages 982 high, each section on
    // its own pages and eleven in all.
    computeAll("RB_ASTM", 0);
    ASSERT_TRUE(builder().ZbudujRaport()) << dialogs.messages().join(QLatin1Char('\n')).toStdString();
    const PreparedReport prepared = report().prepare();
    const std::vector<std::vector<int>> expected = {
        {1},  {1},  {1},    {1},  {1}, {1}, // project data
        {2},  {2},  {2, 3}, {3},  {4},      // installation force, its two methodology pages
        {5},  {5},  {5},    {6},            // installation buckling, its methodology page
        {7},  {7},  {7, 8}, {8},  {9},      // operational buckling, its two methodology pages
        {10}, {10}, {10},   {11},           // drilling fluid, its methodology page
    };
    const auto& objects = report().masterData(QStringLiteral("MasterData1")).objects();
    ASSERT_EQ(objects.size(), expected.size());
    EXPECT_EQ(objects[14]->top, 4905);
    EXPECT_EQ(objects[15]->top, 5949);
    for (std::size_t i = 0; i < objects.size(); ++i) {
        std::vector<int> pages = pagesOf(prepared, objects[i]->name);
        for (int& page : pages)
            ++page;
        EXPECT_EQ(pages, expected[i]) << "object " << i << " at " << objects[i]->top;
    }
    EXPECT_EQ(prepared.pageCount(), 11);
    // The methodology page of 984 fills page 6 from its top.
    const PreparedImage* methodology = prepared.pages.at(5).findImage(objects[14]->name);
    ASSERT_NE(methodology, nullptr);
    EXPECT_NEAR(methodology->frame.top(), kBodyTop, kTolerance);
    EXPECT_NEAR(methodology->frame.height(), report::WysokoscStrony, kTolerance);
}

TEST_F(ReportPagesTest, NoPageHoldsOnlyItsHeaderAndFooter)
{
    const SmallPictures pictures;
    const char* const sections[] = {"CB_DaneOprac", "CB_SilaInst", "CB_WybInst", "CB_WybEkspl", "CB_Szczel"};
    const char* const methodology[] = {"CB_SilaInst_MO", "CB_WybInst_MO", "CB_WybEkspl_MO", "CB_Szczel_MO"};
    struct Design {
        const char* method;
        int pipe;
    };
    for (const Design& design :
         {Design{"RB_ASTM", 0}, Design{"RB_ASTM", 1}, Design{"RB_PRCI", 0}, Design{"RB_PRCI", 1}}) {
        SCOPED_TRACE(QStringLiteral("%1, pipe kind %2")
                         .arg(QLatin1String(design.method))
                         .arg(design.pipe)
                         .toStdString());
        computeAll(design.method, design.pipe);
        // Every combination of sections, with and without their methodology pages.
        for (const bool pages : {true, false}) {
            for (const char* name : methodology)
                tick(name, pages);
            for (int combination = 1; combination < 32; ++combination) {
                for (int s = 0; s < 5; ++s)
                    tick(sections[s], (combination >> s & 1) != 0);
                ASSERT_TRUE(builder().ZbudujRaport());
                EXPECT_EQ(pagesWithoutBody(report().prepare()), std::vector<int>{})
                    << "sections " << combination << (pages ? " with" : " without") << " methodology";
            }
        }
        // Every box ticked under a title of 1 to 40 lines.
        for (const char* name : sections)
            tick(name, true);
        for (const char* name : methodology)
            tick(name, true);
        for (int lines = 1; lines <= 40; ++lines) {
            titleOfLines(lines);
            ASSERT_TRUE(builder().ZbudujRaport());
            EXPECT_EQ(pagesWithoutBody(report().prepare()), std::vector<int>{}) << lines << " title lines";
        }
    }
}

TEST_F(ReportPagesTest, ABlocksLabelStaysWithItsContent)
{
    titleOfLines(34);
    control<QWidget>("RE_Inwestor")
        ->setProperty("text", QStringLiteral("INWESTOR:\nGmina Miejska Przykładowo\nul. Rynek 1\n00-001 "
                                             "Przykładowo"));
    onlySections({"CB_DaneOprac"});
    ASSERT_TRUE(builder().ZbudujRaport());
    const PreparedReport prepared = report().prepare();
    int labelPage = -1;
    for (int i = 0; i < prepared.pageCount(); ++i)
        if (prepared.pages[static_cast<std::size_t>(i)].textLines().contains(QStringLiteral("INWESTOR:")))
            labelPage = i;
    ASSERT_GE(labelPage, 0);
    EXPECT_TRUE(prepared.pages[static_cast<std::size_t>(labelPage)].textLines().contains(
        QStringLiteral("Gmina Miejska Przykładowo")));
}
