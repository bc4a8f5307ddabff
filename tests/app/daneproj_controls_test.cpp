// The tab "Dane projektu" as the window opens: the six title-block memos with
// their headings, fonts and tab order, and the six hidden report templates,
// whose lines the report prints exactly, placeholders and blanks included.

#include "formlayout.h"
#include "mainwindow_fixture.h"

#include "platform/widgets/colors.h"
#include "platform/widgets/groupbox.h"
#include "platform/widgets/memo.h"

#include <QTextDocument>

#include <span>
#include <vector>

namespace {

// Index of the "Dane projektu" page. Tests switch to it before checking focus or layout.
constexpr int kTabIndex = 0;

// The expected state of one title-block memo: its initial text, height, font pixel size and
// alignment.
struct MemoCase {
    const char* name;
    const char* text;
    int height;
    int pixelSize;
    Qt::Alignment alignment;
};

// Top to bottom, which is also the tab order.
const MemoCase kMemos[] = {
    {"RE_Tytul", "Horyzontalny przewiert sterowany rurą PE", 65, 19, Qt::AlignHCenter},
    {"RE_Inwestycja", "INWESTYCJA:", 73, 13, Qt::AlignLeft},
    {"RE_Inwestor", "INWESTOR:", 73, 13, Qt::AlignLeft},
    {"RE_Projekt", "PROJEKT:", 73, 13, Qt::AlignLeft},
    {"RE_Projektant", "PROJEKTANT:", 73, 13, Qt::AlignLeft},
    {"RE_Data", "DATA:", 41, 13, Qt::AlignLeft},
};

// One expected template line, compared exactly, including any leading or trailing blanks.
struct Line {
    int number; // counted from 1, as the report's section text shows them
    const char* text;
};

// lineCount is the number of pieces after splitting on '\n'. A template that ends with a line
// break would therefore count an extra empty line.
struct TemplateCase {
    const char* name;
    int lineCount;
    std::vector<Line> lines;
};

// A sample of every template: its first and last lines, the empty lines, and
// the lines whose double blanks, trailing blanks or placeholders are easy to lose.
const TemplateCase kTemplates[] = {
    {"M_silainstPRCI",
     40,
     {{1, "DANE WYJŚCIOWE"},
      {2, "Metoda obliczeniowa siły instalacyjnej: PRCI"},
      {14, "Kąt wejścia rury [°] Alfa = <alfa>    Kąt wyjścia rury [°] Beta = <beta>"},
      {21, "Ciężar objętościowy wody [kN/m3]: 9,81"},
      {23, "Balastowanie: <bal>    Ciecz balastująca: <cbal>"},
      {26, ""},
      {36, "Maksymalna siła instalacyjna [kN]: <msi>"},
      {37, ""},
      {40, "Spełniono kryterium siły instalacyjnej: <msiw2>"}}},
    {"M_silainstASTM",
     44,
     {{2, "Metoda obliczeniowa siły instalacyjnej: ASTM F1962"},
      {16, "Długość dodatkowa rury [m] L1 = <L1>"},
      {26, ""},
      {34, "Siła instalacyjna w punkcie C [kN]: <siB>"},
      {41, ""},
      {44, "Spełniono kryterium siły instalacyjnej: <msiw2>"}}},
    {"M_inst",
     28,
     {{1, "DANE WYJŚCIOWE"},
      {9, "Wysokość słupa płuczki [m] Hsp = <hsp>"},
      {13, "Minimalny współczynnik bezpieczeństwa wyboczenia rury [-]: <mwbi>"},
      {14, ""},
      {25, ""},
      {28, "Spełniono kryterium wyboczenia instalacyjnego: <wikkk>"}}},
    {"M_eksplbcisn",
     50,
     {{5, "Sztywność obwodowa krótkoterminowa rury [kPa]: <Snk>"},
      {13, "warstwa 1      wysokość [m] Hg1    = <Hg1>   rodzaj gruntu: <rg1>"},
      {14, "warstwa 2.1   wysokość [m] Hg2.1 = <Hg2.1>   rodzaj gruntu: <rg2.1>"},
      {31, ""},
      {32, ""},
      {33, "WYNIKI PARAMETRY DŁUGOTERMINOWE"},
      {49, "Spełniono kryterium wyboczenia eksploatacyjnego: <wekdk>"},
      {50, " "}}},
    {"M_eksplcisn",
     35,
     {{17, "Redukcja obciążenia gruntem: <rogr>"},
      {20, "Podciśnienie eksploatacyjne [bar]: <peksp>"},
      {22, ""},
      {33, "WNIOSKI"},
      {35, "Spełniono kryterium wyboczenia eksploatacyjnego: <wekkk>"}}},
    {"M_szczel",
     14,
     {{1, "W poniższej tabeli, dla poszczególnych punktów przewiertu,obliczono maksymalne (krytyczne) "
          "ciśnienie płuczki, powyżej którego może wystąpić zjawisko szczelinowania gruntu i utraty "
          "cyrkulacji w otworze wiertniczym."},
      {5, "Hw - zagłębienie poziomu wody gruntowej mierzone od powierzchni gruntu "},
      {8, "φ - kąt tarcia wewnętrznego gruntu"},
      {14, "PZ - półzwarty, P - plastyczny, TP - twardoplastyczny, MP - miękkoplastyczny"}}},
};

using DaneProjControlsTest = MainWindowTest;

TEST_F(DaneProjControlsTest, TitleBlockMemosStartWithTheirHeadingsAndFonts)
{
    // Every memo is expected to sit directly inside this group box.
    auto* group = control<platform::GroupBox>("GB_DaneOpracowania");
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->size(), QSize(673, 529));
    for (const MemoCase& c : kMemos) {
        SCOPED_TRACE(c.name);
        auto* memo = control<platform::Memo>(c.name);
        ASSERT_NE(memo, nullptr);
        // The widget is polished first, so any style applied to it is in effect before its font is
        // read.
        memo->ensurePolished();
        EXPECT_EQ(memo->parentWidget(), group);
        EXPECT_EQ(memo->text(), QString::fromUtf8(c.text));
        EXPECT_EQ(memo->height(), c.height);
        EXPECT_EQ(memo->font().family(), QStringLiteral("Arial"));
        EXPECT_EQ(memo->font().pixelSize(), c.pixelSize);
        EXPECT_EQ(memo->alignment(), c.alignment);
        // Alignment is checked both on the widget and on its document's default option, since the
        // two are separate settings.
        EXPECT_EQ(memo->document()->defaultTextOption().alignment(), c.alignment);
        EXPECT_TRUE(memo->isEnabled());
        EXPECT_FALSE(memo->isReadOnly());
        // The memos are editable and use the window colour.
        EXPECT_EQ(memo->color(), platform::colors::window);
    }
}

