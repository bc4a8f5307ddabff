// The tab "Wyboczenie eksploatacyjne" at work: the cover layers kept
// consistent while the user edits them, the pipe kind and the terrain
// switching the inputs and the drawing, and the check run by "OBLICZ".

#include "mainwindow_fixture.h"

#include "design/design.h"
#include "platform/numbers.h"
#include "platform/runtimefolder.h"
#include "platform/widgets/colors.h"
#include "platform/widgets/combobox.h"
#include "platform/widgets/edit.h"
#include "platform/widgets/memo.h"
#include "platform/widgets/picturebox.h"
#include "support/testnames.h"

#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

namespace {

// Index of this tab in the window's page control; SetUp switches to it before every test.
constexpr int kTabIndex = 3;
// Item index chosen in the soil combo CB_RodzajGruntuW1 by the rock tests; with it the soil weight
// and the concentration factor come out as 0 and a watercourse height is stored as 0.
constexpr int kRock = 21;

// Status shown before any calculation; a run stopped by an input that is no number leaves it in
// place.
const QString kStartStatus = QStringLiteral("Po wprowadzeniu danych wyjściowych kliknij przycisk OBLICZ.");
// The three verdicts compare the computed safety factor with the minimum typed in
// LE_MinWspBezpWybEkspl: above it, equal to it or below it.
const QString kGreater = QStringLiteral("Prawidłowo! Współczynnik bezpieczeństwa większy od minimalnego.");
const QString kEqual = QStringLiteral("Prawidłowo! Współczynnik bezpieczeństwa równy minimalnemu.");
const QString kSmaller = QStringLiteral("Błąd! Współczynnik bezpieczeństwa mniejszy od minimalnego.");

// Message prefixes to which the tab appends the limit in the current locale followed by " m!".
const QString kMaximumHg1 = QStringLiteral("Hg1 nie może być większe od H - Dz/2, max Hg1 = ");
const QString kMinimumHg1 =
    QStringLiteral("Hg1 musi sięgać przynajmniej do sklepienia otworu wiertniczego, min Hg1 = ");

// The ten computed fields; tests of a refused run or of a zero load check that every one of them
// is emptied.
const char* const kResultFields[] = {
    "LE_CiezarGruntu", "LE_ObcWodaGrunt", "LE_ObcPojazdy",    "LE_ObcPodcisn",   "LE_SumaObc",
    "LE_WspKoncentr",  "LE_UgiecieEkspl", "LE_WspUgiecEkspl", "LE_CisnWybEkspl", "LE_WspBezpEkspl"};

// Texts of named fields, compared in one go so a failure shows them all.
using Texts = std::vector<std::pair<const char*, QString>>;

// Every test starts on the operational tab, with events processed, so anything queued by the page
// switch is handled before the test acts.
class OperationalTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        window->pageControl()->setCurrentIndex(kTabIndex);
        QApplication::processEvents();
    }

    // Reads a control's text through its Qt property, so edits, labels and combos are read the
    // same way.
    QString text(const char* name) const { return control<QWidget>(name)->property("text").toString(); }
    bool enabled(const char* name) const { return control<QWidget>(name)->isEnabled(); }
    QColor color(const char* name) const { return control<platform::Edit>(name)->color(); }
    QString status() const { return text("Status_WybEkspl"); }

    // Types a number into a field and leaves it, as Tab would.
    void leave(const char* name, const char* value) { leave(name, local(value)); }
    // Asserts the field is enabled and really has focus, because a field that never had focus gets
    // no focus-out and its text would go unchecked; focus then moves to CB_RedukObcGrunt with a
    // Tab reason.
    void leave(const char* name, const QString& value)
    {
        auto* field = control<platform::Edit>(name);
        ASSERT_TRUE(field->isEnabled()) << name;
        field->setFocus(Qt::OtherFocusReason);
        ASSERT_TRUE(field->hasFocus()) << name;
        field->setText(value);
        control<QWidget>("CB_RedukObcGrunt")->setFocus(Qt::TabFocusReason);
    }

    // A choice made by the user in a drop-down list.
    void choose(const char* name, int index)
    {
        // Setting the index alone is a programmatic change, so activated is emitted by hand to
        // make the tab react as it would to a user's choice.
        auto* combo = control<platform::ComboBox>(name);
        combo->setItemIndex(index);
        Q_EMIT combo->activated(index);
    }

    void calculate() { control<QPushButton>("But_OblWybEkspl")->click(); }

    void expectTexts(const Texts& expected) const
    {
        for (const auto& [name, value] : expected)
            EXPECT_EQ(text(name), value) << name;
    }

    // Enabled state of the three sublayer fields with their soil labels and
    // combos, which must follow them.
    void expectSubLayers(bool s21, bool s22, bool s23) const
    {
        // Each sublayer field is paired with its soil label and soil combo, and all three are
        // expected in the same enabled state.
        const struct {
            const char *field, *label, *soil;
            bool on;
        } layers[] = {{"LE_Hg2_1", "L_RodzGruntW21", "CB_RodzajGruntuW2_1", s21},
                      {"LE_Hg2_2", "L_RodzGruntW22", "CB_RodzajGruntuW2_2", s22},
                      {"LE_Hg2_3", "L_RodzGruntW23", "CB_RodzajGruntuW2_3", s23}};
        for (const auto& layer : layers) {
            EXPECT_EQ(enabled(layer.field), layer.on) << layer.field;
            EXPECT_EQ(enabled(layer.label), layer.on) << layer.label;
            EXPECT_EQ(enabled(layer.soil), layer.on) << layer.soil;
        }
    }

    // Returns the messages recorded since the last clear and empties the record, so each check
    // sees only what the latest step showed.
    QStringList takeMessages()
    {
        const QStringList shown = dialogs.messages();
        dialogs.clear();
        return shown;
    }

    // The design's cover-layer and operational-result records, read to prove that edits and runs
    // are stored and not only displayed.
    const design::WarstwyPrzykrycia& layers() const { return window->design().przykrycie; }
    const design::Eksploatacja& results() const { return window->design().eksploatacja; }

    // Tests run under the Polish locale, with a comma separator, unless a narrower override is in
    // scope.
    platform::LocaleOverride comma{QLocale(QLocale::Polish, QLocale::Poland)};
};

