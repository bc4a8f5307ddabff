// The error box of a window: an error raised in one window shows in that
// window's own box, whatever other windows were made or dropped, and
// "Zakończ program" in the box asks the window's close question first.

#include "mainwindow_fixture.h"

#include "design/design.h"
#include "project/projectwriter.h"
#include "project/windowstate.h"

#include <QAction>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <cstring>

namespace {

using platform::ErrorChoice;
using platform::ScriptedDialogs;
using Kind = ScriptedDialogs::Shown::Kind;

const QString kNoNumber = QStringLiteral("\"abc\" nie jest poprawną liczbą");

class ErrorBoxTest : public MainWindowTest {
protected:
    // A project of the window's own state whose pipe depth is no number:
    // opening it raises a conversion error at its last step.
    QString projectWithoutDepth(MainWindow& of)
    {
        project::ProjectData data = project::readWindow(of, of.design());
        for (std::size_t i = 0; i < project::kItems.size(); ++i) {
            if (std::strcmp(project::kItems[i].name, "LE_HwybEkspl") == 0)
                data.values[i] = project::makeValue<project::Kind::Text>(QStringLiteral("abc"));
        }
        const QString path = dir.filePath(QStringLiteral("bez_glebokosci.trk"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(project::projectFileBytes(data));
        return path;
    }

    // "Otwórz projekt" on that file, as the user chooses it.
    static void openThrough(MainWindow& in, ScriptedDialogs& its, const QString& path)
    {
        its.fileAnswers.push_back(path);
        in.findChild<QAction*>(QStringLiteral("P_Otworz"))->trigger();
    }

    QTemporaryDir dir;
};

TEST_F(ErrorBoxTest, AnErrorShowsInItsOwnWindowsBoxWhateverWindowsWereMadeOrDropped)
{
    const QString path = projectWithoutDepth(*window);
    {
        ScriptedDialogs laterDialogs;
        MainWindow later(laterDialogs);
        openThrough(later, laterDialogs, path);
        EXPECT_EQ(laterDialogs.messages(), QStringList{kNoNumber});
        EXPECT_TRUE(dialogs.shown.empty()) << "the earlier window's box stays shut";

        openThrough(*window, dialogs, path);
        EXPECT_EQ(dialogs.messages(), QStringList{kNoNumber});
        EXPECT_EQ(laterDialogs.messages().size(), 1);
    }
    dialogs.clear();
    openThrough(*window, dialogs, path);
    ASSERT_EQ(dialogs.shown.size(), 2u);
    EXPECT_EQ(dialogs.shown[1].kind, Kind::ErrorBox);
    EXPECT_EQ(dialogs.shown[1].text, kNoNumber);
}

TEST_F(ErrorBoxTest, EndingTheProgramFromTheBoxAsksTheCloseQuestionFirst)
{
    const QString path = projectWithoutDepth(*window);
    const struct {
        bool answer;
        int exitCode;
    } cases[] = {
        {false, 0}, // "Nie": back to the window, which goes on
        {true, 1},  // "Tak": the program ends
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        dialogs.clear();
        dialogs.errorAnswers = {ErrorChoice::EndProgram};
        dialogs.questionAnswers = {c.answer};
        QTimer::singleShot(0, window.get(), [this, path] {
            openThrough(*window, dialogs, path);
            // Runs only in a loop that goes on.
            QTimer::singleShot(0, window.get(), [] { QCoreApplication::exit(0); });
        });
        // Ends a loop that the box failed to end, so a fault cannot hang the test.
        QTimer::singleShot(60000, window.get(), [] { QCoreApplication::exit(2); });
        EXPECT_EQ(QCoreApplication::exec(), c.exitCode);
        ASSERT_EQ(dialogs.shown.size(), 3u);
        EXPECT_EQ(dialogs.shown[1].kind, Kind::ErrorBox);
        EXPECT_EQ(dialogs.shown[2].kind, Kind::Question);
        EXPECT_EQ(dialogs.shown[2].text, QStringLiteral("Zamknąć program? Pamiętaj o zapisaniu projektu!"));
        EXPECT_EQ(dialogs.shown[2].caption, QStringLiteral("WIRTAN"));
        EXPECT_TRUE(window->isVisible());
    }
}

} // namespace
