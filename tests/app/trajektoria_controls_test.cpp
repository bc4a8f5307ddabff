// The controls of the tab "Trajektoria przewiertu": the stored form with every
// named control at its default, and the tab as the user sees it at the design
// window size (nothing overlapping, nothing cut off, every caption readable).

#include "mainwindow_fixture.h"

#include "app/forms.h"

#include "platform/widgets/colors.h"
#include "platform/widgets/edit.h"
#include "platform/widgets/groupbox.h"
#include "platform/widgets/labelededit.h"
#include "platform/widgets/picturebox.h"
#include "platform/widgets/trackbar.h"
#include "platform/widgets/updown.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>

#include <tuple>
#include <utility>

namespace {

using platform::colors::infoBk;
using platform::colors::menu;
using platform::colors::window;

// What the user can do with a field decides its colour, its tab stop and
// whether it takes typing.
enum class Role { Input, Result, Status };

// One row of the edit table. The name, caption, start text and tooltip are UTF-8 literals that the
// test converts with QString::fromUtf8 and compares verbatim. The role decides the expected
// read-only state, focus policy and colour in one place.
struct EditCase {
    const char* name;
    // Null only for the three E_ rows; the test then requires the control to be a plain Edit
    // rather than a LabeledEdit, so a caption cannot be added to them unnoticed.
    const char* label; // nullptr: a readout edit without a caption of its own
    // Start text in the form, compared exactly, so numbers carry the decimal comma ("200,0"). An
    // empty literal requires a blank field, as every Result row except E_ZaglPrzeszkody has.
    const char* text;
    // Expected tool tip, compared for equality. An empty literal therefore requires that the
    // control has no tool tip at all, and the trailing spaces in some hints must match too.
    const char* hint;
    Role role;
    // Defaults to true. Only LE_prostyL5 and LE_prostyL1 override it, so they are the only edits
    // expected to start disabled.
    bool enabled = true;
};

// Every named edit of the tab. Each row is checked on its own, so order does not matter here. The
// panel test reuses this table to require that each of these edits lies inside PanelTrajektoria.
const EditCase kEdits[] = {
    {"LE_Traj_L", "Odległość FA [m] L=", "200,0", "Odległość pozioma pomiędzy punktem wejścia F i wyjścia A ",
     Role::Input},
    {"LE_prostyL5", "Odległość FE [m] L5=", "0",
     "Odległość pozioma pomiędzy początkiem i końcem odcinka prostoliniowego FE", Role::Input, false},
    {"LE_prostyL1", "Odległość BA [m] L1=", "0",
     "Odległość pozioma pomiędzy początkiem i końcem odcinka prostoliniowego BA", Role::Input, false},
    {"LE_Traj_MinR", "Min. promień krzywizny [m]:", "60,0", "Minimalny promień odcinków zakrzywionych",
     Role::Input},
    {"LE_Traj_Hwy", "Zagłębienie punktu D [m] HD=", "6,0", "Zagłębienie punktu D od poziomu wejścia ",
     Role::Input},
    {"LE_Traj_Hwe", "Zagłębienie punktu C [m] HC=", "6,0", "Zagłębienie punktu C od poziomu wyjścia ",
     Role::Input},
    {"LE_Traj_beta", "Kąt wejścia w punkcie F [°]:", "15,0", "Kąt wejścia przewiertu w punkcie F ",
     Role::Input},
    {"LE_Traj_alfa", "Kąt wyjścia w punkcie A [°]:", "15,0", "Kąt wyjścia przewiertu w punkcie A ",
     Role::Input},
    {"LE_MinWspBWybInst", "Min. wsp. bezpieczeństwa [-]:", "2,00", "", Role::Input},
    {"LE_Traj_L4", "Odległość ED [m] L4=", "",
     "Odległość pozioma pomiędzy początkiem i końcem odcinka krzywoliniowego  ED", Role::Result},
    {"LE_Traj_L3", "Odległość DC [m] L3=", "",
     "Odległość pozioma pomiędzy początkiem i końcem odcinka prostoliniowego DC", Role::Result},
    {"LE_Traj_L2", "Odległość CB [m] L2=", "",
     "Odległość pozioma pomiędzy początkiem i końcem odcinka krzywoliniowego CB", Role::Result},
    {"LE_Traj_Rwy", "Promień odcinka ED [m]:", "", "Promień gięcia odcinka ED", Role::Result},
    {"LE_Traj_Rwe", "Promień odcinka CB [m]:", "", "Promień gięcia odcinka CB", Role::Result},
    {"LE_Traj_Status", " ", "Trajektoria prawidłowa!", "", Role::Status},
    {"LE_DopSilaCiagn", "Dopuszczalna siła instalacyjna [kN]:", "", "Dopuszczalna siła ciągnięcia rury",
     Role::Result},
    {"LE_SilaCiagn", "Max. siła instalacyjna [kN]:", "", "Obliczona siła ciągnięcia rury", Role::Result},
    {"LE_MaxCisnInstal", "Max. ciśn. różnicowe [kPa]:", "", "", Role::Result},
    {"LE_KrytCisnWybInstal", "Ciśn. wyboczenia rury [kPa]:", "", "", Role::Result},
    {"LE_WspBezpInst", "Wsp. bezpieczeństwa [-]:", "", "", Role::Result},
    {"E_odlgPokaz", nullptr, "", "", Role::Result},
    {"E_ZaglOsiPrzew", nullptr, "", "", Role::Result},
    {"E_ZaglPrzeszkody", nullptr, "0,0", "", Role::Result},
    {"LE_WprowOdlegPrzesz", "Odległość od punktu wejścia F [m]:", "0,0",
     "Odległość przeszkody od punktu wejścia F", Role::Input},
    {"LE_ZaglPrzesz", "Zagłębienie od poziomu wejścia [m]:", "0,0",
     "Zagłębienie przeszkody od poziomu wejścia", Role::Input},
};

// Ties an up-down to the labelled edit it must sit against and to a hidden plain edit that must
// hold the up-down's start position as text.
struct UpDownCase {
    const char* name;
    const char* beside;
    const char* hiddenEdit;
    // The range and the start position. The hidden copy is compared with
    // QString::number(position), e.g. 30 gives "30". That is not the visible edit's text:
    // LE_Traj_beta shows "15,0" beside a position of 30.
    int min;
    int max;
    int position;
};

// The hidden copies Edit1 to Edit4 pair one-to-one with the four up-downs, in the same order as
// their visible edits in kEdits.
const UpDownCase kUpDowns[] = {
    {"UD_Traj_Hwy", "LE_Traj_Hwy", "Edit1", 1, 1000, 6},
    {"UD_Traj_Hwe", "LE_Traj_Hwe", "Edit2", 1, 1000, 6},
    {"UD_Traj_KatWy", "LE_Traj_beta", "Edit3", 10, 70, 30},
    {"UD_Traj_KatWe", "LE_Traj_alfa", "Edit4", 10, 70, 30},
};

// The object name, the visible caption and the tool tip of a push button. The caption is also
// measured against the button width in the layout test.
struct ButtonCase {
    const char* name;
    const char* caption;
    const char* hint;
};

// The double spaces inside two hints are part of the expected text, because the tool tips are
// compared verbatim.
const ButtonCase kButtons[] = {
    {"B_UsunPrzeszk", "Usuń", "Usuwa przeszkody zlokalizowane na aktualnej pozycji suwaka"},
    {"B_WprowadzPrzeszk", "Wprowadź", "Wprowadza przeszkodę  zgodnie z podaną odległością  i zagłębieniem"},
    {"B_NastepnaPrzesz", ">", "Przełącza pomiędzy  przeszkodami zlokalizowanymi na aktualnej pozycji suwaka"},
};

// Captions that the readout and the verdicts put into these controls later; each must fit.
const QStringList kDistanceCaptions = {
    "Odcinek L5+L4 - odległość od punktu F [m]:", "Odcinek L3 - odległość od punktu F [m]:",
    "Odcinek L3 - odległość od punktu A [m]:", "Odcinek L1+L2 - odległość od punktu A [m]:"};
// As with the distance captions, the form must start with the first entry. The layout test
// requires every entry to fit the label width with no margin allowed.
const QStringList kAxisCaptions = {"Zagłębienie osi przewiertu od poziomu wejścia [m]:",
                                   "Zagłębienie osi przewiertu od poziomu wyjścia [m]:"};
// The obstacle depth captions, checked the same way as the axis captions: the first entry is the
// start text and every entry must fit.
const QStringList kObstacleCaptions = {"Zagłębienie przeszkody od poziomu wejścia [m]:",
                                       "Zagłębienie przeszkody od poziomu wyjścia [m]:"};
// The first verdict equals LE_Traj_Status's start text in kEdits. Each verdict must fit the status
// edit with 8 pixels reserved for frame and inner margins.
const QStringList kVerdicts = {
    "Trajektoria prawidłowa!",
    "Promień odcinka CB mniejszy od minimalnego promienia krzywizny!",
    "Promień odcinka ED mniejszy od minimalnego promienia krzywizny!",
    "Długość odcinka DC mniejsza od zera!",
    "Promień krzywizny mniejszy od minimalnego promienia gięcia dla rur PE!",
    "Siła instalacyjna większa od dopuszczalnej! Zastosuj balastowanie lub inną klasę rury.",
    "Współczynnik bezpieczeństwa mniejszy od minimalnego! Zastosuj balastowanie lub inną klasę rury."};

// The fields the Tab key visits, in the order of the Enter chain.
const QStringList kTabOrder = {"LE_Traj_L",         "LE_prostyL5",         "LE_prostyL1",  "LE_Traj_MinR",
                               "LE_Traj_Hwy",       "LE_Traj_Hwe",         "LE_Traj_beta", "LE_Traj_alfa",
                               "LE_MinWspBWybInst", "LE_WprowOdlegPrzesz", "LE_ZaglPrzesz"};

// The stored form on its own: what the form description gives each control
// before any handler has touched it.
class TrajektoriaFormTest : public ::testing::Test {
protected:
    // Builds the form straight onto a bare QWidget, with no main window and no handlers connected.
    // What the tests read are therefore the stored defaults.
    void SetUp() override { ui.setupUi(&tab); }

