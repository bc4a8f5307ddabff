// The bore-path recomputation through the window: leaving a field, clicking
// the up-downs with and without coupling, the status line and the colours.

#include "mainwindow_fixture.h"

#include "design/design.h"
#include "platform/numbers.h"
#include "platform/widgets/colors.h"
#include "platform/widgets/labelededit.h"
#include "platform/widgets/updown.h"
#include "support/testnames.h"

#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>

namespace {

using platform::UpDown;

// Fixture for the trajectory page: after the base setup it shows page index 2 of the page control,
// and the helpers read a field's text, a field's colour or an up-down by its object name.
class TrajectoryTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        window->pageControl()->setCurrentIndex(2);
    }

    QString text(const char* name) const { return control<QLineEdit>(name)->text(); }
    QColor colour(const char* name) const { return control<platform::Edit>(name)->color(); }
    UpDown* upDown(const char* name) const { return control<UpDown>(name); }

    // Types a text into a trajectory field and leaves it, as the user does.
    void enter(const char* name, const char* value)
    {
        // Focus goes to the field before the text changes and then moves to the status line, so
        // the field is left the way a user leaves it; the tests rely on that leave, not on setText
        // alone, to start the recomputation.
        auto* field = control<platform::Edit>(name);
        field->setFocus(Qt::OtherFocusReason);
        field->setText(QString::fromUtf8(value));
        control<QWidget>("LE_Traj_Status")->setFocus(Qt::TabFocusReason);
    }

    // Only this radio button is ever set here; a test that does not call it runs with the method
    // the window starts with, which the case names below call ASTM.
    void choosePrci() { control<QRadioButton>("RB_PRCI")->setChecked(true); }

    // Members are built before SetUp runs, so the decimal comma holds for the whole test, setup
    // included, unless an inner LocaleOverride replaces it for a while.
    platform::LocaleOverride comma{QLocale(QLocale::Polish, QLocale::Poland)};
};

// One row of the path table: the inputs L, HC, HD and a single angle used for both alfa and beta,
// the method, and the texts and warning colours the page should then show.
struct PathCase {
    const char* L;
    const char* HC;
    const char* HD;
    const char* angle;
    bool prci;
    const char* L2;
    const char* L3;
    const char* Rwe;
    const char* status; // nullptr: not checked here
    // Covers two fields at once: LE_Traj_MinR and LE_Traj_Rwe turn warning together or neither
    // does.
    bool yellowMinR;
    bool yellowL3;
};

class PathTest : public TrajectoryTest, public ::testing::WithParamInterface<PathCase> {};

TEST_P(PathTest, LeavingAFieldRecomputesTheGeometry)
{
    const PathCase& c = GetParam();
    // The method is chosen once, before the locale loop, so both locales compute the same path.
    if (c.prci)
        choosePrci();
    // The expected texts are written with a comma; a point locale shows a point.
    for (const QLocale& locale : {QLocale(QLocale::Polish, QLocale::Poland), QLocale(QLocale::English)}) {
        platform::LocaleOverride scope(locale);
        SCOPED_TRACE(locale.name().toStdString());
        // L is entered last, so the check after the last leave sees every other input; each
        // earlier leave also recomputes with partial inputs, and the test does not look at those
        // results.
        enter("LE_Traj_Hwe", c.HC);
        enter("LE_Traj_Hwy", c.HD);
        enter("LE_Traj_alfa", c.angle);
        enter("LE_Traj_beta", c.angle);
        enter("LE_Traj_L", c.L);

        // Every row uses equal depths and equal angles on both sides, so the exit-side fields L4
        // and Rwy must match the entry-side L2 and Rwe.
        EXPECT_EQ(text("LE_Traj_L2"), local(c.L2));
        EXPECT_EQ(text("LE_Traj_L4"), local(c.L2));
        EXPECT_EQ(text("LE_Traj_L3"), local(c.L3));
        EXPECT_EQ(text("LE_Traj_Rwe"), local(c.Rwe));
        EXPECT_EQ(text("LE_Traj_Rwy"), local(c.Rwe));
        // Only the first row fixes the full status text; the others leave it to the tests below,
        // which check the order of the status messages.
        if (c.status) {
            EXPECT_EQ(text("LE_Traj_Status"), QString::fromUtf8(c.status));
        }
        // The colours each field returns to differ: MinR goes back to window, while Rwe and L3 go
        // back to menu.
        EXPECT_EQ(colour("LE_Traj_MinR"),
                  c.yellowMinR ? platform::colors::warning : platform::colors::window);
        EXPECT_EQ(colour("LE_Traj_Rwe"), c.yellowMinR ? platform::colors::warning : platform::colors::menu);
        EXPECT_EQ(colour("LE_Traj_L3"), c.yellowL3 ? platform::colors::warning : platform::colors::menu);
    }
    // Checked after both locales: even the row with a negative L3 must report on the status line
    // only, never in a message box.
    EXPECT_TRUE(dialogs.messages().isEmpty());
}

