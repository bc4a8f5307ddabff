// Where the report's pages begin and what stands on them: every object where
// the layout puts it unless a page end forces it on, the pages after the
// first beginning at the top of their body whatever the project data, and
// headings (section titles, lines in capitals) with what they head.

#include "reportpages_fixture.h"
#include "support/preparedpages.h"

#include "report/ukladraportu.h"

#include <cmath>

using namespace platform::report;
using namespace reportpages;
using testsupport::pagesOf;

namespace {

bool writtenInCapitals(const QString& line)
{
    return std::any_of(line.begin(), line.end(), [](QChar c) { return c.isLetter(); }) &&
           std::none_of(line.begin(), line.end(), [](QChar c) { return c.isLower(); });
}

class ReportPageTopsTest : public ReportPagesTest {
protected:
    // A page after the first begins within 100 of the top of its body (a
    // section title that opens a page stands 60 below it), every section
    // title shares its page with the first of what it heads, and no page
    // ends with a line in capitals of a text that goes on on the next page:
    // such a line heads the line after it.
    void expectPagesBeginAtTheirTopWithHeadingsBesideWhatTheyHead(const PreparedReport& prepared) const
    {
        const std::vector<double> beginnings = pageBeginnings(prepared);
        for (std::size_t p = 1; p < beginnings.size(); ++p)
            EXPECT_LE(beginnings[p], 100) << "page " << p + 1 << " of " << beginnings.size();

        const auto& objects = bodyObjects();
        for (std::size_t i = 0; i + 1 < objects.size(); ++i) {
            if (!objects[i]->keepWithNext)
                continue;
            const std::vector<int> heading = pagesOf(prepared, objects[i]->name);
            const std::vector<int> headed = pagesOf(prepared, objects[i + 1]->name);
            ASSERT_EQ(heading.size(), 1u);
            ASSERT_FALSE(headed.empty());
            EXPECT_EQ(heading.front(), headed.front()) << "heading at " << objects[i]->top;
        }

        for (int p = 0; p + 1 < prepared.pageCount(); ++p) {
            const PreparedText* lowestText = nullptr;
            const PreparedText::Line* lowest = nullptr;
            for (const PreparedText& text : prepared.pages[static_cast<std::size_t>(p)].texts) {
                const bool body = std::any_of(objects.begin(), objects.end(), [&text](const auto& object) {
                    return object->name == text.objectName;
                });
                if (!body)
                    continue;
                for (const PreparedText::Line& line : text.lines) {
                    if (!lowest || line.baseline.y() > lowest->baseline.y()) {
                        lowestText = &text;
                        lowest = &line;
                    }
                }
            }
            if (!lowest || !writtenInCapitals(lowest->text))
                continue;
            const std::vector<int> pages = pagesOf(prepared, lowestText->objectName);
            EXPECT_EQ(std::count(pages.begin(), pages.end(), p + 1), 0)
                << "page " << p + 1 << " ends with " << lowest->text.toStdString();
        }
    }
};

} // namespace

TEST_F(ReportPageTopsTest, EveryBoxTickedStandsWhereTheLayoutPutsItUnlessAPageEndMovesIt)
{
    // Every box ticked, a gravity pipe: the positions the layout gives in
    // page shares of 982 are the positions on the pages, except for the
    // methodology pages that would cross the end of their page and open the
    // next one instead (ASTM F1962: the second force page given at 2936, the
    // buckling page at 4905, the second operational page at 7845; PRCI: the
    // second and third force pages at 2921 and 3884, the buckling page at
    // 5853, the second operational page at 8793). Nothing else moves with
    // them: the ASTM report's buckling title stands 52 below the top of page
    // 5 (3980), its operational title 57 below the top of page 7 (5949).
    struct Example {
        const char* method;
        std::vector<std::size_t> movedOn; // by their place in the band
    };
    const Example examples[] = {{"RB_ASTM", {10, 14, 19}}, {"RB_PRCI", {10, 11, 15, 20}}};
    for (const Example& example : examples) {
        SCOPED_TRACE(example.method);
        computeAll(example.method, 0);
        ASSERT_TRUE(builder().ZbudujRaport()) << dialogs.messages().join(QLatin1Char('\n')).toStdString();
        const PreparedReport prepared = report().prepare();
        const auto& objects = bodyObjects();
        for (std::size_t i = 0; i < objects.size(); ++i) {
            const double given = objects[i]->top;
            const bool movedOn =
                std::find(example.movedOn.begin(), example.movedOn.end(), i) != example.movedOn.end();
            const int share = static_cast<int>(std::floor(given / report::WysokoscStrony));
            const Where where = ReportPagesTest::where(prepared, objects[i]->name);
            EXPECT_EQ(where.page, share + (movedOn ? 1 : 0)) << "object " << i << " given at " << given;
            EXPECT_NEAR(where.below, movedOn ? 0 : given - share * report::WysokoscStrony, kTolerance)
                << "object " << i << " given at " << given;
        }
        expectPagesBeginAtTheirTopWithHeadingsBesideWhatTheyHead(prepared);
    }
    // The ASTM report's headings given 52 and 57 below a page top.
    computeAll("RB_ASTM", 0);
    ASSERT_TRUE(builder().ZbudujRaport());
    const PreparedReport prepared = report().prepare();
    const auto& objects = bodyObjects();
    ASSERT_EQ(objects[11]->top, 3980);
    ASSERT_EQ(objects[15]->top, 5949);
    EXPECT_NEAR(ReportPagesTest::where(prepared, objects[11]->name).below, 52, kTolerance);
    EXPECT_NEAR(ReportPagesTest::where(prepared, objects[15]->name).below, 57, kTolerance);
    EXPECT_EQ(ReportPagesTest::where(prepared, objects[15]->name).page, 6);
}

