// Focus and text input as a user meets them: a tab switch runs no exit of a
// field the user never entered, a field that an exit disables under the focus
// Enter aimed at it gives the focus back to the field left, and text that
// arrives by another way than the keyboard goes through the field's key
// filter.

#include "mainwindow_fixture.h"

#include "platform/numbers.h"
#include "platform/widgets/combobox.h"
#include "platform/widgets/edit.h"
#include "platform/widgets/memo.h"
#include "support/contextmenu.h"
#include "support/pointerevents.h"
#include "support/testnames.h"

#include <QClipboard>
#include <QTabBar>

#include <ostream>

namespace {

constexpr int kParametersTab = 1;
constexpr int kOperationalTab = 3;

const QLocale kComma(QLocale::Polish, QLocale::Poland);
const QLocale kPoint(QLocale::English, QLocale::UnitedStates);

class InputFocusTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        recordExits<platform::Edit>();
        recordExits<platform::Memo>();
        recordExits<platform::ComboBox>();
    }

    // Every exit of every field of a kind, in order, into `exits`.
    template <typename Field> void recordExits()
    {
        for (Field* field : window->findChildren<Field*>())
            QObject::connect(field, &Field::exited, window.get(),
                             [this, field] { exits << field->objectName(); });
    }

    static QWidget* pageOf(QWidget* w)
    {
        while (w->parentWidget() && !w->parentWidget()->inherits("QStackedWidget"))
            w = w->parentWidget();
        return w;
    }

    QTabBar* tabs() const { return window->pageControl()->tabBar(); }
    QString text(const char* name) const { return control<QWidget>(name)->property("text").toString(); }

    void click(const char* name) { QTest::mouseClick(control<QWidget>(name), Qt::LeftButton); }
    void clickTab(int index)
    {
        QTest::mouseClick(tabs(), Qt::LeftButton, Qt::NoModifier, tabs()->tabRect(index).center());
    }
    // A key typed wherever the focus is.
    static void typeKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(static_cast<QWidget*>(nullptr), key, modifiers);
    }

    QStringList exits;
};

// The user works in a field of the parameters tab and switches to another tab
// by a click: only that field is left, and the focus stays with the tabs, so
// the next click runs no exit of a field on the page shown.
class TabClick : public InputFocusTest, public ::testing::WithParamInterface<int> {};

TEST_P(TabClick, KeepsTheFocusWithTheTabs)
{
    click("LE_GestoscPE100");
    exits.clear();
    clickTab(GetParam());
    EXPECT_EQ(window->pageControl()->currentIndex(), GetParam());
    EXPECT_EQ(QApplication::focusWidget(), tabs());
    EXPECT_EQ(exits, QStringList{QStringLiteral("LE_GestoscPE100")});

    clickTab(kParametersTab);
    EXPECT_EQ(QApplication::focusWidget(), tabs());
    EXPECT_EQ(exits, QStringList{QStringLiteral("LE_GestoscPE100")});
}

INSTANTIATE_TEST_SUITE_P(Tabs, TabClick, ::testing::Values(0, 2, 3, 4),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "tab" + std::to_string(info.param);
                         });

TEST_F(InputFocusTest, TabSwitchLeavesTheOperationalCheckAtItsStartValues)
{
    for (const QLocale& locale : {kComma, kPoint}) {
        platform::LocaleOverride scope(locale);
        SCOPED_TRACE(locale.name().toStdString());
        clickTab(kParametersTab);
        click("LE_GestoscPE100");
        clickTab(kOperationalTab);
        click("But_OblWybEkspl");
        EXPECT_EQ(text("LE_Hg1"), QStringLiteral("6,90"));
        EXPECT_EQ(text("LE_CiezarGruntu"), local("81,92"));
        EXPECT_EQ(text("LE_SumaObc"), local("140,76"));
    }
}

TEST_F(InputFocusTest, CtrlTabLeavesTheFieldAndGivesTheFocusToTheTabs)
{
    click("LE_GestoscPE100");
    exits.clear();
    typeKey(Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(window->pageControl()->currentIndex(), kParametersTab + 1);
    EXPECT_EQ(QApplication::focusWidget(), tabs());
    EXPECT_EQ(exits, QStringList{QStringLiteral("LE_GestoscPE100")});
}

// Coming back from another window of the program brings the parameters tab to
// the front; the field the user was in is not left and no field of the
// parameters tab takes the focus.
TEST_F(InputFocusTest, ActivationSwitchesTheTabWithoutAFieldExit)
{
    clickTab(kOperationalTab);
    click("LE_Hg1");
    ASSERT_EQ(QApplication::focusWidget(), control<QWidget>("LE_Hg1"));
    exits.clear();

    QWidget other;
    other.show();
    QApplication::setActiveWindow(&other);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    QApplication::setActiveWindow(window.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));

    EXPECT_EQ(window->pageControl()->currentIndex(), kParametersTab);
    EXPECT_EQ(QApplication::focusWidget(), tabs());
    EXPECT_TRUE(exits.isEmpty()) << exits.join(u' ').toStdString();
}

// Enter in a cover-layer field whose exit takes the whole rest of the cover,
// or refuses the value with a box and takes it, disables the field Enter
// moved to. The focus comes back to the field left, its text selected, so a
// digit typed next goes there, not into the minimum safety factor further
// down the tab nor nowhere.
struct StrayKeyCase {
    const char* name;
    const char* field;
    const char* typed;    // into the field before Enter
    const char* disabled; // the field Enter moved to, which the exit disables
    const char* box;      // the refusal shown, if any
};

void PrintTo(const StrayKeyCase& c, std::ostream* out)
{
    *out << c.name;
}

class StrayKey : public InputFocusTest, public ::testing::WithParamInterface<StrayKeyCase> {};