    // Searches the whole tree below the tab by object name. A missing control records a non-fatal
    // failure naming it and returns nullptr, so callers still ASSERT before dereferencing.
    template <typename T> T* find(const char* name) const
    {
        T* found = tab.findChild<T*>(QString::fromUtf8(name));
        EXPECT_NE(found, nullptr) << "no control " << name;
        return found;
    }

    // Declared before ui, so the tab outlives the pointers that setupUi stores in ui. The tab owns
    // every created control.
    QWidget tab;
    Ui::TabTrajektoria ui;
};

TEST_F(TrajektoriaFormTest, EditsCarryTheirCaptionsHintsTextsAndColours)
{
    for (const EditCase& c : kEdits) {
        SCOPED_TRACE(c.name);
        auto* edit = find<platform::Edit>(c.name);
        ASSERT_NE(edit, nullptr);
        // The cast yields nullptr for a plain Edit. That lets one lookup separate captioned fields
        // from bare readouts.
        auto* labeled = qobject_cast<platform::LabeledEdit*>(edit);
        if (c.label) {
            ASSERT_NE(labeled, nullptr);
            EXPECT_EQ(labeled->labelText(), QString::fromUtf8(c.label));
            EXPECT_EQ(labeled->labelPosition(), platform::LabeledEdit::Left);
        } else {
            EXPECT_EQ(labeled, nullptr);
        }
        EXPECT_EQ(edit->text(), QString::fromUtf8(c.text));
        EXPECT_EQ(edit->toolTip(), QString::fromUtf8(c.hint));
        EXPECT_EQ(edit->isEnabled(), c.enabled);
        EXPECT_FALSE(edit->isHidden());
        // Only inputs are writable and reachable by Tab. Results and the status accept a click but
        // are skipped by Tab.
        EXPECT_EQ(edit->isReadOnly(), c.role != Role::Input);
        EXPECT_EQ(edit->focusPolicy(), c.role == Role::Input ? Qt::StrongFocus : Qt::ClickFocus);
        // Input rows expect window, the single Status row expects infoBk, and every Result row
        // expects menu.
        const QColor expected = c.role == Role::Input ? window : c.role == Role::Status ? infoBk : menu;
        EXPECT_EQ(edit->color(), expected);
    }
}

TEST_F(TrajektoriaFormTest, UpDownsStandAtTheRightEdgeOfTheirEditsWithHiddenCopies)
{
    for (const UpDownCase& c : kUpDowns) {
        SCOPED_TRACE(c.name);
        auto* upDown = find<platform::UpDown>(c.name);
        auto* edit = find<platform::LabeledEdit>(c.beside);
        auto* hidden = find<platform::Edit>(c.hiddenEdit);
        ASSERT_TRUE(upDown && edit && hidden);
        EXPECT_EQ(upDown->min(), c.min);
        EXPECT_EQ(upDown->max(), c.max);
        EXPECT_EQ(upDown->position(), c.position);
        EXPECT_EQ(upDown->increment(), 1);
        // A shared parent is required first, so that the x and y comparisons below use the same
        // coordinate system.
        EXPECT_EQ(upDown->parentWidget(), edit->parentWidget());
        // QRect::right() is x + width - 1. An edit at x = 100 that is 80 wide has right() 179, so
        // the up-down must start at 180, touching the edit without overlap.
        EXPECT_EQ(upDown->x(), edit->geometry().right() + 1);
        EXPECT_EQ(upDown->y(), edit->y());
        EXPECT_EQ(upDown->height(), edit->height());
        EXPECT_TRUE(hidden->isHidden());
        EXPECT_EQ(hidden->text(), QString::number(c.position));
    }
}

TEST_F(TrajektoriaFormTest, CouplingBoxesSitBetweenTheRowsTheyJoin)
{
    const std::tuple<const char*, const char*, const char*> boxes[] = {
        {"CB_PolaczH", "LE_Traj_Hwy", "LE_Traj_Hwe"}, {"CB_PolaczK", "LE_Traj_beta", "LE_Traj_alfa"}};
    for (const auto& [name, upper, lower] : boxes) {
        SCOPED_TRACE(name);
        auto* box = find<QCheckBox>(name);
        auto* first = find<QWidget>(upper);
        auto* second = find<QWidget>(lower);
        ASSERT_TRUE(box && first && second);
        EXPECT_FALSE(box->isChecked());
        EXPECT_TRUE(box->text().isEmpty());
        EXPECT_EQ(box->focusPolicy(), Qt::ClickFocus);
        // The box's vertical centre must lie strictly between the centres of the two rows it
        // couples. It must also start past the upper row's last column, so it stands to the right
        // of the rows rather than on them.
        const int middle = box->geometry().center().y();
        EXPECT_GT(middle, first->geometry().center().y());
        EXPECT_LT(middle, second->geometry().center().y());
        EXPECT_GT(box->x(), first->geometry().right());
    }
}

TEST_F(TrajektoriaFormTest, LabelsAndButtonsOfReadoutAndObstacles)
{
    auto* distance = find<QLabel>("L_OdlgOpis");
    ASSERT_NE(distance, nullptr);
    EXPECT_EQ(distance->text(), kDistanceCaptions.front());
    // testFlag is used because the alignment may also carry a vertical flag; only the horizontal
    // right alignment is required.
    EXPECT_TRUE(distance->alignment().testFlag(Qt::AlignRight));
    auto* axis = find<QLabel>("L_ZaglPrzew");
    auto* obstacle = find<QLabel>("L_ZaglPrzesz");
    ASSERT_TRUE(axis && obstacle);
    EXPECT_EQ(axis->text(), kAxisCaptions.front());
    EXPECT_EQ(obstacle->text(), kObstacleCaptions.front());

    for (const ButtonCase& c : kButtons) {
        SCOPED_TRACE(c.name);
        auto* button = find<QPushButton>(c.name);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->text(), QString::fromUtf8(c.caption));
        EXPECT_EQ(button->toolTip(), QString::fromUtf8(c.hint));
        EXPECT_EQ(button->focusPolicy(), Qt::ClickFocus);
    }

