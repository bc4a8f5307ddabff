/*
 * Tests the loading of report templates. It checks that pages, bands, objects and their attributes
 * are read, and that lookups which find nothing return null or throw platform::Error with a Polish
 * message. It also checks how new objects are named, that reloading resets the report, and that
 * broken or missing files are refused and leave the report empty. The fixture tests use the
 * template that ReportTest has already loaded. The others write their own XML into a temporary
 * directory and load it into a fresh Report.
 */
#include "platform/errors.h"
#include "platform/report/report.h"

#include "reportfixture.h"
#include "support/qtprinters.h"

#include <gtest/gtest.h>

namespace {

using namespace platform::report;

class ReportTemplate : public ::testing::Test, public reporttest::ReportTest {};

TEST_F(ReportTemplate, PagesBandsAndObjectsAreRead)
{
    // The data page comes first, so the printable page Page1 is at index 1.
    ASSERT_EQ(report.pageCount(), 2);
    EXPECT_TRUE(report.page(0).isDataPage());
    const Page& page = report.page(1);
    EXPECT_EQ(page.name(), QStringLiteral("Page1"));
    EXPECT_FALSE(page.isDataPage());
    // Margins stay in millimetres as written, while bandWidth is in report units and equals the
    // bands' Width.
    EXPECT_DOUBLE_EQ(page.leftMargin, 21.2);
    EXPECT_DOUBLE_EQ(page.topMargin, 10);
    EXPECT_TRUE(page.mirrorMargins);
    EXPECT_NEAR(page.bandWidth(), 633.449228, 1e-6);

    ASSERT_NE(page.pageHeader(), nullptr);
    EXPECT_DOUBLE_EQ(page.pageHeader()->height, 35);
    EXPECT_DOUBLE_EQ(page.pageFooter()->height, 27);
    // The name is given in lower case, so master-data lookup ignores case; findObject below does
    // too.
    const Band& body = report.masterData(QStringLiteral("masterdata1"));
    EXPECT_EQ(body.kind(), BandKind::MasterData);
    EXPECT_DOUBLE_EQ(body.height, 394.17347);
    EXPECT_TRUE(body.startNewPage);

    auto* memo = dynamic_cast<MemoObject*>(report.findObject(QStringLiteral("memo2")));
    ASSERT_NE(memo, nullptr);
    EXPECT_EQ(memo->text, QStringLiteral("Obliczenia wykonano programem WIRTAN"));
    EXPECT_EQ(memo->align, BandAlign::Right);
    EXPECT_DOUBLE_EQ(memo->left, 398.449228);
    EXPECT_DOUBLE_EQ(memo->height, 16);
    EXPECT_TRUE(memo->autoWidth);
    EXPECT_FALSE(memo->allowExpressions);
    EXPECT_FALSE(memo->wordWrap);
    // Font.Height -12 is 12 pixels, which is 12 × 72 / 96 = 9 points.
    EXPECT_DOUBLE_EQ(memo->font.size, 9); // 12 pixels
    EXPECT_EQ(memo->font.charset, 238);
    EXPECT_EQ(memo->font.color, QColor(128, 128, 128));

    auto* line = dynamic_cast<LineObject*>(report.findObject(QStringLiteral("Line2")));
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->style, LineStyle::Double);
    // Line1 gives its colour as a number and Line2 as the name clGray, and both read as the same
    // grey.
    EXPECT_EQ(line->color, QColor(128, 128, 128));
    EXPECT_DOUBLE_EQ(line->width, 634);

    auto* counters = dynamic_cast<MemoObject*>(report.findObject(QStringLiteral("SysMemo1")));
    ASSERT_NE(counters, nullptr);
    // The system memo is read as a MemoObject, and its counters stay unexpanded in the text at
    // load time.
    EXPECT_EQ(counters->text, QStringLiteral("Strona [PAGE#] z [TOTALPAGES#]"));
}

TEST_F(ReportTemplate, LookupsThatFindNothingSaySo)
{
    EXPECT_THROW(report.page(2), platform::Error);
    EXPECT_THROW(report.page(-1), platform::Error);
    // findBand and findObject return null for a missing name, while masterData throws and tells a
    // wrong kind of object apart from an absent one.
    EXPECT_EQ(report.findBand(QStringLiteral("MasterData2")), nullptr);
    EXPECT_EQ(report.findObject(QStringLiteral("Memo9")), nullptr);
    try {
        report.masterData(QStringLiteral("PageHeader1"));
        FAIL() << "a page header is no master-data band";
    } catch (const platform::Error& error) {
        EXPECT_EQ(error.message(),
                  QStringLiteral("Obiekt „PageHeader1” szablonu raportu nie jest pasmem danych"));
    }
    EXPECT_THROW(report.masterData(QStringLiteral("Memo2")), platform::Error);
    try {
        report.masterData(QStringLiteral("MasterData2"));
        FAIL() << "no such band";
    } catch (const platform::Error& error) {
        EXPECT_EQ(error.message(), QStringLiteral("W szablonie raportu brak pasma danych „MasterData2”"));
    }
}

