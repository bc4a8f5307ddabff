// The report as it falls on the printed pages: the drilling-fluid section
// opens a page where the layout puts it, its table keeps its title row on
// every page it reaches, and a section heading never ends a page alone.

#include "reportwindow_fixture.h"

#include "platform/report/style.h"
#include "report/ukladraportu.h"

#include <QRadioButton>

#include <algorithm>

using namespace platform::report;

namespace {

// The template's page: A4, 10 mm top margin, a header 35 high.
constexpr double kBodyTop = 10 * unitsPerMm + 35;
constexpr double kTolerance = 1e-6;

class ReportPagesTest : public ReportWindowTest {
protected:
    // The band's object showing this text, or nullptr.
    const ReportObject* objectWithText(const QString& text) const
    {
        for (const auto& object : report().masterData(QStringLiteral("MasterData1")).objects())
            if (const auto* memo = dynamic_cast<const MemoObject*>(object.get()); memo && memo->text == text)
                return memo;
        return nullptr;
    }
    static const TableObject* table(const Report& r)
    {
        for (const auto& object : r.masterData(QStringLiteral("MasterData1")).objects())
            if (const auto* t = dynamic_cast<const TableObject*>(object.get()))
                return t;
        return nullptr;
    }
    // Pages (from 0) on which the object prints something.
    static std::vector<int> pagesOf(const PreparedReport& prepared, const QString& name)
    {
        std::vector<int> found;
        for (int i = 0; i < prepared.pageCount(); ++i) {
            const PreparedPage& page = prepared.pages[static_cast<std::size_t>(i)];
            if (page.findText(name) || page.findImage(name))
                found.push_back(i);
        }
        return found;
    }
    void addPoints(int count) const
    {
        for (int i = 1; i < count; ++i)
            press("But_DodajPobl");
    }
};

} // namespace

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