// In the two ASTM rows the numbers fit L3 = L − L2 − L4: 200 − 45,3 − 45,3 = 109,4, and 80 − 90,6
// = −10,6, which turns L3 yellow. PRCI at the same inputs gives other L2, L3 and Rwe values.
INSTANTIATE_TEST_SUITE_P(
    Paths, PathTest,
    ::testing::Values(PathCase{"200", "6", "6", "15", false, "45,3", "109,4", "175,1",
                               "Trajektoria prawidłowa!", false, false},
                      PathCase{"200", "6", "6", "15", true, "21,0", "133,9", "81,3", nullptr, false, false},
                      PathCase{"100", "3", "3", "10", true, "10,1", "55,8", "58,0", nullptr, true, false},
                      PathCase{"80", "6", "6", "15", false, "45,3", "-10,6", "175,1", nullptr, false, true}),
    [](const ::testing::TestParamInfo<PathCase>& info) {
        // Test names must be unique; method, L, HC and angle together tell the four rows apart,
        // since rows of one method differ in L or in HC.
        const PathCase& c = info.param;
        return testnames::joined({QString::fromLatin1(c.prci ? "PRCI" : "ASTM"),
                                  QStringLiteral("L%1").arg(c.L), QStringLiteral("H%1").arg(c.HC),
                                  QStringLiteral("angle%1").arg(c.angle)});
    });

TEST_F(TrajectoryTest, LastFailingGeometryCheckWinsWhenNothingLaterFails)
{
    // A minimum safety factor of 0 keeps the safety-factor warning from taking over the status
    // line, so only the geometry checks decide what it says.
    choosePrci();
    enter("LE_Traj_Hwe", "3");
    enter("LE_Traj_Hwy", "3");
    enter("LE_Traj_alfa", "10");
    enter("LE_Traj_beta", "10");
    enter("LE_MinWspBWybInst", "0");
    // At L 100 the ED radius check fails and its message is the last one written.
    enter("LE_Traj_L", "100");
    EXPECT_EQ(text("LE_Traj_Status"),
              QStringLiteral("Promień odcinka ED mniejszy od minimalnego promienia krzywizny!"));
    // At L 40 the DC-length check also fails and its message replaces the ED radius message. The
    // Rwy colour shows that the later message does not reset the earlier check's warning colour.
    enter("LE_Traj_L", "40");
    EXPECT_EQ(text("LE_Traj_Status"), QStringLiteral("Długość odcinka DC mniejsza od zera!"));
    EXPECT_EQ(colour("LE_Traj_Rwy"), platform::colors::warning)
        << "an earlier failing check keeps its colour";
}

// The up-down counts half degrees: 35 → 70, 5 → 10, and 15,25 → 30.5, which is stored as 30. Typed
// values are clamped to the range 5 to 35.
TEST_F(TrajectoryTest, AnglesAreClampedAndSnapToHalfDegrees)
{
    enter("LE_Traj_alfa", "40");
    EXPECT_EQ(text("LE_Traj_alfa"), QStringLiteral("35,0"));
    EXPECT_EQ(upDown("UD_Traj_KatWe")->position(), 70);
    enter("LE_Traj_alfa", "3");
    EXPECT_EQ(text("LE_Traj_alfa"), QStringLiteral("5,0"));
    EXPECT_EQ(upDown("UD_Traj_KatWe")->position(), 10);

    // A typed value off the half-degree grid stays as typed in the field and in the design; only
    // the up-down position is rounded.
    enter("LE_Traj_alfa", "15,25");
    EXPECT_EQ(text("LE_Traj_alfa"), QStringLiteral("15,25"));
    EXPECT_DOUBLE_EQ(window->design().trajektoria.Alfa, 15.25);
    EXPECT_EQ(upDown("UD_Traj_KatWe")->position(), 30);
    // A click on any up-down, here the HD one, rewrites every linked field from its position, so
    // alfa becomes 30 / 2 = 15,0.
    upDown("UD_Traj_Hwy")->click(UpDown::Button::Up);
    EXPECT_EQ(text("LE_Traj_alfa"), QStringLiteral("15,0"));
}

