// What a project file may hold: no text longer than its place holds, no more
// obstacles than the window's list, and the file of the fullest window, the
// largest the program writes, under the size a project file may have.

#include "projecttestsupport.h"

#include "design/przeszkody.h"
#include "platform/widgets/textlimit.h"
#include "project/projectfiles.h"
#include "project/projectwriter.h"

#include <limits>

namespace {

using namespace projecttest;
using project::Kind;
using project::ProjectData;
using project::Refusal;

// A memo or a field holds at most as much as a field, a grid cell as much as
// the fields whose texts it takes.
TEST(ProjectParser, NoTextLongerThanItsPlaceHolds)
{
    const qsizetype longest = platform::kLongestFieldText;
    const QString full(longest, QChar(u'ż'));
    const QString fullCell(project::kLongestCellText, QChar(u'€'));
    enum class Where { Title, Text, Cell };
    const struct {
        Where where;
        QStringList lines;
        bool accepted;
    } cases[] = {
        {Where::Title, {full}, true},
        {Where::Title, {full.left(longest - 2), QStringLiteral("a")}, true},
        {Where::Title, QStringList(longest + 1, QString()), true},
        {Where::Title, {full + QLatin1Char('a')}, false},
        {Where::Title, {full.left(longest - 1), QStringLiteral("a")}, false},
        {Where::Title, QStringList(longest + 2, QString()), false},
        {Where::Title, QStringList(1000000, QStringLiteral("abc")), false},
        {Where::Text, {full}, true},
        {Where::Text, {full + QLatin1Char('a')}, false},
        {Where::Cell, {fullCell}, true},
        {Where::Cell, {fullCell + QLatin1Char('a')}, false},
        {Where::Cell, {full}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.where) << ": " << c.lines.size()
                                        << " lines, the first of " << c.lines.front().size());
        ProjectData data = plainProject();
        switch (c.where) {
        case Where::Title:
            at<Kind::Memo>(data, "RE_Tytul") = c.lines;
            break;
        case Where::Text:
            at<Kind::Text>(data, "LE_Traj_L") = c.lines.front();
            break;
        case Where::Cell:
            at<Kind::Grid>(data, "Tab_S")[0][12] = c.lines.front();
            break;
        }
        const QByteArray bytes = project::projectFileBytes(data);
        if (c.accepted)
            EXPECT_EQ(parsed(bytes), data);
        else
            EXPECT_EQ(refusalOf(bytes), Refusal::Damaged);
    }
}

TEST(ProjectParser, TheObstacleListHoldsAtMostTheWindowsBound)
{
    for (const int count : {design::NajwiecejPrzeszkod, design::NajwiecejPrzeszkod + 1}) {
        SCOPED_TRACE(count);
        ProjectData data = plainProject();
        at<Kind::Obstacles>(data, "Przeszkody").assign(count, design::Przeszkoda{2.5, 120, 1, 0});
        const QByteArray bytes = project::projectFileBytes(data);
        if (count <= design::NajwiecejPrzeszkod)
            EXPECT_EQ(parsed(bytes), data);
        else
            EXPECT_EQ(refusalOf(bytes), Refusal::Damaged);
    }
}

// Every bound at once, with characters of three bytes wherever a text may
// stand: the largest file the program can write, which must open again. Read
// from a file whose lines end in LF alone, the same window is written back
// with CR LF, still under the limit.
TEST(ProjectParser, TheFullestWindowsFileStaysUnderTheSizeLimitWhateverItsLineEnds)
{
    const QString full(platform::kLongestFieldText, QChar(u'€'));
    ProjectData data;
    for (const project::Item& item : project::kItems) {
        switch (item.kind) {
        case Kind::Memo:
            data.values.push_back(project::makeValue<Kind::Memo>({full}));
            break;
        case Kind::ItemIndex:
            data.values.push_back(project::makeValue<Kind::ItemIndex>(std::numeric_limits<int>::min()));
            break;
        case Kind::Text:
            data.values.push_back(project::makeValue<Kind::Text>(full));
            break;
        case Kind::Checked:
            data.values.push_back(project::makeValue<Kind::Checked>(false));
            break;
        case Kind::Position:
            data.values.push_back(project::makeValue<Kind::Position>(std::numeric_limits<int>::min()));
            break;
        case Kind::Enabled:
            data.values.push_back(project::makeValue<Kind::Enabled>(false));
            break;
        case Kind::Obstacles:
            data.values.push_back(project::makeValue<Kind::Obstacles>(std::vector<design::Przeszkoda>(
                design::NajwiecejPrzeszkod, design::Przeszkoda{-1.0 / 3, -2.0 / 3, -1e-300, -1e300})));
            break;
        case Kind::Grid: {
            project::PunktObliczeniowy point;
            point.fill(QString(project::kLongestCellText, QChar(u'€')));
            data.values.push_back(project::makeValue<Kind::Grid>(
                std::vector<project::PunktObliczeniowy>(project::kMaxGridRows - 1, point)));
            break;
        }
        }
    }
    at<Kind::Checked>(data, "RB_ASTM") = true;
    at<Kind::Checked>(data, "RB_TerenPlaski") = true;

    const QByteArray written = project::projectFileBytes(data);
    EXPECT_LT(written.size(), ProjectFiles::kLargestProject);
    EXPECT_EQ(parsed(written), data);
    const QByteArray lineFeeds = QByteArray(written).replace("\r\n", "\n");
    EXPECT_EQ(project::projectFileBytes(parsed(lineFeeds)), written);
}

} // namespace