// The layer editing writes and quotes numbers, so it runs under a comma and
// a point locale.
class OperationalLayersTest : public OperationalTest, public ::testing::WithParamInterface<QLocale> {
protected:
    // A member of the derived class is constructed after the base's comma member, so this override
    // is the one in force during the test.
    platform::LocaleOverride locale{GetParam()};
};

// Every layer test runs once with a comma and once with a point; testnames::BySeparator names the
// two instances.
INSTANTIATE_TEST_SUITE_P(BothSeparators, OperationalLayersTest,
                         ::testing::Values(QLocale(QLocale::Polish, QLocale::Poland),
                                           QLocale(QLocale::English, QLocale::UnitedStates)),
                         testnames::BySeparator());

// Example: depth 7 with an outer diameter of 0.14 gives a cover of 7 - 0.14/2 = 6.93, all of it in
// layer 1, so layer 2 and sublayer 2.1 are 0 and the sublayers are disabled.
TEST_P(OperationalLayersTest, LeavingTheDepthResetsTheLayersOnlyWhenItChanged)
{
    leave("LE_HwybEkspl", "7");
    expectTexts({{"LE_HwybEkspl", local("7,00")},
                 {"LE_Hg1", local("6,93")},
                 {"LE_Hg2", local("0,00")},
                 {"LE_Hg2_1", local("0,00")}});
    expectSubLayers(false, false, false);
    EXPECT_EQ(layers().Hr, 7);
    EXPECT_EQ(layers().Hprzykr, 6.93);
    EXPECT_EQ(layers().DzEkspl, 0.14);

    // With layer 1 at 3, layer 2 takes the rest, 6.93 - 3 = 3.93, and sublayer 2.1 holds all of
    // it.
    leave("LE_Hg1", "3");
    expectTexts({{"LE_Hg2", local("3,93")}, {"LE_Hg2_1", local("3,93")}});
    // Re-entering the same depth, formatted or not, counts as no change, so the user's split of
    // the layers survives.
    for (const char* same : {"7,00", "7"}) {
        leave("LE_HwybEkspl", same);
        expectTexts(
            {{"LE_HwybEkspl", local("7,00")}, {"LE_Hg1", local("3,00")}, {"LE_Hg2_1", local("3,93")}});
        expectSubLayers(true, false, false);
    }

    // Groundwater deeper than the new depth is pulled up to it, while a table already above the
    // pipe is left where it is.
    leave("LE_Hwe", "8");
    leave("LE_HwybEkspl", "7");
    EXPECT_EQ(text("LE_Hwe"), local("7,00")) << "groundwater capped at the depth";
    leave("LE_Hwe", "7");
    leave("LE_HwybEkspl", "7,5");
    EXPECT_EQ(text("LE_Hwe"), local("7,00")) << "a shallower table is left alone";

    // An emptied depth counts as zero; it zeroes layer 1 and the groundwater and shows no message.
    leave("LE_HwybEkspl", "");
    expectTexts({{"LE_HwybEkspl", local("0,00")}, {"LE_Hg1", local("0,00")}, {"LE_Hwe", local("0,00")}});
    EXPECT_TRUE(takeMessages().isEmpty());
}