// Depth positions count tenths: 6,25 gives 62.5, which is stored as 62, so a click elsewhere
// writes 6,2 back into the field. A typed 0 lands on position 1, the lowest, and comes back as
// 0,1.
TEST_F(TrajectoryTest, DepthsSnapToTenthsOnAClick)
{
    enter("LE_Traj_Hwe", "6,25");
    EXPECT_DOUBLE_EQ(window->design().trajektoria.HC, 6.25);
    EXPECT_EQ(upDown("UD_Traj_Hwe")->position(), 62);
    upDown("UD_Traj_KatWe")->click(UpDown::Button::Up);
    EXPECT_EQ(text("LE_Traj_Hwe"), QStringLiteral("6,2"));

    enter("LE_Traj_Hwe", "0");
    EXPECT_EQ(upDown("UD_Traj_Hwe")->position(), 1);
    upDown("UD_Traj_KatWe")->click(UpDown::Button::Up);
    EXPECT_EQ(text("LE_Traj_Hwe"), QStringLiteral("0,1"));
}

// With CB_PolaczH checked, a click on either depth moves both by 0,1: up on HC gives 8,1 and 6,1,
// and two downs on HD give 7,9 and 5,9. Unchecked, only the clicked depth moves.
TEST_F(TrajectoryTest, CoupledDepthsMoveTogether)
{
    enter("LE_Traj_Hwe", "8,0");
    enter("LE_Traj_Hwy", "6,0");
    control<QCheckBox>("CB_PolaczH")->setChecked(true);
    upDown("UD_Traj_Hwe")->click(UpDown::Button::Up);
    EXPECT_EQ(text("LE_Traj_Hwe"), QStringLiteral("8,1"));
    EXPECT_EQ(text("LE_Traj_Hwy"), QStringLiteral("6,1"));
    upDown("UD_Traj_Hwy")->click(UpDown::Button::Down);
    upDown("UD_Traj_Hwy")->click(UpDown::Button::Down);
    EXPECT_EQ(text("LE_Traj_Hwe"), QStringLiteral("7,9"));
    EXPECT_EQ(text("LE_Traj_Hwy"), QStringLiteral("5,9"));

    control<QCheckBox>("CB_PolaczH")->setChecked(false);
    upDown("UD_Traj_Hwe")->click(UpDown::Button::Up);
    EXPECT_EQ(text("LE_Traj_Hwe"), QStringLiteral("8,0"));
    EXPECT_EQ(text("LE_Traj_Hwy"), QStringLiteral("5,9"));
}

// The coupled difference is 2,0. After ten downs HC is at 2,0, while HD stopped at its lowest
// value, 0,1, on the ninth click. HD then stays put until HC is 2,0 above it again (2,1 − 0,1),
// and after that both move together (2,2 and 0,2).
TEST_F(TrajectoryTest, CoupledPartnerStopsAtItsRangeAndFollowsAgain)
{
    enter("LE_Traj_Hwe", "3,0");
    enter("LE_Traj_Hwy", "1,0");
    control<QCheckBox>("CB_PolaczH")->setChecked(true);
    for (int i = 0; i < 10; ++i)
        upDown("UD_Traj_Hwe")->click(UpDown::Button::Down);
    EXPECT_EQ(text("LE_Traj_Hwe"), QStringLiteral("2,0"));
    EXPECT_EQ(text("LE_Traj_Hwy"), QStringLiteral("0,1"));
    upDown("UD_Traj_Hwe")->click(UpDown::Button::Up);
    EXPECT_EQ(text("LE_Traj_Hwy"), QStringLiteral("0,1"));
    upDown("UD_Traj_Hwe")->click(UpDown::Button::Up);
    EXPECT_EQ(text("LE_Traj_Hwe"), QStringLiteral("2,2"));
    EXPECT_EQ(text("LE_Traj_Hwy"), QStringLiteral("0,2"));
}

