// Typing into number fields: the key filter, the Enter chains and the exit
// formatters, under a comma and a point locale.

#include "mainwindow_fixture.h"

#include "platform/numbers.h"
#include "platform/widgets/edit.h"
#include "support/testnames.h"

#include <QClipboard>

namespace {

// The two locales differ in their decimal separator: a comma for Polish, a point for US English.
const QLocale kComma(QLocale::Polish, QLocale::Poland);
const QLocale kPoint(QLocale::English, QLocale::UnitedStates);

class NumberFieldsTest : public MainWindowTest {
protected:
    // Brings the field's page to the front and gives the field focus, so later key clicks reach
    // it; it returns null when control() found nothing.
    platform::Edit* field(const char* name)
    {
        auto* edit = control<platform::Edit>(name);
        if (edit) {
            window->pageControl()->setCurrentWidget(tabOf(edit));
            edit->setFocus(Qt::OtherFocusReason);
        }
        return edit;
    }

    // Walks up the parents to the direct child of the QStackedWidget, which is the page that holds
    // the widget.
    static QWidget* tabOf(QWidget* w)
    {
        while (w->parentWidget() && !w->parentWidget()->inherits("QStackedWidget"))
            w = w->parentWidget();
        return w;
    }

    // Leaves the focused field the way the Tab key would.
    void leave() { control<QWidget>("Edit_WytrzNaRozc")->setFocus(Qt::TabFocusReason); }

