// The two overlay panels as the window opens: the report configuration with
// its nine section boxes, select-all box and buttons, and the about panel;
// both hidden, with their caption bars, close marks and a tidy layout.

#include "formlayout.h"
#include "mainwindow_fixture.h"

#include "platform/widgets/closemark.h"
#include "platform/widgets/colors.h"
#include "platform/widgets/groupbox.h"
#include "platform/widgets/picturebox.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

namespace {

// One report-section tick box with its expected text; a methodology box must sit to the right of
// the section box before it.
struct CheckCase {
    const char* name;
    const char* text;
    bool methodology; // stands indented under its section box
};

// In the group's order, which is also its tab order.
const CheckCase kSections[] = {
    {"CB_DaneOprac", "Dane projektu", false},      {"CB_SilaInst", "Siła instalacyjna", false},
    {"CB_SilaInst_MO", "Metodyka obliczeń", true}, {"CB_WybInst", "Wyboczenie instalacyjne", false},
    {"CB_WybInst_MO", "Metodyka obliczeń", true},  {"CB_WybEkspl", "Wyboczenie eksploatacyjne", false},
    {"CB_WybEkspl_MO", "Metodyka obliczeń", true}, {"CB_Szczel", "Krytyczne ciśnienie płuczki", false},
    {"CB_Szczel_MO", "Metodyka obliczeń", true},
};

// Expected size and caption of an overlay panel, with the names of its caption bar and close mark.
struct PanelCase {
    const char* name;
    QSize size;
    const char* captionBar;
    const char* caption;
    const char* closeMark;
};

const PanelCase kPanels[] = {
    {"P_SkladRaport", {272, 392}, "L_OknoCaptSkladRap", "Konfiguracja raportu", "L_Krzyzyk"},
    {"P_Oprogramie", {560, 249}, "L_Oprogramie", "O programie", "L_ZamknijOprog"},
};

using PanelsControlsTest = MainWindowTest;

// Each panel starts hidden; its caption bar spans the panel's contents width at height 31 with
// centred text, and the 33×22 close mark lies inside the bar, flush with its right edge.
TEST_F(PanelsControlsTest, PanelsStartHiddenWithCaptionBarAndCloseMark)
{
    for (const PanelCase& c : kPanels) {
        SCOPED_TRACE(c.name);
        auto* panel = control<QFrame>(c.name);
        auto* bar = control<QLabel>(c.captionBar);
        auto* mark = control<platform::CloseMark>(c.closeMark);
        ASSERT_TRUE(panel && bar && mark);
        EXPECT_FALSE(panel->isVisible());
        EXPECT_EQ(panel->size(), c.size);
        EXPECT_EQ(bar->text(), QString::fromUtf8(c.caption));
        EXPECT_EQ(bar->alignment(), Qt::AlignCenter);
        EXPECT_EQ(bar->height(), 31);
        EXPECT_EQ(bar->width(), panel->contentsRect().width()) << "the bar runs across the panel";
        EXPECT_EQ(mark->text(), QStringLiteral("x"));
        EXPECT_EQ(mark->toolTip(), QStringLiteral("Zamknij"));
        EXPECT_EQ(mark->size(), QSize(33, 22));
        EXPECT_EQ(mark->color(), platform::colors::activeBorder);
        EXPECT_TRUE(bar->geometry().contains(mark->geometry())) << "the mark sits on the bar";
        EXPECT_EQ(mark->geometry().right(), bar->geometry().right()) << "at its right end";
    }
}

// Every section box is a direct child of the group, ticked and enabled; the select-all box lies
// below the group, and the two buttons lie below that.
TEST_F(PanelsControlsTest, ReportConfigurationStartsWithEverySectionTicked)
{
    auto* group = control<platform::GroupBox>("GB_SkladoweRaportu");
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->title(), QStringLiteral("Wybierz składowe raportu"));
    // Starts at -1 and is set by the first entry, a section box, so each methodology box is
    // compared with the x of the section just before it.
    int sectionX = -1;
    for (const CheckCase& c : kSections) {
        SCOPED_TRACE(c.name);
        auto* box = control<QCheckBox>(c.name);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->parentWidget(), group);
        EXPECT_EQ(box->text(), QString::fromUtf8(c.text));
        EXPECT_TRUE(box->isChecked());
        EXPECT_TRUE(box->isEnabled());
        if (!c.methodology)
            sectionX = box->x();
        else
            EXPECT_GT(box->x(), sectionX) << "indented under its section";
    }
    auto* all = control<QCheckBox>("CB_ZaznaczAll");
    ASSERT_NE(all, nullptr);
    EXPECT_EQ(all->text(), QStringLiteral("Zaznacz / Odznacz wszystkie"));
    EXPECT_TRUE(all->isChecked());
    EXPECT_GT(all->y(), group->geometry().bottom()) << "below the group";

    auto* exit = control<QPushButton>("B_ZatwierdzSkladRap");
    auto* generate = control<QPushButton>("B_GenerRaport");
    ASSERT_TRUE(exit && generate);
    EXPECT_EQ(exit->text(), QStringLiteral("Wyjdź"));
    EXPECT_EQ(generate->text(), QStringLiteral("Generuj Raport"));
    EXPECT_LT(exit->x(), generate->x()) << "Wyjdź on the left";
    EXPECT_GT(exit->y(), all->geometry().bottom()) << "buttons at the bottom";
}