// Typing 5,0 into HD while coupled leaves HC at 8,0 and makes 3,0 the new difference, which the
// next click keeps: 5,1 and 8,1.
TEST_F(TrajectoryTest, TypedDepthRetakesTheCoupledDifference)
{
    enter("LE_Traj_Hwe", "8,0");
    enter("LE_Traj_Hwy", "6,0");
    control<QCheckBox>("CB_PolaczH")->setChecked(true);
    enter("LE_Traj_Hwy", "5,0");
    EXPECT_EQ(text("LE_Traj_Hwe"), QStringLiteral("8,0"));
    upDown("UD_Traj_Hwy")->click(UpDown::Button::Up);
    EXPECT_EQ(text("LE_Traj_Hwe"), QStringLiteral("8,1"));
    EXPECT_EQ(text("LE_Traj_Hwy"), QStringLiteral("5,1"));
}

// Angles couple through their own check box and move in half-degree steps, so a click on the beta
// up-down takes both angles up by 0,5.
TEST_F(TrajectoryTest, CoupledAnglesMoveTogether)
{
    enter("LE_Traj_alfa", "20");
    enter("LE_Traj_beta", "15");
    control<QCheckBox>("CB_PolaczK")->setChecked(true);
    upDown("UD_Traj_KatWy")->click(UpDown::Button::Up);
    EXPECT_EQ(text("LE_Traj_beta"), QStringLiteral("15,5"));
    EXPECT_EQ(text("LE_Traj_alfa"), QStringLiteral("20,5"));
}

TEST_F(TrajectoryTest, ANonNumberStopsTheRecomputationAndKeepsTheResults)
{
    // The results of a valid path at L 200 are saved, so the test can show that a failing run does
    // not replace them.
    enter("LE_Traj_L", "200");
    const QString L3 = text("LE_Traj_L3");
    const QString status = text("LE_Traj_Status");
    auto* hwe = control<platform::Edit>("LE_Traj_Hwe");
    // The new HC text is set without leaving the field, so it is read only by the run that the
    // empty L starts.
    hwe->setText(QStringLiteral("7"));
    enter("LE_Traj_L", "");

    // An empty L is not a number: exactly one message box, and the status line and L3 keep their
    // earlier texts.
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_EQ(text("LE_Traj_L3"), L3);
    EXPECT_EQ(text("LE_Traj_Status"), status);
    // 7 → 70 shows that the run had already set the up-down positions from the fields before it
    // reached the unreadable L.
    EXPECT_EQ(upDown("UD_Traj_Hwe")->position(), 70) << "positions were set before the failing read";
    EXPECT_TRUE(window->isVisible());
}

TEST_F(TrajectoryTest, AClickOverAnEmptyLengthKeepsThePathWhole)
{
    enter("LE_Traj_L", "200");
    const design::Trajektoria before = window->design().trajektoria;
    // The emptied L is never left, so no run starts here; each of the 20 clicks below starts a run
    // that fails on L, which gives one box per click.
    control<platform::Edit>("LE_Traj_L")->setText(QString());
    for (int i = 0; i < 20; ++i)
        upDown("UD_Traj_Hwe")->click(UpDown::Button::Up);
    EXPECT_EQ(dialogs.messages().size(), 20);
    const design::Trajektoria& after = window->design().trajektoria;
    EXPECT_EQ(after.HC, before.HC) << "the depth shown moved, the path it belongs to did not";
    // Hmax and L3 are checked together with HC, so that no part of the design's path is taken from
    // a run that failed.
    EXPECT_EQ(after.Hmax, before.Hmax);
    EXPECT_EQ(after.L3, before.L3);
}

