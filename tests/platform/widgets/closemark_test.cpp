// The close mark of the overlay panels and the panels themselves.

#include "platform/widgets/closemark.h"
#include "platform/widgets/colors.h"
#include "platform/widgets/overlaypanel.h"

#include <QApplication>
#include <QEnterEvent>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using platform::CloseMark;

TEST(CloseMark, ReportsEnterLeaveAndLeftClick)
{
    CloseMark mark;
    QStringList seen;
    QObject::connect(&mark, &CloseMark::entered, &mark, [&] { seen << "entered"; });
    QObject::connect(&mark, &CloseMark::left, &mark, [&] { seen << "left"; });
    QObject::connect(&mark, &CloseMark::clicked, &mark, [&] { seen << "clicked"; });
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    // The enter event is sent directly rather than produced by moving the mouse.
    QApplication::sendEvent(&mark, &enter);
    QTest::mouseClick(&mark, Qt::RightButton);
    // The right click is ignored; only the left click emits clicked, so the list holds one
    // "clicked" between "entered" and "left".
    QTest::mouseClick(&mark, Qt::LeftButton);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&mark, &leave);
    EXPECT_EQ(seen, QStringList({"entered", "clicked", "left"}));
}

// Its colour is the background that the hover handlers change; the "x"
// itself is in the window colour.
TEST(CloseMark, ColorIsTheBackground)
{
    CloseMark mark;
    mark.resize(33, 22);
    EXPECT_EQ(mark.text(), QStringLiteral("x"));
    EXPECT_EQ(mark.color(), platform::colors::activeBorder);
    EXPECT_EQ(mark.textColor(), platform::colors::window);
    mark.setProperty("color", platform::colors::black);
    // Pixel (1,1) lies in a corner away from the "x", so it shows the background set through the
    // "color" property.
    EXPECT_EQ(mark.grab().toImage().pixelColor(1, 1), platform::colors::black);
}

TEST(OverlayPanel, IsHiddenUntilShown)
{
    QWidget window;
    auto* panel = new platform::OverlayPanel(&window);
    window.show();
    // Unlike an ordinary child widget, the panel stays hidden when its window is shown.
    EXPECT_FALSE(panel->isVisible());
    panel->show();
    EXPECT_TRUE(panel->isVisible());
}

} // namespace