    QWidget* focused() const { return QApplication::focusWidget(); }
};

TEST_F(NumberFieldsTest, SeparatorBecomesTheLocalesAndOnlyOneIsTaken)
{
    // Under either locale, typing "1.5," turns the point into the locale's separator and refuses
    // the second separator, which leaves 1,5 or 1.5.
    for (const auto& [locale, expected] : {std::pair{kComma, "1,5"}, std::pair{kPoint, "1.5"}}) {
        platform::LocaleOverride scope(locale);
        auto* edit = field("LE_WspTarcia");
        ASSERT_NE(edit, nullptr);
        edit->clear();
        QTest::keyClicks(edit, "1.5,");
        EXPECT_EQ(edit->text(), QString::fromUtf8(expected));
        // With the whole text selected, a typed key would replace it; the filter still counts the
        // selected separator and refuses the comma.
        edit->selectAll();
        QTest::keyClicks(edit, ",");
        EXPECT_EQ(edit->text(), QString::fromUtf8(expected)) << "a selected separator still counts";
    }
}

TEST_F(NumberFieldsTest, EverythingButDigitsSeparatorAndBackspaceIsDropped)
{
    platform::LocaleOverride scope(kComma);
    auto* edit = field("LE_ModulE12h");
    ASSERT_NE(edit, nullptr);
    edit->setText(QStringLiteral("12"));
    edit->end(false);
    QTest::keyClicks(edit, "-+ aZ");
    EXPECT_EQ(edit->text(), QStringLiteral("12"));
    QTest::keyClick(edit, Qt::Key_Backspace);
    EXPECT_EQ(edit->text(), QStringLiteral("1"));

    // Ctrl+V with 999 on the clipboard, then select all and Ctrl+X, then Ctrl+Z, all leave "1", so
    // paste, cut and undo are all filtered out.
    QApplication::clipboard()->setText(QStringLiteral("999"));
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_X, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(edit->text(), QStringLiteral("1"));
}

TEST_F(NumberFieldsTest, PointLocaleLooksOnlyForThePoint)
{
    platform::LocaleOverride scope(kPoint);
    auto* edit = field("LE_WodaGruntInstalacja");
    ASSERT_NE(edit, nullptr);
    // The comma in "0,00" is no separator under the point locale, so typing a comma adds a point
    // and gives "0,00.", which cannot be read.
    edit->setText(QStringLiteral("0,00"));
    edit->end(false);
    QTest::keyClicks(edit, ",");
    EXPECT_EQ(edit->text(), QStringLiteral("0,00."));
    leave();
    EXPECT_EQ(edit->text(), QStringLiteral("0,00.")) << "the typed text stays";
    // Leaving the field shows exactly one message and keeps the typed text, and the window stays
    // open.
    ASSERT_EQ(dialogs.messages().size(), 1) << "the conversion error is shown once";
    EXPECT_TRUE(window->isVisible());
}

// A field, the text set before leaving it, and the text expected after leaving under the comma and
// the point locale.
struct FormatCase {
    const char* name;
    const char* typed;
    const char* comma;
    const char* point;
};

class ExitFormatterTest : public NumberFieldsTest, public ::testing::WithParamInterface<FormatCase> {};

TEST_P(ExitFormatterTest, LeavingRewritesInThePattern)
{
    const FormatCase& c = GetParam();
    for (const auto& [locale, expected] : {std::pair{kComma, c.comma}, std::pair{kPoint, c.point}}) {
        platform::LocaleOverride scope(locale);
        auto* edit = field(c.name);
        ASSERT_NE(edit, nullptr);
        // The text is set directly rather than typed, so "12.25" with a point reaches the field
        // even under the comma locale.
        edit->setText(QString::fromUtf8(c.typed));
        leave();
        EXPECT_EQ(edit->text(), QString::fromUtf8(expected)) << c.name << " '" << c.typed << "'";
    }
    // Checked after both locale passes, so not one case may show a message.
    EXPECT_TRUE(dialogs.messages().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Fields, ExitFormatterTest,
    ::testing::Values(FormatCase{"LE_WspTarcia", "", "0,300", "0.300"}, // the default, not the start text
                      FormatCase{"LE_ModulE12h", "433,6", "434", "434"},
                      FormatCase{"LE_WodaGruntInstalacja", "", "0,00", "0.00"},
                      FormatCase{"LE_DodatkowaDlug", "12.25", "12,3", "12.3"},
                      FormatCase{"LE_MinWspBezpWybEkspl", "", "2,00", "2.00"},
                      FormatCase{"LE_ZaglPrzesz", "7", "7,0", "7.0"}),
    [](const ::testing::TestParamInfo<FormatCase>& info) {
        return testnames::joined({QString::fromUtf8(info.param.name), QString::fromUtf8(info.param.typed)});
    });

TEST_F(NumberFieldsTest, ABlankIsNoNumberAndStays)
{
    platform::LocaleOverride scope(kComma);
    auto* edit = field("Edit_WspBezpRozc");
    ASSERT_NE(edit, nullptr);
    // A single blank is not treated like an emptied field, which would take its default: it stays,
    // and one message shows.
    edit->setText(QStringLiteral(" "));
    control<QWidget>("LE_WspTarcia")->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(edit->text(), QStringLiteral(" "));
    EXPECT_EQ(dialogs.messages().size(), 1);
}

// The 5-segment parameter cycle, with the drag enabled and ground friction off.
TEST_F(NumberFieldsTest, EnterWalksTheFiveSegmentCycle)
{
    // Which fields are enabled decides the chain: disabled fields are skipped, so these three
    // calls fix the ten-step path below.
    control<QWidget>("LE_OporPluczki")->setEnabled(true);
    control<QWidget>("LE_WspTarciaTerenu")->setEnabled(false);
    control<QWidget>("LE_DodatkowaDlug")->setEnabled(false);
    const char* cycle[] = {"Edit_WytrzNaRozc",       "LE_ModulE12h",       "LE_GestoscPE100",
                           "LE_Ciezar_ObjPluczki",   "LE_SredOtworuWiert", "LE_CisnHydroKinet",
                           "LE_WodaGruntInstalacja", "Edit_WspBezpRozc",   "LE_WspTarcia",
                           "LE_OporPluczki",         "Edit_WytrzNaRozc"};
    ASSERT_NE(field(cycle[0]), nullptr);
    // Each Return must move the focus to the next name, and the last name is the first again, so
    // the chain wraps round.
    for (size_t i = 1; i < std::size(cycle); ++i) {
        QTest::keyClick(focused(), Qt::Key_Return);
        ASSERT_EQ(focused()->objectName(), QString::fromUtf8(cycle[i])) << "after " << cycle[i - 1];
    }
}

TEST_F(NumberFieldsTest, EnterChoosesTheFirstEnabledTarget)
{
    auto* prostyL5 = control<QWidget>("LE_prostyL5");
    ASSERT_NE(prostyL5, nullptr);
    // Return on LE_Traj_L goes to LE_prostyL5 while it is enabled, and otherwise on to
    // LE_Traj_MinR.
    for (const auto& [enabled, expected] :
         {std::pair{true, "LE_prostyL5"}, std::pair{false, "LE_Traj_MinR"}}) {
        prostyL5->setEnabled(enabled);
        QTest::keyClick(field("LE_Traj_L"), Qt::Key_Return);
        EXPECT_EQ(focused()->objectName(), QString::fromUtf8(expected));
    }
}

TEST_F(NumberFieldsTest, EnterEnablesTheNextCoverLayer)
{
    auto* next = control<QWidget>("LE_Hg2_1");
    ASSERT_NE(next, nullptr);
    next->setEnabled(false);
    // Return on the layer 1 field both enables the disabled layer 2.1 field and moves the focus
    // into it.
    QTest::keyClick(field("LE_Hg1"), Qt::Key_Return);
    EXPECT_TRUE(next->isEnabled());
    EXPECT_EQ(focused(), next);
}

TEST_F(NumberFieldsTest, EnterWithoutActionStaysAndInsertsNothing)
{
    auto* edit = field("LE_Hwarstwy");
    ASSERT_NE(edit, nullptr);
    edit->setText(QStringLiteral("2"));
    // LE_Hwarstwy has no Enter target: the focus stays and no character is added to "2".
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(focused(), edit);
    EXPECT_EQ(edit->text(), QStringLiteral("2"));
}

TEST_F(NumberFieldsTest, SoilNameTakesAnyTextAndEnterLeadsToItsUnitWeight)
{
    auto* edit = field("LE_NazwaG_W3");
    ASSERT_NE(edit, nullptr);
    // The soil name field is made enabled and writable first; it has no number filter, so letters,
    // a comma, digits and a hyphen all stay.
    edit->setEnabled(true);
    edit->setReadOnly(false);
    edit->clear();
    QTest::keyClicks(edit, "glina 2,5-a");
    EXPECT_EQ(edit->text(), QStringLiteral("glina 2,5-a"));
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(focused()->objectName(), QStringLiteral("LE_CiezObj_W3"));
}

} // namespace
