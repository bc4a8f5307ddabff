// "Generuj raport" while the user is still in the field just typed into: the
// report first finishes that edit as leaving the field would, so it prints the
// value with what its exit derives from it; a value the exit refuses stops the
// report, and the user sees what was kept.

#include "reportwindow_fixture.h"

#include "platform/report/preview.h"

#include <QAction>
#include <QPushButton>
#include <QTabBar>
#include <QTimer>

#include <ostream>
#include <tuple>
#include <vector>

namespace {

using Texts = std::vector<std::pair<const char*, const char*>>; // written with a comma

// One edit of a field, left unfinished, and what the report and the window
// show once the report has run.
struct Typing {
    const char* name;
    int tab;
    const char* field;
    const char* typed;
    bool operationalComputedFirst; // "OBLICZ" of the operational tab before the edit
    Texts variables;
    Texts window;
};

void PrintTo(const Typing& typing, std::ostream* out)
{
    *out << typing.name;
}

const Typing kTypings[] = {
    {"BoreholeDiameter",
     1,
     "LE_SredOtworuWiert",
     "400",
     false,
     {{"sow", "400"}, {"stch", "3,86"}, {"msi", "26,08"}},
     {{"TarcieodCH", "3,86"}, {"LE_SilaCiagn", "26,08"}}},
    {"HydrokineticPressure",
     1,
     "LE_CisnHydroKinet",
     "100",
     false,
     {{"chk", "100,0"}, {"stch", "2,76"}, {"msi", "24,98"}},
     {{"TarcieodCH", "2,76"}, {"LE_SilaCiagn", "24,98"}}},
    {"CoverLayer1",
     3,
     "LE_Hg1",
     "3",
     true,
     {{"Hg1", "3,00"},
      {"Hg2.1", "3,93"},
      {"rg2.1", "żwiry i pospółki średniozagęszczone"},
      {"cgrtk", "82,24"},
      {"soobk", "141,08"},
      {"wbkt", "13,27"}},
     {{"LE_Hg1", "3,00"},
      {"LE_Hg2_1", "3,93"},
      {"LE_CiezarGruntu", "82,24"},
      {"LE_SumaObc", "141,08"},
      {"LE_WspBezpEkspl", "13,27"}}},
    {"PipeDepth",
     3,
     "LE_HwybEkspl",
     "6",
     true,
     {{"Hr", "6,00"}, {"Hg1", "5,93"}},
     {{"LE_HwybEkspl", "6,00"}, {"LE_Hg1", "5,93"}}},
};

// How the user asks for the report.
enum class Route { Menu, PanelButton };

const QLocale kLocales[] = {QLocale(QLocale::Polish, QLocale::Poland),
                            QLocale(QLocale::English, QLocale::UnitedStates)};

class EditInProgress : public ReportWindowTest {
protected:
    void clickTab(int index) const
    {
        QTabBar* tabs = window->pageControl()->tabBar();
        QTest::mouseClick(tabs, Qt::LeftButton, Qt::NoModifier, tabs->tabRect(index).center());
    }

    // Clicks into the field, deletes its text and types another; the focus
    // stays in the field.
    void typeOver(int tab, const char* field, const QString& typed) const
    {
        clickTab(tab);
        QTest::mouseClick(control<QWidget>(field), Qt::LeftButton);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
        QTest::keyClicks(QApplication::focusWidget(), typed);
        ASSERT_EQ(QApplication::focusWidget(), control<QWidget>(field));
    }

    // Asks for the report; a preview that opens is closed at once. True when
    // it opened.
    bool generate(Route route)
    {
        previewShown = false;
        QTimer::singleShot(0, window.get(), [this] {
            if (auto* preview =
                    qobject_cast<platform::report::PreviewDialog*>(QApplication::activeModalWidget())) {
                previewShown = true;
                preview->reject();
            }
        });
        if (route == Route::Menu) {
            control<QAction>("R_GenerujRaport")->trigger();
        } else {
            control<QAction>("R_SkladRap")->trigger();
            QTest::mouseClick(control<QPushButton>("B_GenerRaport"), Qt::LeftButton);
        }
        QApplication::processEvents();
        return previewShown;
    }