TEST_P(OperationalLayersTest, ShallowPipeGetsNoCoverThenTheNegativeMaximum)
{
    // At depth 0.05 the limit is 0.05 - 0.07 = -0.02; the stored cover is 0 and shown as 0,00, but
    // leaving layer 1 with that text checks it against -0.02, clamps it to that value and says so.
    leave("LE_HwybEkspl", "0,05");
    EXPECT_EQ(layers().Hprzykr, 0);
    EXPECT_EQ(text("LE_Hg1"), local("0,00"));
    leave("LE_Hg1", text("LE_Hg1"));
    EXPECT_EQ(takeMessages(), QStringList{kMaximumHg1 + local("-0,02 m!")});
    EXPECT_EQ(text("LE_Hg1"), local("-0,02"));
}

TEST_P(OperationalLayersTest, LayerOneIsKeptBetweenTheBoreholeAndTheCover)
{
    // 7 exceeds the limit 6.93 and is clamped with a message, while the limit itself passes
    // without one.
    leave("LE_HwybEkspl", "7");
    leave("LE_Hg1", "7");
    EXPECT_EQ(takeMessages(), QStringList{kMaximumHg1 + local("6,93 m!")});
    expectTexts({{"LE_Hg1", local("6,93")}, {"LE_Hg2", local("0,00")}});
    expectSubLayers(false, false, false);

    leave("LE_Hg1", "6,93");
    EXPECT_TRUE(takeMessages().isEmpty());
    expectTexts({{"LE_Hg1", local("6,93")}, {"LE_Hg2", local("0,00")}});

    // A too-thin value and an empty field are both raised to the minimum 0.08, which leaves 6.93 -
    // 0.08 = 6.85 for layer 2.
    for (const char* tooThin : {"0,05", ""}) {
        leave("LE_Hg1", tooThin);
        EXPECT_EQ(takeMessages(), QStringList{kMinimumHg1 + local("0,08 m!")});
        expectTexts({{"LE_Hg1", local("0,08")}, {"LE_Hg2", local("6,85")}, {"LE_Hg2_1", local("6,85")}});
        expectSubLayers(true, false, false);
    }
    EXPECT_EQ(layers().Hg1Min, 0.08);
    EXPECT_EQ(layers().Hg1, 0.08);
}

