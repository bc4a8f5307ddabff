// The caption of a labelled edit: a sibling label that keeps its place beside
// the edit and shares its enabled state and visibility.

#include "platform/widgets/labelededit.h"

#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using platform::LabeledEdit;

// Each test starts from a 400x200 parent holding one shown LabeledEdit named LE_Traj_L, and finds
// its caption by that name plus "_label".
class Caption : public ::testing::Test {
protected:
    void SetUp() override
    {
        parent.resize(400, 200);
        edit = new LabeledEdit(&parent);
        edit->setObjectName(QStringLiteral("LE_Traj_L"));
        edit->setLabelText(QStringLiteral("Odległość FA [m] L="));
        edit->setGeometry(200, 60, 80, 23);
        parent.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&parent));
        label = parent.findChild<QLabel*>(QStringLiteral("LE_Traj_L_label"));
        ASSERT_NE(label, nullptr);
    }

    // The label sits above: its bottom 3 pixels above the edit, left-aligned;
    // or on the left: its right edge 3 pixels before the edit, centred.
    void expectPlaced(const char* where) const
    {
        SCOPED_TRACE(where);
        const QRect e = edit->geometry();
        const QRect l = label->geometry();
        EXPECT_FALSE(l.isEmpty());
        // Integer division rounds the centring down: a 17-pixel label beside a 23-pixel edit gets
        // top = e.top() + 3.
        if (edit->labelPosition() == LabeledEdit::Above) {
            EXPECT_EQ(l.left(), e.left());
            // top plus height is the first row below the label, so three pixel rows separate the
            // label from the edit.
            EXPECT_EQ(l.top() + l.height() + 3, e.top());
        } else {
            EXPECT_EQ(l.left() + l.width() + 3, e.left());
            EXPECT_EQ(l.top(), e.top() + (e.height() - l.height()) / 2);
        }
    }

    QWidget parent;
    LabeledEdit* edit = nullptr;
    QLabel* label = nullptr;
};

TEST_F(Caption, IsASiblingLabelWithTheText)
{
    EXPECT_EQ(label->parentWidget(), &parent);
    EXPECT_EQ(label->text(), QStringLiteral("Odległość FA [m] L="));
    // The labelText property must read back the same text the label shows.
    EXPECT_EQ(edit->property("labelText").toString(), label->text());
    EXPECT_TRUE(label->isVisible());
}

TEST_F(Caption, FollowsTheEditInBothPositions)
{
    expectPlaced("above");
    edit->move(150, 100);
    expectPlaced("above, moved");
    // Switching the position moves only the label, never the edit.
    edit->setLabelPosition(LabeledEdit::Left);
    expectPlaced("left");
    edit->setGeometry(220, 20, 60, 30);
    expectPlaced("left, moved and resized");
    // A longer caption widens the label, so its left edge must move for its right edge to stay 3
    // pixels before the edit.
    edit->setLabelText(QStringLiteral("Dłuższy opis pola [m]:"));
    expectPlaced("left, longer text");
}

TEST_F(Caption, SharesEnabledStateAndVisibility)
{
    edit->setEnabled(false);
    EXPECT_FALSE(label->isEnabled());
    edit->setEnabled(true);
    EXPECT_TRUE(label->isEnabled());

    edit->setVisible(false);
    EXPECT_FALSE(label->isVisible());
    edit->show();
    EXPECT_TRUE(label->isVisible());

    // Hidden while the parent is hidden: it stays hidden when the parent shows.
    parent.hide();
    edit->hide();
    parent.show();
    EXPECT_FALSE(label->isVisible());
    // Showing through the property must reach the label just as show() does.
    edit->setProperty("visible", true);
    EXPECT_TRUE(label->isVisible());
}

TEST_F(Caption, MovesAlongToANewParent)
{
    QWidget other;
    other.resize(400, 200);
    // The label must follow the edit to its new parent at once, before that parent is shown.
    edit->setParent(&other);
    EXPECT_EQ(label->parentWidget(), &other);
    other.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&other));
    EXPECT_TRUE(edit->isVisible());
    EXPECT_TRUE(label->isVisible());
    expectPlaced("in the new parent");
}

TEST(CaptionLifetime, GoesWithTheEdit)
{
    QWidget parent;
    auto* edit = new LabeledEdit(&parent);
    edit->setObjectName(QStringLiteral("LE_X"));
    // Deleting the edit must take its label along, leaving no caption behind in the parent.
    delete edit;
    EXPECT_EQ(parent.findChild<QLabel*>(QStringLiteral("LE_X_label")), nullptr);
}

} // namespace