TEST_F(TrajectoryTest, ForceAndBucklingWarningsReplaceTheVerdictInOrder)
{
    // A minimum safety factor of 500 fails the buckling comparison, so both the computed and the
    // minimum safety-factor fields turn warning and the status line carries that advice.
    enter("LE_MinWspBWybInst", "500");
    EXPECT_EQ(text("LE_Traj_Status"),
              QStringLiteral("Współczynnik bezpieczeństwa mniejszy od minimalnego! Zastosuj balastowanie lub "
                             "inną klasę rury."));
    EXPECT_EQ(colour("LE_WspBezpInst"), platform::colors::warning);
    EXPECT_EQ(colour("LE_MinWspBWybInst"), platform::colors::warning);

    // At 0 the comparison passes again, and each field goes back to its own default colour: menu
    // for the computed one, window for the input.
    enter("LE_MinWspBWybInst", "0");
    EXPECT_EQ(colour("LE_WspBezpInst"), platform::colors::menu);
    EXPECT_EQ(colour("LE_MinWspBWybInst"), platform::colors::window);

    // A 2000 path raises the installation force above the allowed one; its message replaces the
    // verdict, and both force fields turn warning.
    enter("LE_Traj_L", "2000");
    EXPECT_EQ(text("LE_Traj_Status"),
              QStringLiteral(
                  "Siła instalacyjna większa od dopuszczalnej! Zastosuj balastowanie lub inną klasę rury."));
    EXPECT_EQ(colour("LE_SilaCiagn"), platform::colors::warning);
    EXPECT_EQ(colour("LE_DopSilaCiagn"), platform::colors::warning);
}

TEST_F(TrajectoryTest, AnUndefinedForceIsReportedAndLeavesNoStaleNumbers)
{
    choosePrci();
    // Under PRCI, alfa 35 at L 200 gives a radius the geometry check rejects. The force
    // calculation then has no defined path, so every force and buckling result is emptied rather
    // than left from an earlier run.
    enter("LE_Traj_alfa", "35");
    enter("LE_Traj_L", "200");
    EXPECT_TRUE(text("LE_Traj_Status").contains(QStringLiteral("musi być większy od zera")))
        << text("LE_Traj_Status").toStdString();
    for (const char* result :
         {"LE_SilaCiagn", "LE_DopSilaCiagn", "LE_MaxCisnInstal", "LE_KrytCisnWybInstal", "LE_WspBezpInst"})
        EXPECT_TRUE(text(result).isEmpty()) << result;
    EXPECT_TRUE(dialogs.messages().isEmpty());
}

TEST_F(TrajectoryTest, AbsurdFrictionIsExplainedOnTheStatusLine)
{
    // The friction is set without leaving the field and takes effect in the run that the L entry
    // starts; the out-of-range force is reported on the status line and leaves the force field
    // empty.
    control<platform::Edit>("LE_WspTarciaTerenu")->setText(QStringLiteral("5000"));
    enter("LE_Traj_L", "200");
    EXPECT_TRUE(
        text("LE_Traj_Status").startsWith(QStringLiteral("Siła instalacyjna: dane prowadzą do wartości")))
        << text("LE_Traj_Status").toStdString();
    EXPECT_TRUE(dialogs.messages().isEmpty()) << "no bare arithmetic error box";
    EXPECT_TRUE(text("LE_SilaCiagn").isEmpty());
}

TEST_F(TrajectoryTest, AnUndefinedBucklingCheckKeepsTheForce)
{
    // A hydrokinetic pressure of 0 together with ballast index 1 and ballast liquid index 1 makes
    // the buckling check undefined. The force is still computed and shown, and only the three
    // buckling results stay empty.
    control<platform::Edit>("LE_CisnHydroKinet")->setText(QStringLiteral("0"));
    auto* ballast = control<QComboBox>("CombBox_Balastowanie");
    ballast->setCurrentIndex(1);
    control<QComboBox>("CombBoxCieczBalast")->setCurrentIndex(1);
    enter("LE_Traj_L", "200");

    EXPECT_TRUE(text("LE_Traj_Status")
                    .startsWith(QStringLiteral("Ciśnienie różnicowe działające na rurę wynosi zero")))
        << text("LE_Traj_Status").toStdString();
    EXPECT_FALSE(text("LE_SilaCiagn").isEmpty());
    EXPECT_FALSE(text("LE_DopSilaCiagn").isEmpty());
    for (const char* result : {"LE_MaxCisnInstal", "LE_KrytCisnWybInstal", "LE_WspBezpInst"})
        EXPECT_TRUE(text(result).isEmpty()) << result;
}

} // namespace