TEST_P(OperationalLayersTest, SublayersSplitLayerTwo)
{
    leave("LE_HwybEkspl", "7");
    leave("LE_Hg1", "0,08");
    ASSERT_EQ(text("LE_Hg2"), local("6,85"));

    // Sublayer 2.2 gets the remainder, 6.85 - 2 = 4.85, and is enabled; 2.3 stays at 0 and
    // disabled.
    leave("LE_Hg2_1", "2");
    expectTexts({{"LE_Hg2_1", local("2,00")}, {"LE_Hg2_2", local("4,85")}, {"LE_Hg2_3", local("0,00")}});
    expectSubLayers(true, true, false);

    // The whole thickness, even with extra digits, and zero both give all of layer 2 to sublayer
    // 2.1 and disable the other two.
    for (const char* whole : {"6,8505", "0"}) {
        leave("LE_Hg2_1", whole);
        expectTexts({{"LE_Hg2_1", local("6,85")}, {"LE_Hg2_2", local("0,00")}});
        expectSubLayers(true, false, false);
    }
    EXPECT_TRUE(takeMessages().isEmpty());
    // A value above layer 2 is refused with a message and replaced by the whole layer.
    leave("LE_Hg2_1", "7");
    EXPECT_EQ(takeMessages(), QStringList{QStringLiteral("Hg2.1 nie może być większe od Hg2!")});
    EXPECT_EQ(text("LE_Hg2_1"), local("6,85"));

    leave("LE_Hg2_1", "2");
    // With 2.1 at 2, sublayer 2.2 may take at most 4.85; 5 is clamped to that with a message,
    // leaving nothing for 2.3.
    leave("LE_Hg2_2", "5");
    EXPECT_EQ(takeMessages(),
              QStringList{QStringLiteral("Hg2.2 nie może być większe od Hg2 - Hg2.1, max Hg2.2 = ") +
                          local("4,85 m!")});
    expectTexts({{"LE_Hg2_2", local("4,85")}, {"LE_Hg2_3", local("0,00")}});
    expectSubLayers(true, true, false);

    // 1,85 leaves 6.85 - 2 - 1.85 = 3.00 for sublayer 2.3, which is filled in as the remainder and
    // cannot be typed into.
    leave("LE_Hg2_2", "1,85");
    expectTexts({{"LE_Hg2_2", local("1,85")}, {"LE_Hg2_3", local("3,00")}});
    expectSubLayers(true, true, true);
    EXPECT_TRUE(control<platform::Edit>("LE_Hg2_3")->isReadOnly());
    EXPECT_DOUBLE_EQ(layers().Hg21 + layers().Hg22 + layers().Hg23, layers().Hg2);
    EXPECT_TRUE(takeMessages().isEmpty());

    // Taking more of 2.1 empties the sublayers above it.
    leave("LE_Hg2_1", "6");
    // 6 for sublayer 2.1 leaves 0.85, all of it given to 2.2, so 2.3 returns to 0 and is disabled.
    expectTexts({{"LE_Hg2_2", local("0,85")}, {"LE_Hg2_3", local("0,00")}});
    expectSubLayers(true, true, false);
}

// Unlike an emptied layer 1, which is raised to the minimum, an emptied sublayer brings up an
// error box and stays empty.
TEST_F(OperationalTest, EmptiedSublayerIsNoNumber)
{
    leave("LE_HwybEkspl", "7");
    leave("LE_Hg1", "3");
    leave("LE_Hg2_1", "");
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].kind, platform::ScriptedDialogs::Shown::Kind::ErrorBox);
    EXPECT_EQ(text("LE_Hg2_1"), QString());
}

// Depth 0.12 gives a cover of 0.05, yet layer 1 is raised to its minimum 0.08, so layer 2 shows
// -0.03; the run then stops with a status naming the negative layer, empties every result field
// and opens no dialog.
TEST_F(OperationalTest, CoverThinnerThanLayerOneMustBeIsRefusedByTheCheck)
{
    leave("LE_HwybEkspl", "0,12");
    leave("LE_Hg1", "0,01");
    EXPECT_EQ(takeMessages().size(), 1);
    expectTexts({{"LE_Hg1", "0,08"}, {"LE_Hg2", "-0,03"}, {"LE_Hg2_1", "-0,03"}});

    calculate();
    EXPECT_TRUE(status().startsWith(QStringLiteral("Warstwa 2 gruntu ma ujemną grubość")))
        << status().toStdString();
    for (const char* result : kResultFields)
        EXPECT_EQ(text(result), QString()) << result;
    EXPECT_TRUE(dialogs.shown.empty());
}

// Pipe kind 1 forces the short-term duration, disables long-term and enables the vacuum field at
// 0,80; kind 0 re-enables long-term but keeps short-term checked, and disables the vacuum field
// and resets it to 0,00.
TEST_F(OperationalTest, PipeKindSwitchesDurationAndVacuum)
{
    auto* shortTerm = control<QRadioButton>("RB_Krotkoterm");
    auto* longTerm = control<QRadioButton>("RB_Dlugotermin");
    longTerm->click();
    choose("CB_RodzajRuroc", 1);
    EXPECT_TRUE(shortTerm->isChecked());
    EXPECT_FALSE(longTerm->isEnabled());
    EXPECT_TRUE(enabled("LE_Podcisn"));
    EXPECT_EQ(text("LE_Podcisn"), QStringLiteral("0,80"));

    choose("CB_RodzajRuroc", 0);
    EXPECT_TRUE(longTerm->isEnabled());
    EXPECT_TRUE(shortTerm->isChecked());
    EXPECT_FALSE(enabled("LE_Podcisn"));
    EXPECT_EQ(text("LE_Podcisn"), QStringLiteral("0,00"));
}

