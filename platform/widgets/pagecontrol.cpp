#include "pagecontrol.h"

#include <QTabBar>

namespace platform {

PageControl::PageControl(QWidget* parent) : QTabWidget(parent)
{
    // The tab row replaces the one QTabWidget made, keeping its name and look;
    // it takes the focus on a click, not only by the Tab key.
    auto* tabs = new QTabBar;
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
