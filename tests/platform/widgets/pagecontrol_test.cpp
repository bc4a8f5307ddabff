// Switching pages: whichever way the page changes, a focus held on the
// outgoing page goes to the tab row, with the exit of the field left, and no
// field of the incoming page receives it.

#include "platform/widgets/edit.h"
#include "platform/widgets/pagecontrol.h"

#include <QApplication>
#include <QTabBar>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <ostream>

namespace {

// A Switch is one way of moving to page 1; its name labels the test case.
struct Switch {
    const char* name;
    std::function<void(platform::PageControl&)> run;
};

// With PrintTo, gtest prints a parameter by its name instead of dumping its bytes.
void PrintTo(const Switch& s, std::ostream* out)
{
    *out << s.name;
}

class PageSwitch : public ::testing::TestWithParam<Switch> {
protected:
    void SetUp() override
    {
        pages.resize(400, 300);
        for (platform::Edit*& field : fields) {
            auto* page = new QWidget;
            field = new platform::Edit(page);
            field->setGeometry(10, 10, 120, 23);
            // exits records each field that emits exited, in order. pages is the context, so the
            // connection ends when the control does.
            QObject::connect(field, &platform::Edit::exited, &pages, [this, field] { exits << field; });
            pages.addTab(page, QStringLiteral("strona"));
        }
        pages.show();
        QApplication::setActiveWindow(&pages);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&pages));
        // A real mouse click puts the focus in the first page's field, so every switch starts with
        // the focus on the page being left.
        QTest::mouseClick(fields[0], Qt::LeftButton);
        ASSERT_TRUE(fields[0]->hasFocus());
    }

    platform::PageControl pages;
    platform::Edit* fields[2] = {};
    QList<platform::Edit*> exits;
};

TEST_P(PageSwitch, LeavesTheFocusWithTheTabRow)
{
    GetParam().run(pages);
    EXPECT_EQ(pages.currentIndex(), 1);
    EXPECT_EQ(QApplication::focusWidget(), pages.tabBar());
    // Only fields[0] may be in the list, and only once; fields[1] on the new page must not have
    // received the focus and then left it.
    EXPECT_EQ(exits, QList<platform::Edit*>{fields[0]});
}

INSTANTIATE_TEST_SUITE_P(
    Ways, PageSwitch,
    ::testing::Values(Switch{"Click",
                             [](platform::PageControl& pages) {
                                 QTabBar* tabs = pages.tabBar();
                                 QTest::mouseClick(tabs, Qt::LeftButton, Qt::NoModifier,
                                                   tabs->tabRect(1).center());
                             }},
                      Switch{"CtrlTab",
                             [](platform::PageControl&) {
                                 // With a null widget, QTest sends the key to the widget that has
                                 // the focus, so Ctrl+Tab is typed from inside the field.
                                 QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_Tab,
                                                 Qt::ControlModifier);
                             }},
                      Switch{"Code", [](platform::PageControl& pages) { pages.setCurrentIndex(1); }}),
    [](const ::testing::TestParamInfo<Switch>& info) { return std::string(info.param.name); });

} // namespace
