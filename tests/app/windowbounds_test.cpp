// What the window holds stays within what a project file may hold, by every
// route the user has: the obstacle list stops at its bound with a message,
// and the point inputs that the grid copies take no longer text than a cell.
// A file saved from the window at those bounds opens to the same window.

#include "drillingfluid_fixture.h"

#include "design/przeszkody.h"
#include "platform/widgets/edit.h"
#include "project/projectdata.h"
#include "project/projectwriter.h"
#include "project/windowstate.h"

#include <QAction>
#include <QFile>
#include <QTemporaryDir>

#include <cstring>

namespace {

class WindowBoundsTest : public DrillingFluidTest {
protected:
    project::ProjectData state() const { return project::readWindow(*window, window->design()); }

    // Types into a field as the user does and leaves it with Tab.
    void type(const char* name, const QString& typed)
    {
        auto* field = control<platform::Edit>(name);
        field->setFocus(Qt::TabFocusReason);
        field->selectAll();
        QTest::keyClicks(field, typed);
        QTest::keyClick(field, Qt::Key_Tab);
    }

    // Saves the window and opens the file in a fresh one, which must show the same.
    void expectSavedWindowOpensAgain()
    {
        const QString path = dir.filePath(QStringLiteral("projekt.trk"));
        const project::ProjectData saved = state();
        saveProject(path);
        window.reset();
        MainWindowTest::SetUp();
        openProject(path);
        EXPECT_TRUE(dialogs.messages().isEmpty()) << dialogs.messages().join(u'|').toStdString();
        EXPECT_TRUE(state() == saved);
    }

    QTemporaryDir dir;
};

TEST_F(WindowBoundsTest, TheObstacleListStopsAtItsBoundWithAMessage)
{
    // A file whose list is one short of full, as many presses would leave it.
    project::ProjectData data = state();
    for (std::size_t i = 0; i < project::kItems.size(); ++i) {
        if (project::kItems[i].kind == project::Kind::Obstacles)
            data.values[i] = project::makeValue<project::Kind::Obstacles>(std::vector<design::Przeszkoda>(
                design::NajwiecejPrzeszkod - 1, design::Przeszkoda{3, 40, 0, 1}));
    }
    const QString almostFull = dir.filePath(QStringLiteral("prawie_pelna.trk"));
    QFile file(almostFull);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(project::projectFileBytes(data));
    file.close();
    openProject(almostFull);
    ASSERT_TRUE(dialogs.messages().isEmpty()) << dialogs.messages().join(u'|').toStdString();

    window->pageControl()->setCurrentIndex(2);
    QApplication::processEvents();
    type("LE_WprowOdlegPrzesz", QStringLiteral("80"));
    type("LE_ZaglPrzesz", QStringLiteral("2"));
    auto* add = control<QWidget>("B_WprowadzPrzeszk");
    QTest::mouseClick(add, Qt::LeftButton);
    const std::vector<design::Przeszkoda>& lista = window->design().przeszkody.lista;
    ASSERT_EQ(lista.size(), static_cast<std::size_t>(design::NajwiecejPrzeszkod));
    EXPECT_EQ(lista.back(), (design::Przeszkoda{2, 80, 0, 0}));
    EXPECT_TRUE(dialogs.messages().isEmpty());

    QTest::mouseClick(add, Qt::LeftButton);
    EXPECT_EQ(dialogs.messages(),
              QStringList{QStringLiteral("Nie można dodać przeszkody: lista mieści najwyżej 10\u00a0000 "
                                         "przeszkód, wliczając usunięte.")});
    EXPECT_EQ(lista.size(), static_cast<std::size_t>(design::NajwiecejPrzeszkod));
    EXPECT_EQ(lista.back(), (design::Przeszkoda{2, 80, 0, 0}));

    dialogs.clear();
    expectSavedWindowOpensAgain();
}

TEST_F(WindowBoundsTest, ThePointInputsTheGridCopiesTakeNoLongerTextThanACell)
{
    setText("LE_SredOtworuWiert", QStringLiteral("210"));
    enterLayer(0, 1, QStringLiteral("3,0"));
    const QString longest(project::kLongestCellText, QLatin1Char('0'));
    type("LE_OdlOdWejscia", longest + QStringLiteral("125"));
    type("LE_HwodyGrunt", longest + QStringLiteral("1"));
    EXPECT_EQ(text("LE_OdlOdWejscia"), longest);
    EXPECT_EQ(text("LE_HwodyGrunt"), longest);

    press("But_Szczel_Oblicz");
    ASSERT_TRUE(dialogs.messages().isEmpty()) << dialogs.messages().join(u'|').toStdString();
    EXPECT_EQ(grid().cell(1, 1), longest);
    EXPECT_EQ(grid().cell(3, 1), longest);

    expectSavedWindowOpensAgain();
}

} // namespace
