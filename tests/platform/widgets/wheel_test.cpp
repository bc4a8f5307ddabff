// The wheel changes only the control that holds the focus: turned over a
// list, the track bar or the tab row while a field holds the focus, it
// changes nothing and runs no handler; once the control holds the focus it
// takes the wheel.

#include "platform/widgets/combobox.h"
#include "platform/widgets/edit.h"
#include "platform/widgets/pagecontrol.h"
#include "platform/widgets/trackbar.h"
#include "support/pointerevents.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTabBar>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>

namespace {

// A control that takes the wheel, its value and the signal its handler
// runs on.
struct Wheeled {
    const char* name;
    // make creates the control as a child of the test window, and the window then owns it.
    std::function<QWidget*(QWidget* parent)> make;
    std::function<int(QWidget*)> value;
    // A new spy is made in each test, so its count starts from that point.
    std::function<std::unique_ptr<QSignalSpy>(QWidget*)> handler;
    // For the tab row this is the tab bar; for the other controls it is the control itself.
    std::function<QWidget*(QWidget*)> wheeledPart; // where the pointer is
};

void PrintTo(const Wheeled& w, std::ostream* out)
{
    *out << w.name;
}

// itself is the wheeledPart for controls that take the wheel directly.
QWidget* itself(QWidget* widget)
{
    return widget;
}

Wheeled comboBox()
{
    return {
        "ComboBox",
        [](QWidget* parent) {
            auto* combo = new platform::ComboBox(parent);
            combo->addItems({QStringLiteral("SDR 11"), QStringLiteral("SDR 13,6"), QStringLiteral("SDR 17")});
            return combo;
        },
        [](QWidget* w) { return static_cast<platform::ComboBox*>(w)->currentIndex(); },
        [](QWidget* w) {
            return std::make_unique<QSignalSpy>(static_cast<platform::ComboBox*>(w),
                                                &platform::ComboBox::changed);
        },
        itself};
}

Wheeled trackBar()
{
    return {"TrackBar",
            [](QWidget* parent) {
                auto* bar = new platform::TrackBar(parent);
                bar->setMax(730);
                // A position of 300 out of 730 leaves room for the wheel to move in either
                // direction.
                bar->setPosition(300);
                return bar;
            },
            [](QWidget* w) { return static_cast<platform::TrackBar*>(w)->position(); },
            [](QWidget* w) {
                return std::make_unique<QSignalSpy>(static_cast<platform::TrackBar*>(w),
                                                    &platform::TrackBar::changed);
            },
            itself};
}

Wheeled pageControl()
{
    return {"TabRow",
            [](QWidget* parent) {
                auto* pages = new platform::PageControl(parent);
                for (int i = 0; i < 3; ++i)
                    pages->addTab(new QWidget, QStringLiteral("strona"));
                // Starting on the middle page leaves a page on each side.
                pages->setCurrentIndex(1);
                return pages;
            },
            [](QWidget* w) { return static_cast<platform::PageControl*>(w)->currentIndex(); },
            [](QWidget* w) {
                // The page control is observed through QTabWidget's currentChanged.
                return std::make_unique<QSignalSpy>(static_cast<platform::PageControl*>(w),
                                                    &QTabWidget::currentChanged);
            },
            [](QWidget* w) -> QWidget* { return static_cast<platform::PageControl*>(w)->tabBar(); }};
}

class WheelOver : public ::testing::TestWithParam<Wheeled> {
protected:
    void SetUp() override
    {
        window.resize(400, 300);
        field = new platform::Edit(&window);
        field->setGeometry(10, 10, 120, 23);
        control = GetParam().make(&window);
        control->setGeometry(10, 50, 300, 200);
        part = GetParam().wheeledPart(control);
        window.show();
        QApplication::setActiveWindow(&window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        // The field takes the focus by a mouse click, so the wheel is then turned over a control
        // that does not hold the focus.
        QTest::mouseClick(field, Qt::LeftButton);
        ASSERT_TRUE(field->hasFocus());
    }

    QWidget window;
    platform::Edit* field = nullptr;
    QWidget* control = nullptr;
    QWidget* part = nullptr;
};

TEST_P(WheelOver, AControlWithoutTheFocusChangesNothing)
{
    const int before = GetParam().value(control);
    const auto handler = GetParam().handler(control);
    // The turns add up to one step, so the value would change if every turn were taken; the spy
    // also catches turns that cancel each other out.
    pointer::turnWheel(*part, -1);
    pointer::turnWheel(*part, 1);
    pointer::turnWheel(*part, 1);
    EXPECT_EQ(GetParam().value(control), before);
    EXPECT_EQ(handler->count(), 0);
    EXPECT_TRUE(field->hasFocus());
    // WheelFocus includes every bit of StrongFocus plus the wheel bit, so a policy without all of
    // them cannot take the focus from a wheel turn.
    EXPECT_NE(part->focusPolicy() & Qt::WheelFocus, Qt::WheelFocus) << "the wheel gives it no focus";
}

TEST_P(WheelOver, TheControlHoldingTheFocusTakesIt)
{
    const int before = GetParam().value(control);
    // The focus goes to the part under the pointer, which for the page control is the tab bar.
    part->setFocus(Qt::MouseFocusReason);
    pointer::turnWheel(*part, -1);
    EXPECT_NE(GetParam().value(control), before);
}

// Each case is named after its control: ComboBox, TrackBar or TabRow.
INSTANTIATE_TEST_SUITE_P(Controls, WheelOver, ::testing::Values(comboBox(), trackBar(), pageControl()),
                         [](const ::testing::TestParamInfo<Wheeled>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