TEST_F(ReportPageTopsTest, APageAfterTheFirstBeginsAtTheTopOfItsBodyWhateverTheProjectData)
{
    const SmallPictures pictures;
    computeGravelPoint();
    addPoints(20);
    struct Design {
        const char* method;
        int pipe;
    };
    for (const Design& design :
         {Design{"RB_ASTM", 0}, Design{"RB_ASTM", 1}, Design{"RB_PRCI", 0}, Design{"RB_PRCI", 1}}) {
        computeAll(design.method, design.pipe);
        for (int lines = 1; lines <= 20; ++lines) {
            SCOPED_TRACE(QStringLiteral("%1, pipe kind %2, %3 lines a block")
                             .arg(QLatin1String(design.method))
                             .arg(design.pipe)
                             .arg(lines)
                             .toStdString());
            projectDataOfLines(lines);
            ASSERT_TRUE(builder().ZbudujRaport());
            expectPagesBeginAtTheirTopWithHeadingsBesideWhatTheyHead(report().prepare());
        }
    }
}

TEST_F(ReportPageTopsTest, ATitleOfThousandsOfCharactersLeavesEveryHeadingWithWhatItHeads)
{
    // Titles of 2 800 to 3 200 characters, 3 000 among them, break their
    // lines and push the sections at every place along a page.
    const SmallPictures pictures;
    const QString words =
        QStringLiteral("Przewiert sterowany rurą PE pod drogą krajową nr 7 i rzeką Wisłą, ");
    for (const char* method : {"RB_ASTM", "RB_PRCI"}) {
        computeAll(method, 0);
        for (int length = 2800; length <= 3200; length += 25) {
            SCOPED_TRACE(
                QStringLiteral("%1, %2 characters").arg(QLatin1String(method)).arg(length).toStdString());
            control<QWidget>("RE_Tytul")
                ->setProperty("text", words.repeated(length / words.size() + 1).left(length));
            ASSERT_TRUE(builder().ZbudujRaport());
            expectPagesBeginAtTheirTopWithHeadingsBesideWhatTheyHead(report().prepare());
        }
    }
}

TEST_F(ReportPageTopsTest, ALineInCapitalsStaysWithWhatItHeadsWhereverATitleOfManyLinesPushesIt)
{
    // A title of 36 lines brings "WYNIKI" of the installation-force text to
    // the last line of page 2; it opens page 3 with the results it heads.
    const SmallPictures pictures;
    for (const char* method : {"RB_ASTM", "RB_PRCI"}) {
        computeAll(method, 0);
        for (int lines = 1; lines <= 60; ++lines) {
            SCOPED_TRACE(
                QStringLiteral("%1, %2 title lines").arg(QLatin1String(method)).arg(lines).toStdString());
            titleOfLines(lines);
            ASSERT_TRUE(builder().ZbudujRaport());
            expectPagesBeginAtTheirTopWithHeadingsBesideWhatTheyHead(report().prepare());
        }
    }
    titleOfLines(36);
    ASSERT_TRUE(builder().ZbudujRaport());
    const PreparedReport prepared = report().prepare();
    const QStringList third = prepared.pages.at(2).textLines();
    const qsizetype results = third.indexOf(QStringLiteral("WYNIKI"));
    ASSERT_GE(results, 0);
    EXPECT_TRUE(third.value(results + 1).startsWith(QStringLiteral("Promień gięcia odcinka")))
        << third.join('\n').toStdString();
    EXPECT_FALSE(prepared.pages.at(1).textLines().contains(QStringLiteral("WYNIKI")));
}