// Each terrain loads its own drawing and switches the watercourse and traffic inputs; the drawing
// name also follows the method, ending in A under RB_ASTM and without it under RB_PRCI.
TEST_F(OperationalTest, TerrainSwitchesWatercourseTrafficAndDrawing)
{
    auto* picture = control<platform::PictureBox>("ImgWybEkspl");
    // Expected images are read from the Rysunki directory of the runtime folder and converted to
    // RGB32 before they are compared with the picture box.
    const auto drawing = [](const char* name) {
        return QImage(platform::runtimePath(QStringLiteral("Rysunki/") + QString::fromUtf8(name)))
            .convertToFormat(QImage::Format_RGB32);
    };
    // Set directly instead of left, so its raw text "2,5" at the end proves that no terrain switch
    // rewrites it; traffic is set to 1 so that the watercourse can be seen resetting it to 0.
    control<QWidget>("LE_HCieku")->setProperty("text", QStringLiteral("2,5"));
    choose("CB_Pojazdy", 1);

    control<QRadioButton>("RB_CiekWodny")->setChecked(true);
    EXPECT_EQ(picture->picture(), drawing("ciek_eksplA.jpg"));
    EXPECT_TRUE(enabled("LE_Hz"));
    EXPECT_TRUE(enabled("LE_HCieku"));
    EXPECT_EQ(control<platform::ComboBox>("CB_Pojazdy")->currentIndex(), 0);
    EXPECT_FALSE(enabled("CB_Pojazdy"));
    EXPECT_FALSE(enabled("L_Pojazdy"));

    control<QRadioButton>("RB_TerenPlaski")->setChecked(true);
    EXPECT_EQ(picture->picture(), drawing("plaski_eksplA.jpg"));
    EXPECT_FALSE(enabled("LE_Hz"));
    EXPECT_FALSE(enabled("LE_HCieku"));
    EXPECT_EQ(control<platform::ComboBox>("CB_Pojazdy")->currentIndex(), 0) << "traffic stays \"brak\"";
    EXPECT_TRUE(enabled("CB_Pojazdy"));
    EXPECT_TRUE(enabled("L_Pojazdy"));

    control<QRadioButton>("RB_Nasyp")->setChecked(true);
    EXPECT_EQ(picture->picture(), drawing("nasyp_eksplA.jpg"));
    control<QRadioButton>("RB_PRCI")->setChecked(true);
    EXPECT_EQ(picture->picture(), drawing("nasyp_ekspl.jpg")) << "the method switch reloads the same terrain";
    control<QRadioButton>("RB_CiekWodny")->setChecked(true);
    EXPECT_EQ(picture->picture(), drawing("ciek_ekspl.jpg"));
    control<QRadioButton>("RB_ASTM")->setChecked(true);
    EXPECT_EQ(picture->picture(), drawing("ciek_eksplA.jpg"));

    expectTexts({{"LE_Hz", "1,00"}, {"LE_HCieku", "2,5"}});
    EXPECT_TRUE(dialogs.shown.empty());
}

// An empty runtime folder makes the watercourse drawing missing: the switch shows one error naming
// the file and leaves the picture and the flat terrain's inputs as they were.
TEST_F(OperationalTest, MissingDrawingLeavesTheFieldsOfThePreviousTerrain)
{
    QTemporaryDir emptyFolder;
    platform::setRuntimeFolder(emptyFolder.path());
    const QImage before = control<platform::PictureBox>("ImgWybEkspl")->picture();
    control<QRadioButton>("RB_CiekWodny")->setChecked(true);
    // Restored before any assertion, so a failing ASSERT cannot leave later tests reading from the
    // empty folder.
    platform::setRuntimeFolder(QString());

    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].kind, platform::ScriptedDialogs::Shown::Kind::ErrorBox);
    EXPECT_TRUE(dialogs.shown[0].text.contains(QStringLiteral("ciek_eksplA.jpg")));
    EXPECT_EQ(control<platform::PictureBox>("ImgWybEkspl")->picture(), before);
    EXPECT_FALSE(enabled("LE_Hz"));
    EXPECT_FALSE(enabled("LE_HCieku"));
    EXPECT_TRUE(enabled("CB_Pojazdy"));
}

