// The menu "Pomoc": the help document is handed to the system's viewer and
// one that cannot be opened is named in a box; the about panel is centred on the tab's size with
// halves going to the even neighbour, stays in front and closes by its mark
// or its button.

#include "mainwindow_fixture.h"

#include "platform/runtimefolder.h"
#include "platform/widgets/closemark.h"
#include "platform/widgets/colors.h"

#include <QAction>
#include <QDir>
#include <QEnterEvent>
#include <QPushButton>
#include <QTemporaryDir>

namespace {

using Shown = platform::ScriptedDialogs::Shown;

class HelpAboutTest : public MainWindowTest {
protected:
    void trigger(const char* item) const
    {
        QAction* action = window->findChild<QAction*>(QString::fromUtf8(item));
        ASSERT_NE(action, nullptr) << item;
        action->trigger();
    }

    QWidget* panel() const { return control<QWidget>("P_Oprogramie"); }
    QWidget* tab() const { return control<QWidget>("TabDaneWyj"); }
    platform::CloseMark* mark() const { return control<platform::CloseMark>("L_ZamknijOprog"); }

    // The about panel is what the user sees at that point of the window.
    bool panelIsOnTopAt(QPoint inPanel) const
    {
        QWidget* client = panel()->parentWidget();
        QWidget* hit = client->childAt(panel()->mapTo(client, inPanel));
        return hit == panel() || panel()->isAncestorOf(hit);
    }
};

TEST_F(HelpAboutTest, HelpOpensTheDocumentBesideTheProgram)
{
    QTemporaryDir folder;
    platform::setRuntimeFolder(folder.path());
    dialogs.clear();
    trigger("Pom_ObslugaProg");
    platform::setRuntimeFolder(QString());

    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown.front().kind, Shown::Kind::OpenDocument);
    EXPECT_EQ(dialogs.shown.front().text, folder.path() + QStringLiteral("/Pomoc/Pomoc.pdf"));
}

TEST_F(HelpAboutTest, AHelpDocumentThatCannotBeOpenedIsNamedInABox)
{
    dialogs.clear();
    dialogs.documentAnswers = {false};
    trigger("Pom_ObslugaProg");
    ASSERT_EQ(dialogs.shown.size(), 2u);
    EXPECT_EQ(dialogs.shown.front().kind, Shown::Kind::OpenDocument);
    const QString document =
        QDir::toNativeSeparators(platform::runtimePath(QStringLiteral("Pomoc/Pomoc.pdf")));
    EXPECT_EQ(dialogs.shown.back().kind, Shown::Kind::Message);
    EXPECT_EQ(dialogs.shown.back().text, QStringLiteral("Nie można otworzyć pliku „%1”.").arg(document));
    EXPECT_FALSE(panel()->isVisible());
    EXPECT_EQ(window->pageControl()->currentIndex(), 1);
}

struct CentringCase {
    QSize tab;
    QPoint expected;
};

// The panel is 560 x 249: Left = R(W/2 - 280), Top = R(H/2 - 124.5).
const CentringCase kCentring[] = {
    {{1218, 641}, {329, 196}}, // Top 196.0
    {{1218, 642}, {329, 196}}, // Top 196.5 goes down to the even 196
    {{1218, 644}, {329, 198}}, // Top 197.5 goes up to the even 198
    {{1219, 641}, {330, 196}}, // Left 329.5 goes up to 330
    {{1221, 641}, {330, 196}}, // Left 330.5 goes down to 330
    {{500, 200}, {-30, -24}},  // a tab smaller than the panel: nothing is clamped
};

TEST_F(HelpAboutTest, AboutPanelIsCentredOnTheTabWithHalvesToEven)
{
    for (const CentringCase& c : kCentring) {
        SCOPED_TRACE(testing::Message() << c.tab.width() << " x " << c.tab.height());
        tab()->resize(c.tab);
        trigger("Pom_Oprogramie");
        EXPECT_EQ(panel()->pos(), c.expected);
        EXPECT_TRUE(panel()->isVisible());
    }
}

TEST_F(HelpAboutTest, AboutPanelStaysInFrontAndIsNotModal)
{
    // The other overlay panel, brought to the front before, lies under it where they overlap.
    QWidget* reportPanel = control<QWidget>("P_SkladRaport");
    ASSERT_NE(reportPanel, nullptr);
    reportPanel->move(panel()->parentWidget()->width() / 2 - reportPanel->width() / 2, 0);
    reportPanel->show();
    reportPanel->raise();

    trigger("Pom_Oprogramie");
    const QPoint middle(panel()->width() / 2, panel()->height() / 2);
    ASSERT_TRUE(reportPanel->geometry().contains(panel()->geometry().center()));
    EXPECT_TRUE(panelIsOnTopAt(middle));

    // The tabs stay usable while it is shown, and it stays in front of each.
    for (int index : {0, 2, 3, 4, 1}) {
        SCOPED_TRACE(index);
        window->pageControl()->setCurrentIndex(index);
        QApplication::processEvents();
        EXPECT_TRUE(panel()->isVisible());
        EXPECT_TRUE(panelIsOnTopAt(middle));
    }

    // Chosen again while shown, it is centred again.
    const QPoint centred = panel()->pos();
    panel()->move(0, 0);
    trigger("Pom_Oprogramie");
    EXPECT_EQ(panel()->pos(), centred);
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(HelpAboutTest, CloseMarkTurnsBlackUnderTheMouse)
{
    trigger("Pom_Oprogramie");
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QApplication::sendEvent(mark(), &enter);
    EXPECT_EQ(mark()->color(), platform::colors::black);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(mark(), &leave);
    EXPECT_EQ(mark()->color(), platform::colors::activeBorder);
    EXPECT_TRUE(panel()->isVisible()) << "pointing is no click";
}

TEST_F(HelpAboutTest, CloseMarkAndButtonHideThePanel)
{
    struct Closer {
        const char* name;
        QWidget* widget;
    };
    const Closer closers[] = {
        {"L_ZamknijOprog", mark()},
        {"Button1", control<QPushButton>("Button1")},
    };
    for (const Closer& c : closers) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(c.widget, nullptr);
        trigger("Pom_Oprogramie");
        ASSERT_TRUE(panel()->isVisible());
        QTest::mouseClick(c.widget, Qt::LeftButton);
        EXPECT_FALSE(panel()->isVisible());
    }
    EXPECT_TRUE(dialogs.shown.empty());
}

} // namespace