    QString variable(const char* name) const
    {
        return report().variables().evaluate(QString::fromUtf8(name)).value_or(QStringLiteral("?"));
    }

    bool previewShown = false;
};

using Case = std::tuple<Typing, Route, QLocale>;

class ReportAfterTyping : public EditInProgress, public ::testing::WithParamInterface<Case> {};

TEST_P(ReportAfterTyping, PrintsWhatLeavingTheFieldMakesOfIt)
{
    const auto& [typing, route, locale] = GetParam();
    const platform::LocaleOverride scope(locale);
    if (typing.operationalComputedFirst) {
        clickTab(3);
        QTest::mouseClick(control<QPushButton>("But_OblWybEkspl"), Qt::LeftButton);
    }
    onlySections({"CB_DaneOprac", "CB_SilaInst", "CB_WybInst"});
    tick("CB_WybEkspl", typing.operationalComputedFirst);
    typeOver(typing.tab, typing.field, QString::fromUtf8(typing.typed));

    ASSERT_TRUE(generate(route)) << dialogs.messages().join(u'|').toStdString();
    EXPECT_TRUE(dialogs.messages().isEmpty()) << dialogs.messages().join(u'|').toStdString();
    for (const auto& [name, expected] : typing.variables)
        EXPECT_EQ(variable(name), local(expected)) << name;
    for (const auto& [name, expected] : typing.window)
        EXPECT_EQ(text(name), local(expected)) << name;
}

std::string caseName(const ::testing::TestParamInfo<Case>& info)
{
    const bool menu = std::get<1>(info.param) == Route::Menu;
    const bool comma = std::get<2>(info.param).decimalPoint() == QStringLiteral(",");
    return std::string(std::get<0>(info.param).name) + (menu ? "_Menu" : "_PanelButton") +
           (comma ? "_comma" : "_point");
}

INSTANTIATE_TEST_SUITE_P(Fields, ReportAfterTyping,
                         ::testing::Combine(::testing::ValuesIn(kTypings),
                                            ::testing::Values(Route::Menu, Route::PanelButton),
                                            ::testing::ValuesIn(kLocales)),
                         caseName);

// A layer thicker than the cover is cut down to it with its message, and the
// report waits for the user to see the value kept; asked again, it runs, and
// the message is not shown twice.
TEST_F(EditInProgress, AValueTheFieldRefusesStopsTheReport)
{
    clickTab(3);
    QTest::mouseClick(control<QPushButton>("But_OblWybEkspl"), Qt::LeftButton);
    onlySections({"CB_SilaInst", "CB_WybEkspl"});
    typeOver(3, "LE_Hg1", QStringLiteral("9"));
    const QStringList refusal{QStringLiteral("Hg1 nie może być większe od H - Dz/2, max Hg1 = 6,93 m!")};

    EXPECT_FALSE(generate(Route::Menu));
    EXPECT_EQ(dialogs.messages(), refusal);
    EXPECT_EQ(text("LE_Hg1"), QStringLiteral("6,93"));

    EXPECT_TRUE(generate(Route::Menu));
    EXPECT_EQ(dialogs.messages(), refusal);
    EXPECT_EQ(variable("Hg1"), QStringLiteral("6,93"));
}

// A text that is no number stops the report with the error box, and the
// text stays as typed.
TEST_F(EditInProgress, ATextThatIsNoNumberStopsTheReport)
{
    onlySections({"CB_SilaInst"});
    typeOver(1, "LE_CisnHydroKinet", QStringLiteral(","));

    EXPECT_FALSE(generate(Route::Menu));
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].kind, platform::ScriptedDialogs::Shown::Kind::ErrorBox);
    EXPECT_EQ(text("LE_CisnHydroKinet"), QStringLiteral(","));
}

} // namespace
