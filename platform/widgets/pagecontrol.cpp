#include "pagecontrol.h"

#include "wheel.h"

#include <QTabBar>

namespace platform {

namespace {

// A wheel turned over the tab row switches pages only while the row holds the
// focus, as it changes any other control's value.
class TabRow : public QTabBar {
public:
    using QTabBar::QTabBar;

protected:
    void wheelEvent(QWheelEvent* event) override
    {
        if (detail::takesWheel(*this, *event))
            QTabBar::wheelEvent(event);
    }
};

} // namespace

PageControl::PageControl(QWidget* parent) : QTabWidget(parent)
{
    // The tab row replaces the one QTabWidget made, keeping its name and look;
    // it takes the focus on a click, not only by the Tab key.
    auto* tabs = new TabRow;
    tabs->setObjectName(QStringLiteral("qt_tabwidget_tabbar"));
    tabs->setDrawBase(false);
    tabs->setFocusPolicy(Qt::StrongFocus);
    // Connected before setTabBar() connects QTabWidget's own handler, so it
    // runs while the outgoing page is still the current one.
    connect(tabs, &QTabBar::currentChanged, this, &PageControl::takeFocusFromOutgoingPage);
    setTabBar(tabs);
}

void PageControl::takeFocusFromOutgoingPage()
{
    QWidget* outgoing = currentWidget();
    QWidget* focused = window()->focusWidget();
    if (outgoing != nullptr && focused != nullptr && outgoing->isAncestorOf(focused))
        tabBar()->setFocus(Qt::OtherFocusReason);
}

} // namespace platform