// The defaults are checked under both separators; n rewrites an expectation written with a comma
// into the active locale's form.
TEST_F(OperationalTest, CheckWithTheFormDefaults)
{
    EXPECT_EQ(status(), kStartStatus);
    for (const auto& [locale, separator] :
         {std::pair{QLocale(QLocale::Polish, QLocale::Poland), ","},
          std::pair{QLocale(QLocale::English, QLocale::UnitedStates), "."}}) {
        platform::LocaleOverride scope(locale);
        const auto n = [sep = QString::fromUtf8(separator)](const char* value) {
            return QString::fromUtf8(value).replace(u',', sep);
        };
        // Short-term is clicked first because the first pass ends on long-term, so both passes
        // start from the same duration.
        control<QRadioButton>("RB_Krotkoterm")->click();
        calculate();
        expectTexts({{"LE_CiezarGruntu", n("81,92")},
                     {"LE_ObcWodaGrunt", n("58,84")},
                     {"LE_ObcPojazdy", n("0,00")},
                     {"LE_ObcPodcisn", "0,00"},
                     {"LE_SumaObc", n("140,76")},
                     {"LE_WspKoncentr", n("1,00")},
                     {"LE_UgiecieEkspl", n("2,11")},
                     {"LE_WspUgiecEkspl", n("0,94")},
                     {"LE_CisnWybEkspl", n("1872,52")},
                     {"LE_WspBezpEkspl", n("13,30")}});
        EXPECT_EQ(status(), kGreater);
        EXPECT_EQ(color("LE_WspBezpEkspl"), platform::colors::menu);
        EXPECT_EQ(color("LE_MinWspBezpWybEkspl"), platform::colors::window);

        // The duration alone changes nothing; the next run shows the other case.
        control<QRadioButton>("RB_Dlugotermin")->click();
        EXPECT_EQ(text("LE_UgiecieEkspl"), n("2,11"));
        calculate();
        // Long-term keeps the loads and their sum of 140.76 but lowers the factor from 13.30 to
        // 2.65, which is still above the minimum.
        expectTexts({{"LE_ObcPojazdy", "0,00"},
                     {"LE_ObcPodcisn", "0,00"},
                     {"LE_SumaObc", n("140,76")},
                     {"LE_UgiecieEkspl", n("8,45")},
                     {"LE_WspUgiecEkspl", n("0,75")},
                     {"LE_CisnWybEkspl", n("373,12")},
                     {"LE_WspBezpEkspl", n("2,65")}});
        EXPECT_EQ(status(), kGreater);
    }
    // After the long-term run, slot 1 of WspBezpEkspl still holds the short-term factor 13.30, so
    // each duration keeps its own slot.
    EXPECT_EQ(layers().Hprzykr, 6.93);
    EXPECT_EQ(layers().Hw, 1);
    EXPECT_EQ(layers().Hg1, 6.9);
    EXPECT_EQ(results().SztywnoscKrotko, 0.0833);
    EXPECT_NEAR(results().WspBezpEkspl[1], 13.30, 0.005);
    EXPECT_EQ(results().MinWspBezpEkspl, 2);
    EXPECT_TRUE(dialogs.shown.empty());
}

// Class 8 gives a negative factor, so the verdict is an error and both factor fields take the
// warning colour; they go back to menu and window once the factor meets the minimum.
TEST_F(OperationalTest, VerdictAgainstTheMinimumAndItsColours)
{
    choose("CombBox_Klasa", 8);
    calculate();
    expectTexts({{"LE_UgiecieEkspl", "70,38"},
                 {"LE_WspUgiecEkspl", "-1,11"},
                 {"LE_CisnWybEkspl", "-66,68"},
                 {"LE_WspBezpEkspl", "-0,47"}});
    EXPECT_EQ(status(), kSmaller);
    EXPECT_EQ(color("LE_WspBezpEkspl"), platform::colors::warning);
    EXPECT_EQ(color("LE_MinWspBezpWybEkspl"), platform::colors::warning);

    choose("CombBox_Klasa", 2);
    // 13,3 is the factor these inputs produce, so equality is reported; the minimum 13,31 lies
    // just above it and fails.
    leave("LE_MinWspBezpWybEkspl", "13,3");
    calculate();
    EXPECT_EQ(status(), kEqual);
    EXPECT_EQ(color("LE_WspBezpEkspl"), platform::colors::menu);
    EXPECT_EQ(color("LE_MinWspBezpWybEkspl"), platform::colors::window);

    leave("LE_MinWspBezpWybEkspl", "13,31");
    calculate();
    EXPECT_EQ(status(), kSmaller);
}