TEST_F(DaneProjControlsTest, TabWalksTheMemosTopToBottom)
{
    // The page is made current before focusing, so the memos are visible and can take focus.
    window->pageControl()->setCurrentIndex(kTabIndex);
    QWidget* current = control<QWidget>(kMemos[0].name);
    current->setFocus();
    // The first memo receives focus directly. Each Tab press must then move focus to the next memo
    // in kMemos order.
    for (const MemoCase& next : std::span(kMemos).subspan(1)) {
        QTest::keyClick(current, Qt::Key_Tab);
        // Focus is read back from the application after each key press.
        current = QApplication::focusWidget();
        ASSERT_NE(current, nullptr);
        EXPECT_EQ(current->objectName(), QString::fromUtf8(next.name));
    }
    EXPECT_EQ(control<platform::Memo>("RE_Data")->text(), QStringLiteral("DATA:")) << "Tab typed nothing";
}

TEST_F(DaneProjControlsTest, ReportTemplatesAreHiddenUnfocusableAndExact)
{
    for (const TemplateCase& c : kTemplates) {
        SCOPED_TRACE(c.name);
        auto* memo = control<platform::Memo>(c.name);
        ASSERT_NE(memo, nullptr);
        // Templates stay hidden and out of the tab chain. With no wrapping, each split piece is
        // one of the memo's own lines.
        EXPECT_TRUE(memo->isHidden());
        EXPECT_EQ(memo->focusPolicy(), Qt::NoFocus);
        EXPECT_EQ(memo->lineWrapMode(), QPlainTextEdit::NoWrap);
        const QStringList lines = memo->text().split(QLatin1Char('\n'));
        // Stops here if the count differs, so the indexed checks below never read past the end of
        // the list.
        ASSERT_EQ(lines.size(), c.lineCount);
        for (const Line& line : c.lines)
            EXPECT_EQ(lines[line.number - 1], QString::fromUtf8(line.text)) << "line " << line.number;
    }
}

TEST_F(DaneProjControlsTest, LayoutIsTidy)
{
    window->pageControl()->setCurrentIndex(kTabIndex);
    // Runs the shared layout check over the whole tab page.
    formlayout::expectTidy(*control<QWidget>("TabDaneProj"));
}

} // namespace
