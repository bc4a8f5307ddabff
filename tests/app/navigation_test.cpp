// Moving about the window by keyboard and wheel: the keyboard leaves the
// calculation-point grid as any control, the wheel changes only the control
// that holds the focus, and Enter presses the button that holds it.

#include "mainwindow_fixture.h"

#include "platform/widgets/combobox.h"
#include "platform/widgets/stringgrid.h"
#include "platform/widgets/trackbar.h"
#include "support/pointerevents.h"

#include <QSignalSpy>
#include <QTabBar>

#include <memory>
#include <ostream>

namespace {

constexpr int kProjectTab = 0;
constexpr int kParametersTab = 1;
constexpr int kTrajectoryTab = 2;
constexpr int kDrillingFluidTab = 4;

class NavigationTest : public MainWindowTest {
protected:
    QTabBar* tabs() const { return window->pageControl()->tabBar(); }
    void clickTab(int index) const
    {
        QTest::mouseClick(tabs(), Qt::LeftButton, Qt::NoModifier, tabs()->tabRect(index).center());
    }
    void click(const char* name) const { QTest::mouseClick(control<QWidget>(name), Qt::LeftButton); }
    // A key typed wherever the focus is.
    static void typeKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(static_cast<QWidget*>(nullptr), key, modifiers);
    }
    static QWidget* focused() { return QApplication::focusWidget(); }
};

// From the tab row Shift+Tab enters the grid, the last control of its page;
// from the grid Tab and Shift+Tab go on to the neighbouring controls and
// Ctrl+Tab to the next page, as from any control.
TEST_F(NavigationTest, TheKeyboardLeavesTheCalculationPointGrid)
{
    auto* grid = control<platform::StringGrid>("Tab_S");
    clickTab(kDrillingFluidTab);
    ASSERT_EQ(focused(), tabs());

    typeKey(Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_EQ(focused(), grid);
    typeKey(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(focused(), control<QWidget>("But_UsunPobl"));

    typeKey(Qt::Key_Tab);
    ASSERT_EQ(focused(), grid);
    typeKey(Qt::Key_Tab);
    EXPECT_NE(focused(), grid);
    EXPECT_FALSE(grid->isAncestorOf(focused()));

    typeKey(Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_EQ(focused(), grid);
    typeKey(Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(window->pageControl()->currentIndex(), kProjectTab);
    EXPECT_EQ(focused(), tabs());
}

// A wheel turned over a list or the track bar that does not hold the focus
// changes nothing and runs no handler.
struct WheelCase {
    const char* control;
    int tab;
    int notches;
};

void PrintTo(const WheelCase& c, std::ostream* out)
{
    *out << c.control;
}

class WheelWithoutFocus : public NavigationTest, public ::testing::WithParamInterface<WheelCase> {};

TEST_P(WheelWithoutFocus, ChangesNothing)
{
    const WheelCase& c = GetParam();
    clickTab(c.tab);
    QWidget* wheeled = control<QWidget>(c.control);
    ASSERT_NE(focused(), wheeled);
    auto* bar = qobject_cast<platform::TrackBar*>(wheeled);
    const char* value = bar ? "position" : "currentIndex";
    const int before = wheeled->property(value).toInt();
    const auto handlers = bar ? std::make_unique<QSignalSpy>(bar, &platform::TrackBar::changed)
                              : std::make_unique<QSignalSpy>(qobject_cast<platform::ComboBox*>(wheeled),
                                                             &platform::ComboBox::changed);
    pointer::turnWheel(*wheeled, c.notches);
    EXPECT_EQ(wheeled->property(value).toInt(), before);
    EXPECT_EQ(handlers->count(), 0);
    EXPECT_NE(focused(), wheeled);
    EXPECT_NE(wheeled->focusPolicy() & Qt::WheelFocus, Qt::WheelFocus) << "the wheel gives it no focus";
}

INSTANTIATE_TEST_SUITE_P(Controls, WheelWithoutFocus,
                         ::testing::Values(WheelCase{"CombBox_Klasa", kParametersTab, -1},
                                           WheelCase{"CombBox_TempRury", kParametersTab, -1},
                                           WheelCase{"CB_RodzajGruntuTyp", kDrillingFluidTab, -1},
                                           WheelCase{"TrackBar1", kTrajectoryTab, 3}),
                         [](const ::testing::TestParamInfo<WheelCase>& info) {
                             return std::string(info.param.control);
                         });

// The list that holds the focus still takes the wheel.
TEST_F(NavigationTest, TheFocusedListTakesTheWheel)
{
    auto* klasa = control<platform::ComboBox>("CombBox_Klasa");
    const int before = klasa->currentIndex();
    klasa->setFocus(Qt::MouseFocusReason);
    pointer::turnWheel(*klasa, -1);
    EXPECT_EQ(klasa->currentIndex(), before + 1);
}

// Enter on the focused OBLICZ presses it once, as Space does.
class EnterOnButton : public NavigationTest, public ::testing::WithParamInterface<Qt::Key> {};

TEST_P(EnterOnButton, PressesIt)
{
    clickTab(kDrillingFluidTab);
    click("LE_HwodyGrunt");
    typeKey(Qt::Key_Tab);
    ASSERT_EQ(focused(), control<QWidget>("But_Szczel_Oblicz"));
    typeKey(GetParam(), GetParam() == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
    EXPECT_EQ(dialogs.messages(), QStringList{QStringLiteral("Wprowadź poprawne dane warstw gruntu!")});
}

INSTANTIATE_TEST_SUITE_P(Keys, EnterOnButton, ::testing::Values(Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space),
                         [](const ::testing::TestParamInfo<Qt::Key>& info) {
                             return info.param == Qt::Key_Return  ? std::string("Return")
                                    : info.param == Qt::Key_Enter ? std::string("KeypadEnter")
                                                                  : std::string("Space");
                         });

} // namespace
