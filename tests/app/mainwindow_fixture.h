#pragma once
// One real main window per test, built with scripted dialogs, shown at the
// design size and active (under the offscreen platform, or on a virtual
// screen), so focus moves run the exit handlers as they do for the user.

#include "app/mainwindow.h"
#include "platform/dialogs.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QStringList>
#include <QTabWidget>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include "support/localnumber.h"
#include "support/qtprinters.h"

#include <memory>
#include <span>

// The items of a drop-down list, in order.
inline QStringList itemsOf(const QComboBox& combo)
{
    QStringList items;
    for (int i = 0; i < combo.count(); ++i)
        items << combo.itemText(i);
    return items;
}

// A drop-down list with its separate caption label, as the form starts it;
// the label is enabled and disabled together with the list.
struct ComboCase {
    const char* name;
    const char* labelName;
    const char* caption;
    QStringList items;
    int index;
    bool enabled;
};

class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        window = std::make_unique<MainWindow>(dialogs);
        window->resize(1230, 694);
        window->show();
        // Asked of the window system, so that on a real screen too the window
        // takes the keyboard.
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    void TearDown() override { window.reset(); }

    // The named control; fails the test when the window has none of that kind.
    template <typename T> T* control(const char* name) const
    {
        T* found = window->findChild<T*>(QString::fromUtf8(name));
        EXPECT_NE(found, nullptr) << "no control " << name;
        return found;
    }

    // Every list a drop-down list, skipped by the Tab key, in its start state.
    void expectCombos(std::span<const ComboCase> cases) const
    {
        for (const ComboCase& c : cases) {
            SCOPED_TRACE(c.name);
            auto* combo = control<QComboBox>(c.name);
            auto* label = control<QLabel>(c.labelName);
            ASSERT_NE(combo, nullptr);
            ASSERT_NE(label, nullptr);
            EXPECT_EQ(itemsOf(*combo), c.items);
            EXPECT_EQ(combo->currentIndex(), c.index);
            EXPECT_FALSE(combo->isEditable());
            EXPECT_FALSE(combo->focusPolicy() & Qt::TabFocus);
            EXPECT_EQ(combo->isEnabled(), c.enabled);
            EXPECT_EQ(label->text(), QString::fromUtf8(c.caption));
            EXPECT_EQ(label->isEnabled(), c.enabled);
        }
    }

    // "Zapisz projekt" and "Otwórz projekt" from the menu, the file chosen in
    // the dialog.
    void saveProject(const QString& path)
    {
        dialogs.fileAnswers.push_back(path);
        control<QAction>("P_Zapisz")->trigger();
    }

    void openProject(const QString& path)
    {
        dialogs.fileAnswers.push_back(path);
        control<QAction>("P_Otworz")->trigger();
    }

    // Brings a tab to the front and saves a picture of the whole window.
    void grabTab(int index, const QString& path) const
    {
        window->pageControl()->setCurrentIndex(index);
        QApplication::processEvents();
        window->grab().save(path);
    }

    platform::ScriptedDialogs dialogs;
    std::unique_ptr<MainWindow> window;
};