// The pressure pipe turns its vacuum of 0,80 into a load of 80,00, and the stored total in slot 2
// is that vacuum plus the soil, water and traffic loads, shown rounded to two decimals.
TEST_F(OperationalTest, PressurePipeCarriesVacuumAndTraffic)
{
    leave("LE_HwybEkspl", "1,07");
    choose("CB_Pojazdy", 1);
    choose("CB_RodzajRuroc", 1);
    calculate();
    expectTexts({{"LE_ObcPodcisn", "80,00"}, {"LE_ObcPojazdy", "49,18"}});
    EXPECT_DOUBLE_EQ(results().SumaObc[2],
                     80 + results().ObcGrunt + results().ObcWoda + results().ObcPojazdy);
    EXPECT_EQ(text("LE_SumaObc"), platform::formatNumber(results().SumaObc[2], QStringLiteral("0.00")));
}

TEST_F(OperationalTest, RockAndWatercourse)
{
    // The default 1 m of watercourse raises the water load from the 58,84 of flat terrain to
    // 68,65.
    control<QRadioButton>("RB_CiekWodny")->setChecked(true);
    calculate();
    EXPECT_EQ(text("LE_ObcWodaGrunt"), QStringLiteral("68,65")) << "1 m of watercourse counts";
    EXPECT_EQ(layers().Hz, 1);

    // With rock in layer 1, a watercourse height of 3 is stored as 0, the water load falls back to
    // 58,84, and the soil weight and concentration factor are 0.
    choose("CB_RodzajGruntuW1", kRock);
    leave("LE_Hz", "3");
    calculate();
    expectTexts({{"LE_ObcWodaGrunt", "58,84"}, {"LE_WspKoncentr", "0,00"}, {"LE_CiezarGruntu", "0,00"}});
    EXPECT_EQ(layers().Hz, 0);
}

// A first run succeeds so that there are results to remove; rock with groundwater at 7 then gives
// a zero total load, a status explaining it and empty result fields.
TEST_F(OperationalTest, NoLoadAtAllIsExplainedAndTheOldResultsGo)
{
    calculate();
    ASSERT_EQ(status(), kGreater);
    choose("CB_RodzajGruntuW1", kRock);
    leave("LE_Hwe", "7");
    calculate();
    EXPECT_TRUE(status().startsWith(QStringLiteral("Suma obciążeń rury wynosi zero")))
        << status().toStdString();
    for (const char* result : kResultFields)
        EXPECT_EQ(text(result), QString()) << result;
    EXPECT_TRUE(dialogs.shown.empty());
}

// A minimum that is no number stops the run with an error box before any result is written: the
// fields stay empty, the status keeps its start text and the stored sum stays 0.
TEST_F(OperationalTest, MinimumThatIsNoNumberStopsBeforeAnythingIsWritten)
{
    control<platform::Edit>("LE_MinWspBezpWybEkspl")->setText(QStringLiteral(","));
    calculate();
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].kind, platform::ScriptedDialogs::Shown::Kind::ErrorBox);
    expectTexts({{"LE_CiezarGruntu", ""}, {"LE_WspKoncentr", ""}, {"LE_SumaObc", ""}});
    EXPECT_EQ(status(), kStartStatus);
    EXPECT_EQ(results().SumaObc[1], 0);
}

// After a valid run, a bad minimum together with a traffic change must leave both the shown loads
// and the stored sums exactly as the earlier run left them.
TEST_F(OperationalTest, ATextThatIsNoNumberLeavesTheLastRunStanding)
{
    calculate();
    const QString load = text("LE_ObcPojazdy");
    const QString sum = text("LE_SumaObc");
    const auto sums = window->design().eksploatacja.SumaObc;
    ASSERT_FALSE(sum.isEmpty());
    takeMessages();

    control<platform::Edit>("LE_MinWspBezpWybEkspl")->setText(QStringLiteral(","));
    choose("CB_Pojazdy", 3);
    calculate();

    EXPECT_EQ(takeMessages().size(), 1) << "the conversion error is shown";
    EXPECT_EQ(text("LE_ObcPojazdy"), load);
    EXPECT_EQ(text("LE_SumaObc"), sum);
    EXPECT_EQ(window->design().eksploatacja.SumaObc, sums) << "the report would publish these";
}

} // namespace
