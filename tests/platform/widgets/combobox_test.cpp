// Combo boxes: an index set from code runs nothing and an index out of range
// is ignored; a choice by the user emits changed().

#include "platform/widgets/combobox.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

using platform::ComboBox;

class Choice : public ::testing::Test {
protected:
    void SetUp() override
    {
        combo.addItems({QStringLiteral("PE 80"), QStringLiteral("PE 100"), QStringLiteral("PE 100 RC")});
        // Index 0 is set before changed() is connected, so set-up never counts as a change.
        combo.setItemIndex(0);
        QObject::connect(&combo, &ComboBox::changed, &combo, [this] { ++changes; });
    }

    ComboBox combo;
    int changes = 0;
};

TEST_F(Choice, IndexFromCodeRunsNothing)
{
    combo.setItemIndex(2);
    EXPECT_EQ(combo.currentIndex(), 2);
    EXPECT_EQ(combo.text(), QStringLiteral("PE 100 RC"));
    // Setting the "currentIndex" property from code is silent as well.
    combo.setProperty("currentIndex", 1);
    EXPECT_EQ(combo.currentIndex(), 1);
    // -1 is accepted and leaves no item chosen; lower values are ignored, as the next test shows.
    combo.setItemIndex(-1);
    EXPECT_EQ(combo.currentIndex(), -1);
    EXPECT_EQ(changes, 0);
}

TEST_F(Choice, IndexOutOfRangeIsIgnored)
{
    combo.setItemIndex(1);
    // -2 is below the one allowed negative index, and 3 is one past the last of the three items.
    // Neither setItemIndex, the property nor setCurrentIndex moves the index off 1.
    for (const int index : {-2, 3, 100}) {
        SCOPED_TRACE(index);
        combo.setItemIndex(index);
        combo.setProperty("currentIndex", index);
        combo.setCurrentIndex(index);
        EXPECT_EQ(combo.currentIndex(), 1);
    }
    EXPECT_EQ(changes, 0);
}

TEST_F(Choice, UserChoiceEmitsChanged)
{
    int indexSeen = -1;
    QObject::connect(&combo, &ComboBox::changed, &combo, [&] { indexSeen = combo.currentIndex(); });
    // The Down key moves the index from 0 to 1 as a user choice. The index is already 1 when
    // changed() runs.
    QTest::keyClick(&combo, Qt::Key_Down);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(indexSeen, 1);
    // An activated() signal on the current index still counts as a choice and emits changed()
    // again.
    Q_EMIT combo.activated(1);
    EXPECT_EQ(changes, 2);
}

} // namespace