TEST_P(StrayKey, AfterEnterGoesIntoTheFieldLeft)
{
    platform::LocaleOverride scope(kComma);
    const StrayKeyCase& c = GetParam();
    clickTab(kOperationalTab);
    click("LE_Hg1");
    // Enter in LE_Hg1 as it starts gives layer 2.1 the remaining 0,03 m.
    if (QString::fromUtf8(c.field) != QStringLiteral("LE_Hg1"))
        typeKey(Qt::Key_Return);
    auto* field = control<platform::Edit>(c.field);
    ASSERT_EQ(QApplication::focusWidget(), field);
    field->selectAll();
    QTest::keyClicks(field, QString::fromUtf8(c.typed));
    typeKey(Qt::Key_Return);
    ASSERT_FALSE(control<QWidget>(c.disabled)->isEnabled());
    EXPECT_EQ(dialogs.messages(), c.box ? QStringList{QString::fromUtf8(c.box)} : QStringList());

    EXPECT_EQ(QApplication::focusWidget(), field);
    EXPECT_TRUE(field->isEnabled());
    typeKey(Qt::Key_3);
    EXPECT_EQ(text(c.field), QStringLiteral("3"));
    EXPECT_EQ(text("LE_MinWspBezpWybEkspl"), QStringLiteral("2,00"));
}

INSTANTIATE_TEST_SUITE_P(
    CoverLayers, StrayKey,
    ::testing::Values(StrayKeyCase{"Layer1TakesTheWholeCover", "LE_Hg1", "6,93", "LE_Hg2_1", nullptr},
                      StrayKeyCase{"Layer1BeyondTheCover", "LE_Hg1", "99", "LE_Hg2_1",
                                   "Hg1 nie może być większe od H - Dz/2, max Hg1 = 6,93 m!"},
                      StrayKeyCase{"Layer21TakesAllOfLayer2", "LE_Hg2_1", "0,03", "LE_Hg2_2", nullptr},
                      StrayKeyCase{"Layer21BeyondLayer2", "LE_Hg2_1", "5", "LE_Hg2_2",
                                   "Hg2.1 nie może być większe od Hg2!"}),
    testnames::ByName());

// Every way text arrives in a field without the keyboard.
enum class Route { ContextMenuPaste, MiddleClick, Drop };

struct ArrivalCase {
    Route route;
    const char* field;
    const char* arriving;
    const char* underComma; // what the field keeps under a comma locale
    const char* underPoint;
};

void PrintTo(const ArrivalCase& c, std::ostream* out)
{
    const char* routes[] = {"paste", "middle-click", "drop"};
    *out << routes[int(c.route)] << " of " << c.arriving << " into " << c.field;
}

class ArrivingText : public InputFocusTest, public ::testing::WithParamInterface<ArrivalCase> {
protected:
    // The selection clipboard where the platform has one; the offscreen
    // platform has none, so the text goes in the way the release hands it on.
    static void pasteByMiddleClick(platform::Edit& field, const QString& text)
    {
        QClipboard* clipboard = QApplication::clipboard();
        if (!clipboard->supportsSelection()) {
            field.receiveText(text);
            return;
        }
        clipboard->setText(text, QClipboard::Selection);
        QTest::mouseClick(&field, Qt::MiddleButton);
    }
};

TEST_P(ArrivingText, GoesThroughTheKeyFilter)
{
    const ArrivalCase& c = GetParam();
    for (const QLocale& locale : {kComma, kPoint}) {
        platform::LocaleOverride scope(locale);
        SCOPED_TRACE(locale.name().toStdString());
        auto* field = control<platform::Edit>(c.field);
        window->pageControl()->setCurrentWidget(pageOf(field));
        field->setReadOnly(false); // the soil names open for a user-defined soil
        field->clear();
        const QString arriving = QString::fromUtf8(c.arriving);
        switch (c.route) {
        case Route::ContextMenuPaste:
            pasteFromContextMenu(*field, arriving);
            break;
        case Route::MiddleClick:
            pasteByMiddleClick(*field, arriving);
            break;
        case Route::Drop:
            pointer::dropText(*field, field->rect().center(), arriving);
            break;
        }
        EXPECT_EQ(field->text(), QString::fromUtf8(locale == kComma ? c.underComma : c.underPoint));
    }
}

std::string arrivalName(const ::testing::TestParamInfo<ArrivalCase>& info)
{
    const char* routes[] = {"paste", "middleclick", "drop"};
    return testnames::joined({QString::fromLatin1(routes[int(info.param.route)]),
                              QString::fromLatin1(info.param.field), QString::fromUtf8(info.param.arriving)});
}

INSTANTIATE_TEST_SUITE_P(
    Routes, ArrivingText,
    ::testing::Values(ArrivalCase{Route::ContextMenuPaste, "LE_Traj_L", "200,Trajektoria0", "200,0", "200.0"},
                      ArrivalCase{Route::ContextMenuPaste, "LE_Hwarstwy", "-1", "1", "1"},
                      ArrivalCase{Route::ContextMenuPaste, "LE_Hwarstwy", "1.2,5", "1,25", "1.25"},
                      ArrivalCase{Route::MiddleClick, "LE_Traj_L", "200,Trajektoria0", "200,0", "200.0"},
                      ArrivalCase{Route::MiddleClick, "LE_Hwarstwy", "-1", "1", "1"},
                      // the soil names take any text; a pasted tab or line break is no key
                      ArrivalCase{Route::ContextMenuPaste, "LE_NazwaG_W1", "glina -1,5\tx", "glina -1,5x",
                                  "glina -1,5x"},
                      ArrivalCase{Route::Drop, "LE_NazwaG_W1", "piasek 2.0", "piasek 2.0", "piasek 2.0"}),
    arrivalName);

} // namespace