namespace {

// A parameter that is no number: the path, its readout and picture follow
// the new inputs, the check that cannot be computed shows nothing and the
// status line names the field; whether the path changed by a typed length or
// an up-down click.
struct UnreadableParameterCase {
    const char* field;
    const char* text;
    // The click on UD_Traj_Hwe raises HC by 0,1 at L 200; the typed length keeps HC and sets L to
    // 300.
    bool click; // the path changes by a click on UD_Traj_Hwe instead of a typed L
    const char* status;
    // Whether the force fields are expected filled: the force stays when the broken field only
    // feeds the buckling check.
    bool forceShown;
};

// gtest prints this text for the parameter in failure messages and test listings instead of the
// struct's raw bytes.
void PrintTo(const UnreadableParameterCase& c, std::ostream* os)
{
    *os << c.field << (c.click ? " then a click" : " then a typed length");
}

class UnreadableParameterTest : public TrajectoryTest,
                                public ::testing::WithParamInterface<UnreadableParameterCase> {};

TEST_P(UnreadableParameterTest, NamesTheFieldAndLeavesNoMixedPath)
{
    const UnreadableParameterCase& c = GetParam();
    for (const QLocale& locale : {QLocale(QLocale::Polish, QLocale::Poland), QLocale(QLocale::English)}) {
        platform::LocaleOverride scope(locale);
        SCOPED_TRACE(locale.name().toStdString());
        // Each locale pass starts again from a valid path at HC 6 and L 200, so the second pass
        // does not depend on the first one's broken field.
        enter("LE_Traj_Hwe", "6");
        enter("LE_Traj_L", "200");
        // The field's own text is saved so the field can be restored at the end of the pass.
        const QString original = text(c.field);
        enter(c.field, c.text);
        dialogs.clear(); // the field's own formatter may already have refused the text
        // The two ways give different expected L3 values: with a click, HC 6,1 at L 200 gives
        // 108,6. With a typed 300, L3 is 209,4, which is the first PathCase row's 109,4 plus the
        // 100 added to L.
        if (c.click)
            upDown("UD_Traj_Hwe")->click(UpDown::Button::Up);
        else
            enter("LE_Traj_L", "300");

        EXPECT_EQ(text("LE_Traj_L3"), local(c.click ? "108,6" : "209,4"));
        EXPECT_EQ(text("LE_Traj_Status"), QString::fromUtf8(c.status));
        EXPECT_EQ(text("LE_SilaCiagn").isEmpty(), !c.forceShown);
        EXPECT_EQ(text("LE_DopSilaCiagn").isEmpty(), !c.forceShown);
        for (const char* result : {"LE_MaxCisnInstal", "LE_KrytCisnWybInstal", "LE_WspBezpInst"})
            EXPECT_TRUE(text(result).isEmpty()) << result;
        // The messages must be exactly this one entry; the box and the status line carry the same
        // text.
        EXPECT_EQ(dialogs.messages(), QStringList{QString::fromUtf8(c.status)})
            << "a text that is no number is reported in the error box too";
        dialogs.clear();
        // The design holds the new path even though one parameter could not be read: 200 after a
        // click, since L did not change, and 300 after the typed length.
        EXPECT_DOUBLE_EQ(window->design().trajektoria.L, c.click ? 200 : 300)
            << "the drawn path is the new one";
        EXPECT_TRUE(control<QWidget>("Image_Kreska")->isVisible());

        // The original text is put back with setText, and it takes effect only in the run that the
        // L entry below starts.
        control<platform::Edit>(c.field)->setText(original);
        enter("LE_Traj_L", "200");
        EXPECT_FALSE(text("LE_WspBezpInst").isEmpty()) << "all results come back with the field mended";
    }
}

// The density rows feed the force, so the force is hidden; the groundwater row feeds only the
// buckling check, so the force stays shown.
INSTANTIATE_TEST_SUITE_P(
    Fields, UnreadableParameterTest,
    ::testing::Values(
        UnreadableParameterCase{"LE_GestoscPE100", ",", false,
                                "Siła instalacyjna: pole „Ciężar objętościowy PE [kN/m3]” nie zawiera liczby "
                                "(„,”). Wpisz w nie liczbę.",
                                false},
        UnreadableParameterCase{"LE_GestoscPE100", ",", true,
                                "Siła instalacyjna: pole „Ciężar objętościowy PE [kN/m3]” nie zawiera liczby "
                                "(„,”). Wpisz w nie liczbę.",
                                false},
        UnreadableParameterCase{
            "LE_WodaGruntInstalacja", ",", true,
            "Wyboczenie instalacyjne: pole „Max. poz. wody gruntowej na etapie instalacji "
            "[m]” nie zawiera liczby („,”). Wpisz w nie liczbę.",
            true}),
    [](const ::testing::TestParamInfo<UnreadableParameterCase>& info) {
        // Field name plus method suffix is unique for the three rows.
        return std::string(info.param.field) + (info.param.click ? "_click" : "_typedLength");
    });

// A depth of 18 digits overflows the bore path's numbers: its own message,
// with the advice of the chosen method, and no number of any path beside it.
TEST_F(TrajectoryTest, AnOverflowingDepthIsExplainedAndLeavesNoResults)
{
    // The same overflow runs under both methods; only the advice appended to the status message
    // differs.
    const struct {
        bool prci;
        const char* advice;
    } cases[] = {
        {false, "Sprawdź odległość FA oraz zagłębienia punktów C i D."},
        {true, "Sprawdź odległość FA, odległości FE i BA oraz zagłębienia punktów C i D."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.prci);
        control<QRadioButton>(c.prci ? "RB_PRCI" : "RB_ASTM")->setChecked(true);
        // A valid depth first, so the overflowing entry replaces a drawn path with results, and
        // the test sees them removed.
        enter("LE_Traj_Hwe", "6");
        enter("LE_Traj_Hwe", "999999999999999999");
        EXPECT_EQ(text("LE_Traj_Status"),
                  QStringLiteral("Trajektoria przewiertu: dane prowadzą do wartości spoza zakresu obliczeń "
                                 "(Przepełnienie zmiennoprzecinkowe). ") +
                      QString::fromUtf8(c.advice));
        EXPECT_TRUE(dialogs.messages().isEmpty()) << "no bare arithmetic error box";
        // Readout fields are emptied too, not just the calculation results, since no path is left
        // to read.
        for (const char* result :
             {"LE_Traj_L2", "LE_Traj_L3", "LE_Traj_L4", "LE_Traj_Rwe", "LE_Traj_Rwy", "LE_SilaCiagn",
              "LE_DopSilaCiagn", "LE_WspBezpInst", "E_odlgPokaz", "E_ZaglOsiPrzew"})
            EXPECT_TRUE(text(result).isEmpty()) << result;
        // The cursor line is hidden together with the picture.
        EXPECT_FALSE(control<QWidget>("Image_Kreska")->isVisible());

        // A valid depth brings back both the results and the cursor line, within the same pass.
        enter("LE_Traj_Hwe", "6");
        EXPECT_FALSE(text("LE_SilaCiagn").isEmpty());
        EXPECT_TRUE(control<QWidget>("Image_Kreska")->isVisible());
    }
}

// A radius that is not positive: the path cannot be drawn, and the status
// line keeps the force calculation's exact cause with advice that fits the
// method: the straight FE or BA is named only on the 5-segment path.
TEST_F(TrajectoryTest, TheExactCauseOfAMissingPictureStaysOnTheStatusLine)
{
    // PRCI with straights of 0 and 6,1 and shallow depths gives a negative ED radius, −44,8, and
    // the advice names FE. ASTM with all zeros gives a CB radius of 0,0, and the advice names only
    // the depth of C.
    const struct {
        bool prci;
        const char* L1;
        const char* L5;
        const char* HC;
        const char* HD;
        const char* status;
    } cases[] = {
        {true, "0", "6,1", "1", "0,1",
         "Promień odcinka ED musi być większy od zera, a wynosi -44,8 m. Zwiększ zagłębienie punktu D lub "
         "skróć odcinek FE."},
        {false, "0", "0", "0", "0",
         "Promień odcinka CB musi być większy od zera, a wynosi 0,0 m. Zwiększ zagłębienie punktu C."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        // Method first, then straights, then depths: each enter starts a run, and only the status
        // after the last one is checked.
        control<QRadioButton>(c.prci ? "RB_PRCI" : "RB_ASTM")->setChecked(true);
        enter("LE_prostyL1", c.L1);
        enter("LE_prostyL5", c.L5);
        enter("LE_Traj_Hwe", c.HC);
        enter("LE_Traj_Hwy", c.HD);
        EXPECT_EQ(text("LE_Traj_Status"), QString::fromUtf8(c.status));
        EXPECT_FALSE(control<QWidget>("Image_Kreska")->isVisible()) << "nothing drawn";
        // Neither the geometry failure nor the missing picture opens a box.
        EXPECT_TRUE(dialogs.messages().isEmpty());
    }
}

} // namespace
