// The report configuration panel: placing and closing it, the close mark's
// colours, the methodology boxes that follow their sections, the select-all
// box, and "Generuj Raport" running the report command.

#include "reportwindow_fixture.h"

#include "platform/widgets/closemark.h"
#include "platform/widgets/colors.h"

#include <QAction>
#include <QPushButton>

namespace {

// Paired by index: the methodology box at position i belongs to the section at the same position,
// which the follow test relies on.
const char* const kSections[] = {"CB_SilaInst", "CB_WybInst", "CB_WybEkspl", "CB_Szczel"};
const char* const kMethodology[] = {"CB_SilaInst_MO", "CB_WybInst_MO", "CB_WybEkspl_MO", "CB_Szczel_MO"};
// All nine boxes that expectBoxes checks for a tick. The project-data box has no methodology box,
// so only the four in kMethodology are also checked for being enabled.
const char* const kAllBoxes[] = {"CB_DaneOprac",   "CB_SilaInst",   "CB_SilaInst_MO",
                                 "CB_WybInst",     "CB_WybInst_MO", "CB_WybEkspl",
                                 "CB_WybEkspl_MO", "CB_Szczel",     "CB_Szczel_MO"};

class ReportPanelTest : public ReportWindowTest {
protected:
    QWidget& panel() const { return *control<QWidget>("P_SkladRaport"); }
    // Opens the panel through the action named R_SkladRap, not by showing the widget directly.
    void openPanel() const { window->findChild<QAction*>(QStringLiteral("R_SkladRap"))->trigger(); }
    // ticked is checked against every box. methodologyEnabled is checked only against the four
    // methodology boxes.
    void expectBoxes(bool ticked, bool methodologyEnabled) const
    {
        for (const char* name : kAllBoxes) {
            SCOPED_TRACE(name);
            EXPECT_EQ(box(name).isChecked(), ticked);
        }
        for (const char* name : kMethodology) {
            SCOPED_TRACE(name);
            EXPECT_EQ(box(name).isEnabled(), methodologyEnabled);
        }
    }
};

} // namespace

TEST_F(ReportPanelTest, OpensCentredOnTheParametersTabAndCloses)
{
    EXPECT_FALSE(panel().isVisible());
    expectBoxes(true, true);

    // The panel is centred on this tab, so the tab's size sets the expected position below.
    control<QWidget>("TabDaneWyj")->resize(1218, 641);
    openPanel();
    EXPECT_TRUE(panel().isVisible());
    // 1218 / 2 - 136 = 473; 641 / 2 - 196 = 124.5, a half goes to the even 124.
    EXPECT_EQ(panel().pos(), QPoint(473, 124));
    EXPECT_EQ(panel().size(), QSize(272, 392));

    // Emitting clicked() directly stands for a click on the close mark.
    control<platform::CloseMark>("L_Krzyzyk")->clicked();
    EXPECT_FALSE(panel().isVisible());

    control<QWidget>("TabDaneWyj")->resize(1000, 600);
    openPanel();
    // 1000 / 2 - 136 = 364; 600 / 2 - 196 = 104.
    EXPECT_EQ(panel().pos(), QPoint(364, 104));
    control<QPushButton>("B_ZatwierdzSkladRap")->click();
    EXPECT_FALSE(panel().isVisible());
    expectBoxes(true, true);
}

TEST_F(ReportPanelTest, CloseMarkTurnsBlackUnderTheMouse)
{
    auto* mark = control<platform::CloseMark>("L_Krzyzyk");
    // Emitting entered and left directly stands for the mouse moving over the mark and off it.
    Q_EMIT mark->entered();
    EXPECT_EQ(mark->color(), platform::colors::black);
    Q_EMIT mark->left();
    EXPECT_EQ(mark->color(), platform::colors::activeBorder);
}

TEST_F(ReportPanelTest, MethodologyBoxFollowsItsSectionAndKeepsItsTick)
{
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(kSections[i]);
        QCheckBox& section = box(kSections[i]);
        QCheckBox& methodology = box(kMethodology[i]);
        // Unticking a section disables its methodology box but leaves that box ticked; ticking the
        // section again enables it.
        section.click();
        EXPECT_FALSE(methodology.isEnabled());
        EXPECT_TRUE(methodology.isChecked());
        section.click();
        EXPECT_TRUE(methodology.isEnabled());
        EXPECT_TRUE(methodology.isChecked());

        // A methodology tick removed by hand survives the section being unticked and ticked again.
        methodology.click();
        section.click();
        section.click();
        EXPECT_TRUE(methodology.isEnabled());
        EXPECT_FALSE(methodology.isChecked());
    }
}

TEST_F(ReportPanelTest, SelectAllAppliesItsOwnStateToAllNineBoxes)
{
    QCheckBox& all = box("CB_ZaznaczAll");
    // The box starts ticked, so this first click unticks all nine boxes and disables the
    // methodology boxes.
    all.click();
    EXPECT_FALSE(all.isChecked());
    expectBoxes(false, false);

    all.click();
    expectBoxes(true, true);

    // Single boxes do not change it; its next click applies its new state.
    box("CB_WybInst").click();
    box("CB_DaneOprac").click();
    // The box stays ticked although two boxes are now unticked, so its next click unticks
    // everything.
    EXPECT_TRUE(all.isChecked());
    all.click();
    expectBoxes(false, false);
}

TEST_F(ReportPanelTest, GenerateButtonRunsTheReportCommandAndKeepsThePanel)
{
    openPanel();
    // Without operational results the command refuses with its message, so
    // no preview opens here.
    control<QPushButton>("B_GenerRaport")->click();
    // The refusal comes as exactly this one message, and the panel stays open after it.
    EXPECT_EQ(dialogs.messages(),
              QStringList{QStringLiteral("Nie obliczono wyboczenia eksploatacyjnego! Nie można "
                                         "wygenerować raportu dla wyboczenia eksploatacyjnego!")});
    EXPECT_TRUE(panel().isVisible());

    // Cleared first, so a count of one shows the action ran the same command again.
    dialogs.clear();
    window->findChild<QAction*>(QStringLiteral("R_GenerujRaport"))->trigger();
    EXPECT_EQ(dialogs.messages().size(), 1);
}