    auto* group = find<platform::GroupBox>("GB_Przeszkody");
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->title(), QStringLiteral("Przeszkody"));
    // The two obstacle inputs and two of the buttons must be inside GB_Przeszkody at any depth,
    // which isAncestorOf allows.
    for (const char* member : {"LE_WprowOdlegPrzesz", "LE_ZaglPrzesz", "B_UsunPrzeszk", "B_WprowadzPrzeszk"})
        EXPECT_TRUE(group->isAncestorOf(find<QWidget>(member))) << member;
    auto* next = find<QWidget>("B_NastepnaPrzesz");
    auto* readout = find<QWidget>("E_ZaglPrzeszkody");
    // The next-obstacle button is the exception: it lies outside the group, on the same row as the
    // E_ZaglPrzeszkody readout and to its right.
    EXPECT_FALSE(group->isAncestorOf(next));
    EXPECT_EQ(next->parentWidget(), readout->parentWidget());
    EXPECT_EQ(next->y(), readout->y());
    EXPECT_GT(next->x(), readout->geometry().right());
}

TEST_F(TrajektoriaFormTest, PanelHoldsTheControlsAndTheDrawingLiesBelowIt)
{
    auto* panel = find<QWidget>("PanelTrajektoria");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(tab.objectName(), QStringLiteral("TabTrajektoria"));
    // The panel has a fixed stored size, and every edit of kEdits must be somewhere beneath it.
    EXPECT_EQ(panel->size(), QSize(985, 290));
    EXPECT_EQ(panel->parentWidget(), &tab);
    for (const EditCase& c : kEdits)
        EXPECT_TRUE(panel->isAncestorOf(find<QWidget>(c.name))) << c.name;

    auto* track = find<platform::TrackBar>("TrackBar1");
    ASSERT_NE(track, nullptr);
    EXPECT_EQ(track->parentWidget(), &tab);
    EXPECT_EQ(track->geometry().topLeft(), QPoint(35, 295));
    EXPECT_EQ(track->height(), 25);
    EXPECT_EQ(track->minimum(), 0);
    // The test reads the lower end through minimum() and the upper end through max(), as the
    // TrackBar offers them.
    EXPECT_EQ(track->max(), 730);
    EXPECT_EQ(track->position(), 0);
    EXPECT_EQ(track->orientation(), Qt::Horizontal);
    EXPECT_EQ(track->focusPolicy(), Qt::ClickFocus);
    // bottom() is the panel's last pixel row. The track may start right after the panel but never
    // overlap it.
    EXPECT_LE(panel->geometry().bottom(), track->y());

    auto* box = find<QScrollArea>("ScrollBox1");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->parentWidget(), &tab);
    EXPECT_EQ(box->geometry().topLeft(), QPoint(5, 320));
    EXPECT_EQ(box->frameShape(), QFrame::NoFrame);
    EXPECT_EQ(box->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(box->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    // With widgetResizable off, the content widget keeps its own size. Only the vertical bar can
    // appear when that content is taller than the box, since the horizontal bar is always off.
    EXPECT_FALSE(box->widgetResizable());
    EXPECT_EQ(box->palette().color(QPalette::Window), platform::colors::white);
    EXPECT_TRUE(box->autoFillBackground());
    EXPECT_LE(track->geometry().bottom(), box->y());

    auto* image = find<platform::PictureBox>("Image1");
    auto* cursor = find<platform::PictureBox>("Image_Kreska");
    ASSERT_TRUE(image && cursor);
    // The drawing and the cursor line are children of the scroll area's content widget, so they
    // scroll together. The drawing is placed 2 pixels left of the content edge.
    EXPECT_EQ(image->parentWidget(), box->widget());
    EXPECT_EQ(image->pos(), QPoint(-2, 0));
    EXPECT_EQ(cursor->parentWidget(), box->widget());
    // The cursor is a 1 by 100 pixel strip.
    EXPECT_EQ(cursor->geometry(), QRect(40, 61, 1, 100));
    EXPECT_TRUE(cursor->stretch());
}

TEST_F(TrajektoriaFormTest, TabKeyVisitsTheInputsInTheOrderOfTheEnterChain)
{
    QStringList visited;
    QWidget* start = find<QWidget>("LE_Traj_L");
    ASSERT_NE(start, nullptr);
    QWidget* w = start;
    // nextInFocusChain is circular, so the loop stops after one full round back at LE_Traj_L. Any
    // widget not named in kTabOrder is skipped, so only the relative order of the listed fields is
    // compared.
    do {
        if (kTabOrder.contains(w->objectName()))
            visited << w->objectName();
        w = w->nextInFocusChain();
    } while (w != start);
    EXPECT_EQ(visited, kTabOrder);
}

// The tab in the real window at the design size, with the application font.
class TrajektoriaLayoutTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        // Index 2 of the page control is the tab under test. processEvents lets the newly shown
        // page lay out before any geometry is read.
        window->pageControl()->setCurrentIndex(2);
        QApplication::processEvents();
        panel = control<QWidget>("PanelTrajektoria");
        ASSERT_NE(panel, nullptr);
    }

    // Frames drawn as horizontal or vertical lines are exempt from the overlap check, because the
    // coupling boxes sit across them.
    static bool isLine(const QWidget* w)
    {
        auto* frame = qobject_cast<const QFrame*>(w);
        return frame && (frame->frameShape() == QFrame::HLine || frame->frameShape() == QFrame::VLine);
    }

    // Every shown control lies inside its container's client area and clear of
    // its shown siblings; only the bracket lines carry the coupling boxes.
    static void expectTidy(const QWidget* container)
    {
        // For a group box only the contents rect counts, which excludes its frame. Any other
        // container uses its full rect.
        const QRect area =
            qobject_cast<const QGroupBox*>(container) ? container->contentsRect() : container->rect();
        QList<const QWidget*> shown;
        for (const QObject* child : container->children()) {
            auto* w = qobject_cast<const QWidget*>(child);
            // Hidden children are left out, so a hidden control may share space with a shown one
            // without failing the check.
            if (w && w->isVisible())
                shown << w;
        }
        // Each pair is compared once (j > i). Group boxes are then checked recursively against
        // their own contents rect; other nested containers are not descended into.
        for (int i = 0; i < shown.size(); ++i) {
            const QWidget* a = shown[i];
            EXPECT_TRUE(area.contains(a->geometry())) << qPrintable(a->objectName()) << " is cut off";
            for (int j = i + 1; j < shown.size(); ++j) {
                const QWidget* b = shown[j];
                if (isLine(a) || isLine(b))
                    continue;
                EXPECT_FALSE(a->geometry().intersects(b->geometry()))
                    << qPrintable(a->objectName()) << " overlaps " << qPrintable(b->objectName());
            }
            if (qobject_cast<const QGroupBox*>(a))
                expectTidy(a);
        }
    }

    // The text fits the control's width less its frame and inner margins.
    static void expectFits(const QWidget* w, const QString& text, int margins)
    {
        // The text is measured with the widget's own font. The margin comes from the caller: 0 for
        // labels, 8 for edits and buttons, 10 for group titles.
        EXPECT_LE(w->fontMetrics().horizontalAdvance(text) + margins, w->width())
            << qPrintable(w->objectName()) << " cannot show \"" << qPrintable(text) << "\"";
    }

    // Set in SetUp, which stops the test when the panel is missing.
    QWidget* panel = nullptr;
};

