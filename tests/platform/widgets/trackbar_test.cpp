// The track bar: a new maximum clamps the position quietly; a position set
// from code emits changed() synchronously and only when it really changes.

#include "platform/widgets/trackbar.h"

#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using platform::TrackBar;

class Slider : public ::testing::Test {
protected:
    void SetUp() override
    {
        bar.setMax(730);
        bar.setPosition(500);
        QObject::connect(&bar, &TrackBar::changed, &bar, [this] { seen << bar.position(); });
    }

    TrackBar bar;
    QList<int> seen; // the position each changed() found
};

TEST_F(Slider, NewMaximumClampsWithoutChange)
{
    bar.setMax(300);
    EXPECT_EQ(bar.max(), 300);
    EXPECT_EQ(bar.position(), 300);
    bar.setProperty("max", 100);
    EXPECT_EQ(bar.position(), 100);
    bar.setMax(716);
    EXPECT_EQ(bar.position(), 100);
    EXPECT_TRUE(seen.isEmpty());
}

TEST_F(Slider, PositionFromCodeEmitsOnlyOnRealChange)
{
    bar.setPosition(500);
    EXPECT_TRUE(seen.isEmpty());
    bar.setPosition(101);
    EXPECT_EQ(seen, QList<int>({101}));
    bar.setPosition(2000);
    bar.setPosition(2001);
    EXPECT_EQ(seen, QList<int>({101, 730}));
    bar.setProperty("position", -7);
    EXPECT_EQ(seen, QList<int>({101, 730, 0}));
}

TEST_F(Slider, UserMovesEmitChanged)
{
    QTest::keyClick(&bar, Qt::Key_Right);
    EXPECT_EQ(seen, QList<int>({501}));
}

// A bar 23 pixels wider than its range moves its handle one pixel per step,
// so the handle stays over the drawing's column that the position stands for.
class HandleProbe : public TrackBar {
public:
    int handleCentre()
    {
        QStyleOptionSlider option;
        initStyleOption(&option);
        return style()
            ->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this)
            .center()
            .x();
    }
};

TEST(TrackBarHandle, MovesOnePixelPerStep)
{
    HandleProbe bar;
    bar.resize(739, 25);
    bar.setMax(716);
    const int start = bar.handleCentre();
    for (const int position : {1, 358, 716}) {
        bar.setPosition(position);
        EXPECT_EQ(bar.handleCentre(), start + position);
    }
}

} // namespace
