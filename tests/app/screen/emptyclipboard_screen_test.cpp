// A paste with nothing to paste, as a fresh session of a real display has it:
// the clipboard and the selection owned by no program. Every project-data
// memo, a number field and a soil-name field, by Ctrl+V, the middle button
// and the context menu's paste command: the program goes on and no text
// changes.

#include "app/mainwindow_fixture.h"

#include "support/testnames.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTimer>

#include <functional>

namespace {

constexpr int kProjectDataTab = 0;
constexpr int kDrillingFluidTab = 4;

// The widget a pointer acts on: a memo's viewport, a field itself.
QWidget& surfaceOf(QWidget& field)
{
    auto* memo = qobject_cast<QPlainTextEdit*>(&field);
    return memo != nullptr ? *memo->viewport() : field;
}

// A right click opens the field's context menu and the user picks its paste
// command ("Wklej"), if it can be picked. A memo runs its menu in a loop of
// its own, a field pops it up; the choice is made from the event loop either
// way.
void pasteFromContextMenu(QWidget& field)
{
    bool served = false;
    QTimer::singleShot(0, &field, [&served] {
        served = true;
        QPointer<QMenu> menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_FALSE(menu.isNull());
        for (QAction* action : menu->actions()) {
            if (action->text().contains(QStringLiteral("Wklej")) ||
                action->text().contains(QStringLiteral("Paste")))
                action->trigger(); // a disabled command does nothing, as for the user
        }
        if (menu)
            menu->close();
    });
    QWidget& surface = surfaceOf(field);
    const QPoint at(10, 8);
    QContextMenuEvent rightClick(QContextMenuEvent::Mouse, at, surface.mapToGlobal(at));
    QApplication::sendEvent(&surface, &rightClick);
    QTRY_VERIFY(served);
}

struct Route {
    const char* name;
    std::function<void(QWidget&)> paste;
};

const Route kRoutes[] = {
    {"CtrlV", [](QWidget& field) { QTest::keyClick(&field, Qt::Key_V, Qt::ControlModifier); }},
    {"MiddleClick",
     [](QWidget& field) { QTest::mouseClick(&surfaceOf(field), Qt::MiddleButton, {}, QPoint(10, 8)); }},
    {"ContextMenu", pasteFromContextMenu},
};

struct Target {
    const char* name;
    int tab;
};

const Target kTargets[] = {
    {"RE_Tytul", kProjectDataTab},      {"RE_Inwestycja", kProjectDataTab},  {"RE_Inwestor", kProjectDataTab},
    {"RE_Projekt", kProjectDataTab},    {"RE_Projektant", kProjectDataTab},  {"RE_Data", kProjectDataTab},
    {"LE_Hwarstwy", kDrillingFluidTab}, {"LE_NazwaG_W1", kDrillingFluidTab},
};

class EmptyClipboard : public MainWindowTest, public ::testing::WithParamInterface<Route> {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
        ASSERT_TRUE(QApplication::clipboard()->supportsSelection());
        // A user-defined soil opens the name field for typing.
        control<QWidget>("LE_NazwaG_W1")->setProperty("readOnly", false);
    }

    // Nothing is on offer, by either clipboard, as the world leaves them.
    static void expectNothingOnOffer()
    {
        for (const QClipboard::Mode mode : {QClipboard::Clipboard, QClipboard::Selection}) {
            const QMimeData* offered = QApplication::clipboard()->mimeData(mode);
            EXPECT_TRUE(offered == nullptr || offered->formats().isEmpty());
        }
    }
};

TEST_P(EmptyClipboard, PastesNothingAndGoesOn)
{
    for (const Target& target : kTargets) {
        SCOPED_TRACE(target.name);
        window->pageControl()->setCurrentIndex(target.tab);
        auto* field = control<QWidget>(target.name);
        ASSERT_NE(field, nullptr);
        const QString before = field->property("text").toString();
        QTest::mouseClick(&surfaceOf(*field), Qt::LeftButton, {}, QPoint(10, 8));
        ASSERT_TRUE(field->hasFocus());
        QTest::keyClick(field, Qt::Key_End, Qt::ControlModifier);
        // Clicking into a field selects nothing, so it offers nothing.
        QApplication::clipboard()->clear(QClipboard::Clipboard);
        QApplication::clipboard()->clear(QClipboard::Selection);
        expectNothingOnOffer();

        GetParam().paste(*field);
        EXPECT_EQ(field->property("text").toString(), before);
    }
    EXPECT_TRUE(dialogs.messages().isEmpty()) << dialogs.messages().join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Routes, EmptyClipboard, ::testing::ValuesIn(kRoutes), testnames::ByName());

} // namespace