TEST_F(PanelsControlsTest, ReportConfigurationTabOrderFollowsTheGroupThenButtons)
{
    auto* panel = control<QWidget>("P_SkladRaport");
    ASSERT_NE(panel, nullptr);
    // Shown first because controls on a hidden panel cannot take focus.
    panel->show();
    QStringList expected;
    for (const CheckCase& c : kSections)
        expected << QString::fromUtf8(c.name);
    expected << "B_ZatwierdzSkladRap"
             << "B_GenerRaport"
             << "CB_ZaznaczAll";

    // Focus starts on the first section box and Tab is pressed once for each remaining expected
    // name, recording where focus lands, so a skipped or misplaced control shows up in the walked
    // list.
    QWidget* current = control<QWidget>(kSections[0].name);
    current->setFocus();
    QStringList walked = {current->objectName()};
    for (qsizetype i = 1; i < expected.size(); ++i) {
        QTest::keyClick(current, Qt::Key_Tab);
        current = QApplication::focusWidget();
        ASSERT_NE(current, nullptr);
        walked << current->objectName();
    }
    EXPECT_EQ(walked, expected);
}

TEST_F(PanelsControlsTest, AboutPanelNamesTheProgram)
{
    auto* image = control<platform::PictureBox>("Image2");
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->size(), QSize(170, 120));
    const QPair<const char*, const char*> texts[] = {
        {"Label5", "Program wspomagający projektowanie Horyzontalnych Przewiertów Sterowanych rurami PE"},
        {"Label10", "WIRTAN 3.0"},
    };
    for (const auto& [name, text] : texts) {
        auto* label = control<QLabel>(name);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text(), QString::fromUtf8(text)) << name;
        // The height the label needs at its current width must fit its actual height, otherwise
        // the wrapped text would be clipped.
        EXPECT_LE(label->heightForWidth(label->width()), label->height()) << name << " is cut off";
        EXPECT_FALSE(label->geometry().intersects(image->geometry())) << name << " covers the picture";
    }
    EXPECT_NE(control<QLabel>("Label12"), nullptr);
    EXPECT_EQ(control<QPushButton>("Button1")->text(), QStringLiteral("Przejdź do programu"));
}

// The close mark lies on the caption bar by design; everything else keeps clear.
TEST_F(PanelsControlsTest, LayoutIsTidy)
{
    for (const PanelCase& c : kPanels) {
        SCOPED_TRACE(c.name);
        // Hidden so that its intended overlap with the caption bar is not counted by expectTidy.
        control<QWidget>(c.closeMark)->hide();
        formlayout::expectTidy(*control<QWidget>(c.name));
    }
}

} // namespace
