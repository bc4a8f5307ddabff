// The project file without a window: the lines the writer puts down, the
// parser that reads them back, and every way a file is refused.

#include "projecttestsupport.h"

#include "project/projectparser.h"
#include "project/projectwriter.h"

#include <QStringList>

#include <algorithm>
#include <cstring>

namespace {

using namespace projecttest;
using project::Kind;
using project::ProjectData;
using project::Refusal;

// The first line of the first item of that name (a field's text comes
// before its enabled state).
qsizetype firstLineOf(const ProjectData& data, const char* name)
{
    // Looks the name up with strcmp, since comparing the char pointers would only match the same
    // literal; the item's index in kItems then says how many values come before it.
    const auto item = std::find_if(project::kItems.begin(), project::kItems.end(),
                                   [name](const project::Item& i) { return std::strcmp(i.name, name) == 0; });
    // Writing only the values before the item gives the header plus every earlier item's lines, so
    // that count is the 0-based index of the item's first line; for the first item it is 1, just
    // past the header.
    ProjectData upTo;
    upTo.values.assign(data.values.begin(), data.values.begin() + (item - project::kItems.begin()));
    return project::projectLines(upTo).size();
}

// The lines from the first line of the named item on, as the writer puts them.
QStringList linesFrom(const ProjectData& data, const char* name, qsizetype count)
{
    // sliced() takes count lines from that index, so a caller asking for more lines than the file
    // has left gets no shorter list.
    return project::projectLines(data).sliced(firstLineOf(data, name), count);
}

// How the writer puts down a real of zero; an obstacle is four such lines.
QStringList zeros(int count)
{
    return QStringList(count, QStringLiteral(" 0.0000000000000000E+000"));
}

// The file's bytes with one line replaced (counted from 0, the header).
QByteArray withLine(const ProjectData& data, qsizetype line, const QString& text)
{
    // The file is rebuilt the way the writer builds it: each line, the last included, ends in CR
    // LF and the text goes out as UTF-8. Only the one line differs from the written file.
    QStringList lines = project::projectLines(data);
    lines[line] = text;
    return (lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8();
}

TEST(ProjectWriter, HeaderThenOneLinePerItemEachEndingInCrLf)
{
    const ProjectData data = plainProject();
    const QByteArray bytes = project::projectFileBytes(data);
    EXPECT_TRUE(bytes.startsWith("WIRTAN wersja 3.0\r\n")) << "no byte-order mark before the header";
    EXPECT_TRUE(bytes.endsWith("\r\n"));
    // Counting CR LF pairs counts lines, and the two checks below make sure no CR or LF stands
    // alone anywhere.
    EXPECT_EQ(bytes.count("\r\n"), 118) << "93 items and the header, six memo lines, one obstacle, one point";
    EXPECT_EQ(bytes.count('\n'), bytes.count("\r\n"));
    EXPECT_EQ(bytes.count('\r'), bytes.count("\r\n"));
}

TEST(ProjectWriter, MemosTextsAndBooleansAsTheyStand)
{
    ProjectData data = plainProject();
    at<Kind::Memo>(data, "RE_Tytul") = {};
    at<Kind::Memo>(data, "RE_Inwestycja") = {QStringLiteral("Przewiert pod rzeką"), QString(),
                                             QStringLiteral("etap II")};
    at<Kind::Text>(data, "Edit_GrubPlaszcza") = QString();
    at<Kind::Text>(data, "LE_WodaGruntInstalacja") = QStringLiteral(" 12.5 ");
    at<Kind::Text>(data, "Edit_WspBezpRozc") = QStringLiteral("12,5");
    at<Kind::Checked>(data, "RB_PRCI") = true;
    at<Kind::ItemIndex>(data, "CombBox_CzasRozc") = -1;

    // An empty memo is only its count, 0, with no line after it.
    EXPECT_EQ(linesFrom(data, "RE_Tytul", 1), QStringList{QStringLiteral("0")});
    EXPECT_EQ(linesFrom(data, "RE_Inwestycja", 4),
              (QStringList{QStringLiteral("3"), QStringLiteral("Przewiert pod rzeką"), QString(),
                           QStringLiteral("etap II")}));
    EXPECT_EQ(linesFrom(data, "Edit_GrubPlaszcza", 1), QStringList{QString()});
    // Five consecutive checked states, each written in capitals.
    EXPECT_EQ(linesFrom(data, "RB_ASTM", 5),
              (QStringList{QStringLiteral("TRUE"), QStringLiteral("TRUE"), QStringLiteral("TRUE"),
                           QStringLiteral("FALSE"), QStringLiteral("FALSE")}));
    // Texts go out exactly as they stand, blanks and decimal comma included, and an item index of
    // -1 is written as its number; the three items follow one another.
    EXPECT_EQ(linesFrom(data, "LE_WodaGruntInstalacja", 3),
              (QStringList{QStringLiteral(" 12.5 "), QStringLiteral("12,5"), QStringLiteral("-1")}));
}

TEST(ProjectWriter, ALineBreakInsideATextBecomesABlank)
{
    ProjectData data = plainProject();
    at<Kind::Text>(data, "Edit_GrubPlaszcza") = QStringLiteral("2\r\n0");
    at<Kind::Memo>(data, "RE_Data") = {QStringLiteral("a\rb")};
    at<Kind::Grid>(data, "Tab_S")[0][5] = QStringLiteral("glina\npiaszczysta");
    // A CR LF pair becomes a single blank, not two.
    EXPECT_EQ(linesFrom(data, "Edit_GrubPlaszcza", 1), QStringList{QStringLiteral("2 0")})
        << "CR LF is one break";
    EXPECT_EQ(linesFrom(data, "RE_Data", 2), (QStringList{QStringLiteral("1"), QStringLiteral("a b")}));
    // Each break is replaced, never split into a new line, so the count stays at 118 and every
    // later item keeps its place.
    EXPECT_EQ(project::projectLines(data).size(), 118) << "the file stays in step";
}

TEST(ProjectWriter, ObstaclesAsFourRealsEachDeletedOnesIncluded)
{
    ProjectData data = plainProject();
    // The plain project holds one zeroed obstacle; the count line is the highest index, 0, not the
    // number of obstacles.
    EXPECT_EQ(linesFrom(data, "Przeszkody", 5), QStringList{QStringLiteral("0")} + zeros(4));

    at<Kind::Obstacles>(data, "Przeszkody") = {design::Przeszkoda{}, {2.5, 120, 1, 0}, {3, 45.5, 0, 1}};
    const QStringList expected =
        QStringList{QStringLiteral("2")} + zeros(4) +
        QStringList{QStringLiteral(" 2.5000000000000000E+000"), QStringLiteral(" 1.2000000000000000E+002"),
                    QStringLiteral(" 1.0000000000000000E+000"), QStringLiteral(" 0.0000000000000000E+000"),
                    QStringLiteral(" 3.0000000000000000E+000"), QStringLiteral(" 4.5500000000000000E+001"),
                    QStringLiteral(" 0.0000000000000000E+000"), QStringLiteral(" 1.0000000000000000E+000")};
    // Three obstacles: highest index 2, then 3 × 4 reals, 13 lines in all; the first, a default
    // obstacle, writes four zeros.
    EXPECT_EQ(linesFrom(data, "Przeszkody", 13), expected);
}

TEST(ProjectWriter, GridRowCountIncludesTheTitleRow)
{
    ProjectData data = plainProject();
    EXPECT_EQ(linesFrom(data, "Tab_S", 2), (QStringList{QStringLiteral("2"), QStringLiteral("1")}));

    auto& points = at<Kind::Grid>(data, "Tab_S");
    points.resize(20);
    points[19][13] = QStringLiteral("512,3");
    const QStringList lines = project::projectLines(data);
    // Twenty points are written as 21 rows, the title row counted but not written.
    EXPECT_EQ(lines.at(firstLineOf(data, "Tab_S")), QStringLiteral("21"));
    // 20 points × 14 cells each = 280 lines after the count, and the grid is the file's last item.
    EXPECT_EQ(lines.size(), firstLineOf(data, "Tab_S") + 1 + 280);
    // Cell 13 of point 19 is the last cell of the last row, so it is the file's last line.
    EXPECT_EQ(lines.last(), QStringLiteral("512,3"));
}

TEST(ProjectParser, ReadsBackEveryValueItWrote)
{
    ProjectData data = plainProject();
    at<Kind::Memo>(data, "RE_Projekt") = {QString(), QStringLiteral("Zażółć gęślą jaźń"), QString()};
    at<Kind::Memo>(data, "RE_Data") = {};
    at<Kind::Checked>(data, "RB_ASTM") = false;
    at<Kind::Checked>(data, "RB_PRCI") = true;
    at<Kind::ItemIndex>(data, "CB_Pojazdy") = -1;
    at<Kind::Position>(data, "UD_Traj_KatWe") = -32768;
    at<Kind::Text>(data, "LE_Traj_L") = QStringLiteral("  ");
    at<Kind::Enabled>(data, "RB_Dlugotermin") = false;
    // 1.0 / 3 and 1e-300 check that the written reals keep enough digits to read back the very
    // same double.
    at<Kind::Obstacles>(data, "Przeszkody") = {{0.1, 1.0 / 3, 1, 0}, {1e-300, 123456.789, 0, 1}};
    at<Kind::Grid>(data, "Tab_S").resize(20);
    at<Kind::Grid>(data, "Tab_S")[7] = {QStringLiteral("8"), QStringLiteral("12.5"), QString()};
    EXPECT_EQ(parsed(project::projectFileBytes(data)), data);

    at<Kind::Obstacles>(data, "Przeszkody").clear();
    EXPECT_EQ(parsed(project::projectFileBytes(data)), data) << "an empty list writes the highest index -1";
}

TEST(ProjectParser, LineEndsOfAnyKindAndBlankLinesBeforeNumbers)
{
    ProjectData data = plainProject();
    // With an empty last cell the file would end in an empty line that exists only through its
    // end; a text there lets the rewritten endings below still leave a whole last line.
    at<Kind::Grid>(data, "Tab_S")[0][13] = QStringLiteral("812,4"); // an empty last line would need its end
    const QByteArray crlf = project::projectFileBytes(data);
    EXPECT_EQ(parsed(QByteArray(crlf).replace("\r\n", "\n")), data);
    // A lone CR ends a line as well as LF or CR LF.
    EXPECT_EQ(parsed(QByteArray(crlf).replace("\r\n", "\r")), data);
    EXPECT_EQ(parsed(crlf + "\r\n \r\n"), data) << "empty lines after the last item";

    // A number is the first run of characters above the blank, after blank
    // lines if need be; the rest of its line does not count.
    const qsizetype count = firstLineOf(data, "RE_Tytul");
    QStringList lines = project::projectLines(data);
    // The memo's count line becomes a number with blanks and a tab before it and words after it;
    // the two inserts put an empty line and then a tab-only line before it.
    lines[count] = QStringLiteral(" \t1 lines");
    lines.insert(count, QStringLiteral("\t"));
    lines.insert(count, QString());
    // Read back, the file still equals data, so the memo count is still 1 and no following item
    // shifts.
    EXPECT_EQ(parsed((lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8()), data);
}

TEST(ProjectParser, AFileCutInsideItsLastLineIsRefused)
{
    ProjectData data = plainProject();
    at<Kind::Grid>(data, "Tab_S")[0][13] = QStringLiteral("20,13");
    const QByteArray whole = project::projectFileBytes(data);
    ASSERT_TRUE(whole.endsWith("\r\n20,13\r\n"));
    // Dropping only the final LF leaves the CR, which still ends "20,13".
    EXPECT_EQ(parsed(whole.chopped(1)), data) << "cut after its CR the last line still has its end";
    // Cuts 2 to 6 leave part or all of "20,13" with no line end, 7 removes the whole last line,
    // and 8 also takes the LF before it, leaving that line ended by its CR alone.
    for (qsizetype cut = 2; cut <= 8; ++cut) {
        SCOPED_TRACE(cut);
        EXPECT_EQ(refusalOf(whole.chopped(cut)), Refusal::Damaged);
    }
}

// Whatever byte a file is cut at, it is refused and never raises: only the
// cut past the CR that ends its last line leaves it whole.
TEST(ProjectParser, AFileCutAtAnyByteIsRefused)
{
    ProjectData data = plainProject();
    at<Kind::Memo>(data, "RE_Tytul") = {QStringLiteral("Przewiert pod Wisłą"), QString()};
    at<Kind::Grid>(data, "Tab_S")[0][13] = QStringLiteral("20,13");
    const QByteArray whole = project::projectFileBytes(data);
    // Every prefix from 0 bytes up to the whole file less its final CR LF; the prefix without only
    // the LF is the accepted case above.
    for (qsizetype cut = 0; cut < whole.size() - 1; ++cut) {
        SCOPED_TRACE(cut);
        project::ParseResult result;
        ASSERT_NO_THROW(result = project::parseProjectFile(whole.first(cut)));
        // A prefix shorter than the header cannot match it; from the header's length on, the
        // header itself without its line end already counts as damaged, not as a wrong header.
        const Refusal expected = cut < project::kHeader.size() ? Refusal::WrongHeader : Refusal::Damaged;
        EXPECT_TRUE(result == project::ParseResult(expected));
    }
}

TEST(ProjectParser, OnlyTrueInCapitalsIsTrue)
{
    const ProjectData data = plainProject();
    const qsizetype line = firstLineOf(data, "RB_Dlugotermin");
    // Lower case, mixed case, a trailing blank, an empty line, 1 and FALSE: each reads as false
    // and none makes the file refused.
    for (const char* text : {"true", "True", "TRUE ", "", "1", "FALSE"}) {
        SCOPED_TRACE(text);
        ProjectData read = parsed(withLine(data, line, QString::fromLatin1(text)));
        EXPECT_FALSE(at<Kind::Enabled>(read, "RB_Dlugotermin"));
    }
}

TEST(ProjectParser, MemoCountZeroReadsNoLine)
{
    ProjectData data = plainProject();
    for (const char* memo : {"RE_Tytul", "RE_Data"})
        at<Kind::Memo>(data, memo) = {};
    const QStringList lines = project::projectLines(data);
    EXPECT_EQ(lines.at(1), QStringLiteral("0"));
    EXPECT_EQ(lines.at(2), QStringLiteral("1")) << "the next line is the next memo's count";
    EXPECT_EQ(parsed(project::projectFileBytes(data)), data);
}

TEST(ProjectParser, AnotherProgramOrVersionIsRefusedByItsFirstLine)
{
    const QByteArray good = project::projectFileBytes(plainProject());
    const QByteArray body = good.sliced(good.indexOf('\n') + 1);
    // A trailing blank, another capital, a UTF-8 byte-order mark, a leading blank, another version
    // and an empty first line: the header must match byte for byte.
    for (const QByteArray& header :
         {QByteArray("WIRTAN wersja 3.0 "), QByteArray("WIRTAN Wersja 3.0"),
          QByteArray("\xEF\xBB\xBFWIRTAN wersja 3.0"), QByteArray(" WIRTAN wersja 3.0"),
          QByteArray("WIRTAN wersja 2.0"), QByteArray()}) {
        SCOPED_TRACE(header.toStdString());
        EXPECT_EQ(refusalOf(header + "\r\n" + body), Refusal::WrongHeader);
    }
    EXPECT_EQ(refusalOf(QByteArray()), Refusal::WrongHeader) << "an empty file";
    // Bytes of another kind of file, with line-end bytes among them; its first line is not the
    // header.
    EXPECT_EQ(refusalOf(QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)), Refusal::WrongHeader);
}

TEST(ProjectParser, AFileThatEndsEarlyIsRefusedWhereverItEnds)
{
    const ProjectData data = plainProject();
    const QStringList lines = project::projectLines(data);
    // From the header alone up to every line but the last, each prefix ends in a full CR LF and is
    // still refused as too short.
    for (qsizetype kept = 1; kept < lines.size(); ++kept) {
        SCOPED_TRACE(kept);
        const QByteArray bytes =
            (lines.first(kept).join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8();
        EXPECT_EQ(refusalOf(bytes), Refusal::Damaged);
    }
}

TEST(ProjectParser, ADamagedItemIsRefused)
{
    const ProjectData data = plainProject();
    const struct {
        const char* item;
        qsizetype offset; // line within the item
        const char* text;
    } cases[] = {
        {"RE_Tytul", 0, "jeden"},   {"RE_Tytul", 0, "-1"},
        {"CB_Rodzaj", 0, "1,0"},    {"CB_Rodzaj", 0, "99999999999"},
        {"UD_Traj_Hwy", 0, "12.5"}, {"UD_Traj_Hwy", 0, ""},
        {"Przeszkody", 0, "-2"},    {"Przeszkody", 0, "3"},
        {"Przeszkody", 1, "0,0"},   {"Przeszkody", 1, "nan"},
        {"Przeszkody", 4, "1e400"}, {"Tab_S", 0, "1"},
        {"Tab_S", 0, "22"},         {"Tab_S", 0, "0"},
        {"Tab_S", 0, "3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.item) + " " + c.text);
        EXPECT_EQ(
            refusalOf(withLine(data, firstLineOf(data, c.item) + c.offset, QString::fromLatin1(c.text))),
            Refusal::Damaged);
    }
    EXPECT_EQ(refusalOf(project::projectFileBytes(data) + "nadmiar\r\n"), Refusal::Damaged)
        << "a line past the last item means the items were out of step";
    // Relies on that name appearing in the written text; the byte 0xB3 set after it is a
    // continuation byte with no lead byte, so the line is no valid UTF-8.
    EXPECT_EQ(refusalOf(project::projectFileBytes(data).replace("RE_Inwestycja", "RE_Inwestycja\xB3")),
              Refusal::Damaged)
        << "a text that is no UTF-8";
}

TEST(ProjectParser, EachRadioGroupNeedsACheckedButton)
{
    for (const char* unchecked : {"RB_ASTM", "RB_TerenPlaski"}) {
        SCOPED_TRACE(unchecked);
        ProjectData data = plainProject();
        // Clearing the checked button of a group leaves the group with none checked, so the file
        // is refused.
        at<Kind::Checked>(data, unchecked) = false;
        EXPECT_EQ(refusalOf(project::projectFileBytes(data)), Refusal::Damaged);
    }
    ProjectData both = plainProject();
    at<Kind::Checked>(both, "RB_PRCI") = true;
    at<Kind::Checked>(both, "RB_CiekWodny") = true;
    // With a second button checked, the file is still accepted and reads back with both states as
    // written.
    EXPECT_EQ(parsed(project::projectFileBytes(both)), both) << "the later button wins, as in the window";
}

} // namespace
