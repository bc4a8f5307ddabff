#pragma once
// The paste command of a field's context menu, picked as the user picks it:
// a right click opens the menu, the command labelled "Paste" ("Wklej" under
// the Polish translation) is chosen.

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

inline void pasteFromContextMenu(QWidget& field, const QString& text)
{
    QApplication::clipboard()->setText(text);
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), field.mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(&field, &event);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    QAction* paste = nullptr;
    for (QAction* action : menu->actions()) {
        if (action->text().contains(QStringLiteral("Paste")) ||
            action->text().contains(QStringLiteral("Wklej")))
            paste = action;
    }
    ASSERT_NE(paste, nullptr);
    paste->trigger();
    menu->close();
    // The offscreen platform leaves no window active once a popup has gone,
    // where a real one gives the activation back to the window beneath.
    QApplication::processEvents();
    if (QApplication::activeWindow() != field.window()) {
        field.window()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(field.window()));
    }
}