TEST_F(ReportTemplate, NewObjectsGetNamesUniqueInTheReport)
{
    // Numbers are counted per type over the whole report, and each new object takes the lowest
    // free one. Memo2 exists, so the second memo is Memo3, and Line1 and Line2 exist, so the new
    // line is Line3.
    EXPECT_EQ(body().addMemo().name, QStringLiteral("Memo1"));
    EXPECT_EQ(body().addMemo().name, QStringLiteral("Memo3")); // Memo2 stands in the header
    EXPECT_EQ(body().addPicture().name, QStringLiteral("Picture1"));
    EXPECT_EQ(body().addLine().name, QStringLiteral("Line3"));
    EXPECT_EQ(body().addTable().name, QStringLiteral("Table1"));
    EXPECT_EQ(body().objects().size(), 5u);
    EXPECT_NE(report.findObject(QStringLiteral("table1")), nullptr);
}

TEST_F(ReportTemplate, LoadingAgainDiscardsObjectsAndVariables)
{
    body().addMemo().text = QStringLiteral("stary");
    report.variables().set(QStringLiteral("peco"), QStringLiteral("'PE100'"));
    // Reloads the fixture's own file. Added objects and variables go, and naming starts again at
    // Memo1.
    report.loadTemplate(dir.filePath(QStringLiteral("Raport.fr3")));
    EXPECT_TRUE(body().objects().empty());
    EXPECT_TRUE(report.variables().entries().empty());
    EXPECT_EQ(report.pageCount(), 2);
    EXPECT_EQ(body().addMemo().name, QStringLiteral("Memo1"));
}

TEST_F(ReportTemplate, TablesAndPicturesAreRead)
{
    // The picture file is placed beside the template and named by its bare file name in FileLink.
    // The test expects it loaded at its real size of 40 by 20.
    reporttest::solidImage(40, 20).save(dir.filePath(QStringLiteral("logo.png")));
    const QString xml = QStringLiteral(R"(<TfrxReport><TfrxReportPage Name="Page1">
      <TfrxMasterData Name="MasterData1" Height="100">
        <TfrxPictureView Name="Logo" Left="5" Top="6" Width="80" Height="40" Center="True" Stretched="False"
            HightQuality="True" FileLink="logo.png"/>
        <TfrxTableObject Name="T" Align="baCenter" Top="50">
          <TfrxTableColumn Width="36"/><TfrxTableColumn Width="42"/>
          <TfrxTableRow Height="70">
            <TfrxTableCell Text="Punkt obl." Font.Name="Arial Narrow" HAlign="haCenter" VAlign="vaCenter"
                AllowExpressions="False"/>
            <TfrxTableCell Text="Do [mm]" Frame.Typ="ftLeft,ftBottom"/>
          </TfrxTableRow>
          <TfrxTableRow Height="23"><TfrxTableCell Text="1"/></TfrxTableRow>
        </TfrxTableObject>
      </TfrxMasterData></TfrxReportPage></TfrxReport>)");
    report.loadTemplate(reporttest::writeFile(dir, QStringLiteral("tabela.fr3"), xml.toUtf8()));

    auto* picture = dynamic_cast<PictureObject*>(report.findObject(QStringLiteral("Logo")));
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->image.size(), QSize(40, 20));
    EXPECT_TRUE(picture->center);
    EXPECT_FALSE(picture->stretched);
    EXPECT_TRUE(picture->highQuality);

    auto* table = dynamic_cast<TableObject*>(report.findObject(QStringLiteral("T")));
    ASSERT_NE(table, nullptr);
    // Widths add up to 36 + 42 = 78 and heights to 70 + 23 = 93.
    EXPECT_EQ(table->columnCount(), 2);
    EXPECT_EQ(table->rowCount(), 2);
    EXPECT_DOUBLE_EQ(table->tableWidth(), 78);
    EXPECT_DOUBLE_EQ(table->tableHeight(), 93);
    EXPECT_EQ(table->align, BandAlign::Center);
    // cell takes the column first and then the row, so cell(0, 1) is the second row's only cell.
    const TableCell& title = table->cell(0, 0);
    EXPECT_EQ(title.text, QStringLiteral("Punkt obl."));
    EXPECT_EQ(title.font.name, QStringLiteral("Arial Narrow"));
    EXPECT_EQ(title.hAlign, HAlign::Center);
    EXPECT_EQ(title.vAlign, VAlign::Center);
    EXPECT_FALSE(title.allowExpressions);
    // A cell without Frame.Typ gets all four sides, and ftLeft,ftBottom gives exactly those two.
    EXPECT_TRUE(title.frame.left && title.frame.top && title.frame.right && title.frame.bottom);
    const TableCell& partly = table->cell(1, 0);
    EXPECT_TRUE(partly.frame.left && partly.frame.bottom);
    EXPECT_FALSE(partly.frame.top || partly.frame.right);
    EXPECT_EQ(table->cell(0, 1).text, QStringLiteral("1"));
    // The second row lists one cell, yet its second column still exists with empty text; only
    // column 2 throws.
    EXPECT_EQ(table->cell(1, 1).text, QString());
    EXPECT_THROW(table->cell(2, 0), platform::Error);
}

