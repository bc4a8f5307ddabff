// What the window does while the user is typing in a field of the bore path:
// an up-down click first finishes the edit as leaving the field would, and a
// resize lays out and redraws without touching the text being typed. Either
// way the window ends as it would have had the field been left with Tab first.

#include "mainwindow_fixture.h"

#include "platform/numbers.h"
#include "platform/widgets/edit.h"
#include "platform/widgets/updown.h"
#include "support/testnames.h"

#include <QResizeEvent>

#include <map>
#include <ostream>

namespace {

using platform::UpDown;

constexpr int kTrajectoryTab = 2;

// Every field of the window with its text and colour, and every up-down
// position: what the user sees of the inputs and the results.
using WindowState = std::map<QString, QString>;

// What differs between two states, one line per control.
QStringList differences(const WindowState& seen, const WindowState& expected)
{
    QStringList lines;
    for (const auto& [name, value] : expected) {
        const auto found = seen.find(name);
        const QString actual = found == seen.end() ? QStringLiteral("(none)") : found->second;
        if (actual != value)
            lines << name + QStringLiteral(": ") + actual + QStringLiteral(" instead of ") + value;
    }
    return lines;
}

class PathFieldBeingTyped : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        window->pageControl()->setCurrentIndex(kTrajectoryTab);
    }

    // The user clicks into the field, selects its text and types over it.
    void typeOver(const char* name, const QString& typed) const
    {
        auto* field = control<platform::Edit>(name);
        QTest::mouseClick(field, Qt::LeftButton);
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(field, typed);
    }

    static void tabOut() { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); }

    // A click of the mouse on one arrow of the up-down.
    void clickArrow(const char* name, UpDown::Button button) const
    {
        auto* upDown = control<UpDown>(name);
        const int y = button == UpDown::Button::Up ? upDown->height() / 4 : upDown->height() * 3 / 4;
        QTest::mouseClick(upDown, Qt::LeftButton, Qt::NoModifier, QPoint(upDown->width() / 2, y));
    }

    WindowState state() const
    {
        WindowState seen;
        for (const platform::Edit* field : window->findChildren<platform::Edit*>())
            seen[field->objectName()] = field->text() + QStringLiteral(" | ") + field->color().name();
        for (const UpDown* upDown : window->findChildren<UpDown*>())
            seen[upDown->objectName()] = QString::number(upDown->position());
        return seen;
    }

    // The window as it stands after the same steps in a fresh window.
    template <typename Steps> WindowState stateOfFreshWindow(Steps steps)
    {
        window.reset();
        dialogs.clear();
        SetUp();
        steps();
        return state();
    }

    QString text(const char* name) const { return control<QLineEdit>(name)->text(); }

    platform::LocaleOverride comma{QLocale(QLocale::Polish, QLocale::Poland)};
};

// A field typed over, then a click on an up-down arrow that is not its own.
struct ArrowCase {
    const char* name;
    const char* field;
    const char* typed;
    const char* upDown;
    UpDown::Button button;
    const char* shown; // what the field shows after the click
};

void PrintTo(const ArrowCase& c, std::ostream* out)
{
    *out << c.name;
}

class ArrowClick : public PathFieldBeingTyped, public ::testing::WithParamInterface<ArrowCase> {};

TEST_P(ArrowClick, FinishesTheEditFirst)
{
    const ArrowCase& c = GetParam();
    const QString typed = QString::fromUtf8(c.typed);
    const WindowState tabFirst = stateOfFreshWindow([&] {
        typeOver(c.field, typed);
        tabOut();
        clickArrow(c.upDown, c.button);
    });

    const WindowState clicked = stateOfFreshWindow([&] {
        typeOver(c.field, typed);
        clickArrow(c.upDown, c.button);
    });
    EXPECT_EQ(text(c.field), QString::fromUtf8(c.shown));
    EXPECT_TRUE(dialogs.messages().isEmpty()) << dialogs.messages().join(u'\n').toStdString();
    EXPECT_EQ(differences(clicked, tabFirst), QStringList());
}

INSTANTIATE_TEST_SUITE_P(TypedThenArrow, ArrowClick,
                         ::testing::Values(ArrowCase{"DepthCThenDepthDUp", "LE_Traj_Hwe", "9", "UD_Traj_Hwy",
                                                     UpDown::Button::Up, "9,0"},
                                           ArrowCase{"EntryAngleThenDepthDDown", "LE_Traj_beta", "15,69",
                                                     "UD_Traj_Hwy", UpDown::Button::Down, "15,5"},
                                           ArrowCase{"DepthDThenEntryAngleUp", "LE_Traj_Hwy", "6,62",
                                                     "UD_Traj_KatWy", UpDown::Button::Up, "6,6"},
                                           ArrowCase{"ExitAngleThenDepthCUp", "LE_Traj_alfa", "12",
                                                     "UD_Traj_Hwe", UpDown::Button::Up, "12,0"}),
                         testnames::ByName());

// A field emptied holds no number and refuses the edit: the box comes once
// and the click does nothing, so the depth beside the arrow and its position
// stay, and so does what the user typed.
TEST_F(PathFieldBeingTyped, ARefusedEditStopsTheClick)
{
    typeOver("LE_Traj_Hwe", QString());
    QTest::keyClick(control<QWidget>("LE_Traj_Hwe"), Qt::Key_Backspace);
    clickArrow("UD_Traj_Hwy", UpDown::Button::Up);
    EXPECT_EQ(dialogs.messages().size(), 1);
    EXPECT_EQ(text("LE_Traj_Hwy"), QStringLiteral("6,0"));
    EXPECT_EQ(control<UpDown>("UD_Traj_Hwy")->position(), 60);
    EXPECT_EQ(text("LE_Traj_Hwe"), QString());
}

// The user types 4, the window is resized by a few pixels, the user types 00
// and leaves the field: the path is the one of 400 m, as without the resize.
TEST_F(PathFieldBeingTyped, AResizeLeavesTheTextBeingTyped)
{
    const QSize resized = window->size() + QSize(3, 2);
    const WindowState withoutResize = stateOfFreshWindow([&] {
        window->resize(resized);
        QApplication::processEvents();
        typeOver("LE_Traj_L", QStringLiteral("400"));
        tabOut();
    });

    const WindowState withResize = stateOfFreshWindow([&] {
        typeOver("LE_Traj_L", QStringLiteral("4"));
        window->resize(resized);
        QApplication::processEvents();
        ASSERT_EQ(window->size(), resized);
        EXPECT_EQ(text("LE_Traj_L"), QStringLiteral("4"));
        QTest::keyClicks(control<QWidget>("LE_Traj_L"), QStringLiteral("00"));
        tabOut();
    });
    EXPECT_EQ(text("LE_Traj_L"), QStringLiteral("400,0"));
    EXPECT_EQ(differences(withResize, withoutResize), QStringList());
}

} // namespace