TEST_F(TrajektoriaLayoutTest, NothingOverlapsAndNothingIsCutOff)
{
    expectTidy(panel);
    // The panel's last row must not reach the track bar in the real window either.
    EXPECT_LE(panel->geometry().bottom(), control<QWidget>("TrackBar1")->y());
}

TEST_F(TrajektoriaLayoutTest, EveryCaptionAndVerdictFitsItsControl)
{
    // Each label is paired with all the captions it may show, not just its start text.
    for (const auto& [name, captions] :
         {std::pair{"L_OdlgOpis", kDistanceCaptions}, std::pair{"L_ZaglPrzew", kAxisCaptions},
          std::pair{"L_ZaglPrzesz", kObstacleCaptions}}) {
        auto* label = control<QLabel>(name);
        ASSERT_NE(label, nullptr);
        for (const QString& caption : captions)
            expectFits(label, caption, 0);
    }
    auto* status = control<QWidget>("LE_Traj_Status");
    ASSERT_NE(status, nullptr);
    for (const QString& verdict : kVerdicts)
        expectFits(status, verdict, 8);
    // A range on the straight DC of a bore over a kilometre long.
    expectFits(control<QWidget>("E_odlgPokaz"), QStringLiteral("1045,3 - 1154,7"), 8);
    for (const ButtonCase& c : kButtons)
        expectFits(control<QWidget>(c.name), QString::fromUtf8(c.caption), 8);
    // findChildren is recursive, so this covers every group box at any depth inside the panel.
    for (QGroupBox* group : panel->findChildren<QGroupBox*>())
        expectFits(group, group->title(), 10);
}

} // namespace