TEST(ReportTemplateErrors, BrokenTemplatesAreRefusedWithAPolishMessage)
{
    struct Case {
        const char* name;
        QByteArray content;
        QString message;
    };
    const Case cases[] = {
        {"obcy.fr3", "<html><body/></html>", QStringLiteral("(wiersz 1): to nie jest szablon raportu")},
        {"pusty.fr3", "", QStringLiteral("to nie jest szablon raportu")},
        {"urwany.fr3", "<TfrxReport>\n<TfrxReportPage Name=\"Page1\">\n<TfrxMasterData Name=\"M\"",
         QStringLiteral("jest uszkodzony (wiersz 3)")},
        {"liczba.fr3",
         "<TfrxReport><TfrxReportPage Name=\"P\"><TfrxMasterData Name=\"M\">"
         "<TfrxMemoView Name=\"A\" Top=\"1,5\"/></TfrxMasterData></TfrxReportPage></TfrxReport>",
         QStringLiteral("nieprawidłowa wartość „1,5” atrybutu Top")},
        {"kolor.fr3",
         "<TfrxReport><TfrxReportPage Name=\"P\"><TfrxPageHeader Name=\"H\">"
         "<TfrxLineView Name=\"A\" Color=\"szary\"/></TfrxPageHeader></TfrxReportPage></TfrxReport>",
         QStringLiteral("nieprawidłowa wartość „szary” atrybutu Color")},
        {"obraz.fr3",
         "<TfrxReport><TfrxReportPage Name=\"P\"><TfrxMasterData Name=\"M\">"
         "<TfrxPictureView Name=\"A\" FileLink=\"brak.jpg\"/></TfrxMasterData></TfrxReportPage></TfrxReport>",
         QStringLiteral("brak.jpg”: nie ma takiego pliku")},
    };
    QTemporaryDir dir;
    for (const Case& c : cases) {
        Report report;
        // The variable set before loading lets the test check that a failed load also clears
        // variables.
        report.variables().set(QStringLiteral("stara"), QStringLiteral("'x'"));
        const QString path = reporttest::writeFile(dir, QString::fromLatin1(c.name), c.content);
        try {
            report.loadTemplate(path);
            ADD_FAILURE() << c.name << " was accepted";
        } catch (const platform::Error& error) {
            EXPECT_TRUE(error.message().contains(c.message)) << error.message().toStdString();
        }
        // After any refused template the report has no pages left.
        EXPECT_EQ(report.pageCount(), 0) << c.name;
        EXPECT_TRUE(report.variables().entries().empty()) << c.name;
    }
}

TEST(ReportTemplateErrors, AMissingTemplateIsNamed)
{
    Report report;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Raport.fr3"));
    try {
        report.loadTemplate(path);
        FAIL() << "a missing template was accepted";
    } catch (const platform::Error& error) {
        // The missing path is named with native separators.
        EXPECT_EQ(error.message(),
                  QStringLiteral("Nie znaleziono szablonu raportu „%1”").arg(QDir::toNativeSeparators(path)));
    }
}

TEST(ReportTemplateValues, ColoursAreThePacksNumbersOrNames)
{
    const QString xml = QStringLiteral(R"(<TfrxReport><TfrxReportPage Name="P"><TfrxPageHeader Name="H">
        <TfrxMemoView Name="A" Font.Color="255" Color="clNone"/>
        <TfrxMemoView Name="B" Font.Color="-2147483640" Color="16711680"/>
        <TfrxMemoView Name="C" Font.Color="clWindowText" Color="clSilver" Font.Style="3"/>
      </TfrxPageHeader></TfrxReportPage></TfrxReport>)");
    QTemporaryDir dir;
    Report report;
    report.loadTemplate(reporttest::writeFile(dir, QStringLiteral("k.fr3"), xml.toUtf8()));
    const auto memo = [&](const char* name) {
        return dynamic_cast<MemoObject*>(report.findObject(QString::fromLatin1(name)));
    };
    // As expected here, 255 reads as red and 16711680 as blue, so the number's lowest byte is red.
    // clNone leaves the fill invalid, meaning no fill.
    EXPECT_EQ(memo("A")->font.color, QColor(Qt::red));
    EXPECT_FALSE(memo("A")->fill.isValid());
    EXPECT_EQ(memo("B")->font.color, QColor(Qt::black));
    EXPECT_EQ(memo("B")->fill, QColor(Qt::blue));
    EXPECT_EQ(memo("C")->fill, QColor(192, 192, 192));
    // Font.Style 3 sets both bold and italic.
    EXPECT_TRUE(memo("C")->font.bold);
    EXPECT_TRUE(memo("C")->font.italic);
}

} // namespace
