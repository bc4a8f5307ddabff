// Saving on a real main window: the file's lines, the dialog and the path it
// offers, the round trip of the whole window under either locale, and a failed
// save that keeps the earlier file.

#include "projectwindowtest.h"

#include "platform/numbers.h"
#include "platform/widgets/textlimit.h"
#include "project/projectparser.h"

#include <QClipboard>
#include <QDir>
#include <QFile>

#include <climits>
#include <optional>

namespace {

using namespace projecttest;

// Saves projects from a real main window through saveProject and checks the result on disk and
// after reopening. Tests take state() before saving and compare it with the state after
// openProject in freshWindow, or with project::parseProjectFile on the bytes readBytes returns.
// The dialogs object records each file dialog's request, so the title, filter, suffix, initial
// name and start folder it offers can be checked. Failed saves, through a size limit or a missing
// or closed folder, must show kWriteError and leave the earlier file and the folder's files as
// they were.
TEST_F(ProjectFilesTest, OpeningASavedProjectRestoresEveryStoredControl)
{
    // The file is saved under one locale and opened under the other, both ways round, so neither
    // side depends on the decimal sign of the locale the file was made in.
    for (const auto& [saving, opening] : {std::pair{kComma, kPoint}, std::pair{kPoint, kComma}}) {
        SCOPED_TRACE(saving.name().toStdString());
        changeEverything();
        const ProjectData saved = state();
        {
            // Only the save runs under saving; the override ends with this block.
            platform::LocaleOverride scope(saving);
            saveProject(dir.filePath(QStringLiteral("pelny.trk")));
        }
        // Copied now, as freshWindow replaces the design that holds them.
        const std::vector<design::Przeszkoda> obstacles = window->design().przeszkody.lista;
        freshWindow();
        // The fresh window must differ from what was saved, or the comparison after the open would
        // prove nothing.
        ASSERT_NE(state(), saved);

        platform::LocaleOverride scope(opening);
        openProject(dir.filePath(QStringLiteral("pelny.trk")));
        EXPECT_TRUE(dialogs.messages().isEmpty()) << dialogs.messages().join(u'|').toStdString();
        const ProjectData opened = state();
        // Compared item by item so that a failure names the item.
        for (std::size_t i = 0; i < project::kItems.size(); ++i)
            EXPECT_EQ(opened.values[i], saved.values[i]) << project::kItems[i].name;

        // 11 grid rows give ten points with the last, index 9, selected and a width of 565, as in
        // the grid test of opening.
        const Beyond expected{
            .width = 565,
            .points = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"},
            .selectedPoint = 9,
            .clearedTexts = QStringList(12, QString()) << QStringLiteral("0,0"),
            .tab = 1,
            .Hr = 51.25, // the text "51,25" of the pipe depth
            .obstacles = obstacles,
            .LiczbaWierszy = 11,
        };
        EXPECT_EQ(beyond(), expected);
        EXPECT_EQ(window->design().SciezkaProjektu, dir.filePath(QStringLiteral("pelny.trk")));
        // A fresh window again, so the next round's changeEverything starts from the start window.
        freshWindow();
    }
}

TEST_F(ProjectFilesTest, TheFullestMemosAUserCanFillSaveAndOpenWhole)
{
    const struct {
        const char* memo;
        QString pasted;
    } memos[] = {
        {"RE_Tytul", QString(100000, QLatin1Char('\n'))},
        {"RE_Inwestycja", QString(100000, QChar(u'ą'))},
        {"RE_Inwestor", QStringLiteral("Gmina Wiślica\n").repeated(10000)},
    };
    for (const auto& m : memos) {
        auto* memo = control<platform::Memo>(m.memo);
        memo->clear();
        // Pasted through the clipboard as a user would, so the field's limit applies and keeps the
        // first kLongestFieldText characters.
        QApplication::clipboard()->setText(m.pasted);
        memo->paste();
        // EXPECT_TRUE on == keeps the long texts out of the failure message.
        EXPECT_TRUE(memo->text() == m.pasted.left(platform::kLongestFieldText)) << m.memo;
    }
    const ProjectData saved = state();
    saveProject(dir.filePath(QStringLiteral("pelne_opisy.trk")));
    freshWindow();
    openProject(dir.filePath(QStringLiteral("pelne_opisy.trk")));
    EXPECT_TRUE(dialogs.messages().isEmpty()) << dialogs.messages().join(u'|').toStdString();
    EXPECT_TRUE(state() == saved);
    // A memo of n line ends holds n + 1 lines, the last one empty: 3 line ends make 4 lines.
    EXPECT_EQ(control<platform::Memo>("RE_Tytul")->lines().size(), platform::kLongestFieldText + 1);
}

TEST_F(ProjectFilesTest, SaveAsksForTheFileOfferingTheLastPath)
{
    // With no answer scripted the dialog is cancelled.
    control<QAction>("P_Zapisz")->trigger();
    ASSERT_EQ(dialogs.shown.size(), 1u);
    const platform::FileDialogRequest& first = dialogs.shown[0].request;
    EXPECT_EQ(dialogs.shown[0].kind, platform::ScriptedDialogs::Shown::Kind::SaveFile);
    EXPECT_EQ(first.title, QStringLiteral("Zapisz projekt jako ..."));
    EXPECT_EQ(first.filter, kFilter);
    EXPECT_EQ(first.defaultSuffix, QStringLiteral("trk"));
    // No initial name, as no project path is set yet.
    EXPECT_EQ(first.initialName, QString());
    EXPECT_TRUE(first.overwritePrompt);
    EXPECT_TRUE(QDir(dir.path()).isEmpty()) << "cancelled: nothing written";
    EXPECT_EQ(window->design().SciezkaProjektu, QString());

    const QString path = dir.filePath(QStringLiteral("pierwszy.trk"));
    saveProject(path);
    saveProject(dir.filePath(QStringLiteral("drugi.trk")));
    // Each save shows one dialog, so shown[2] is the second save's; it offers the first save's
    // path.
    EXPECT_EQ(dialogs.shown[2].request.initialName, path);
    EXPECT_EQ(window->design().SciezkaProjektu, dir.filePath(QStringLiteral("drugi.trk")));

    control<QAction>("P_Otworz")->trigger();
    const platform::FileDialogRequest& opening = dialogs.shown.back().request;
    EXPECT_EQ(dialogs.shown.back().kind, platform::ScriptedDialogs::Shown::Kind::OpenFile);
    EXPECT_EQ(opening.title, QStringLiteral("Otwórz projekt"));
    EXPECT_EQ(opening.filter, kFilter);
    EXPECT_EQ(opening.defaultSuffix, QStringLiteral("trk"));
    // The open dialog offers no file name, unlike the save dialog.
    EXPECT_EQ(opening.initialName, QString());
    EXPECT_EQ(window->design().SciezkaProjektu, dir.filePath(QStringLiteral("drugi.trk"))) << "cancelled";
    EXPECT_TRUE(dialogs.messages().isEmpty());
}

// Both dialogs start where the user last worked: in the folder of the
// project last saved or chosen to be opened, or in the home folder.
TEST_F(ProjectFilesTest, TheDialogsStartInTheFolderOfTheLastProject)
{
    // Triggers the open and then the save dialog, both cancelled, and returns their start folders;
    // the save also offers the current path as its name.
    const auto startFolders = [this] {
        dialogs.clear();
        control<QAction>("P_Otworz")->trigger();
        control<QAction>("P_Zapisz")->trigger();
        EXPECT_EQ(dialogs.shown.size(), 2u);
        EXPECT_EQ(dialogs.shown[0].kind, platform::ScriptedDialogs::Shown::Kind::OpenFile);
        EXPECT_EQ(dialogs.shown[1].request.initialName, window->design().SciezkaProjektu);
        return QStringList{dialogs.shown[0].request.directory, dialogs.shown[1].request.directory};
    };
    const QString home = QDir::homePath();
    EXPECT_EQ(startFolders(), (QStringList{home, home})) << "at the start";

    const QString saved = dir.filePath(QStringLiteral("zapisane"));
    ASSERT_TRUE(QDir().mkpath(saved));
    saveProject(saved + QStringLiteral("/projekt.trk"));
    EXPECT_EQ(startFolders(), (QStringList{saved, saved})) << "after a save";

    const QString opened = dir.filePath(QStringLiteral("otwarte"));
    ASSERT_TRUE(QDir().mkpath(opened));
    // A copy in another folder, so the folder of the open can be told from the folder of the save.
    QFile::copy(saved + QStringLiteral("/projekt.trk"), opened + QStringLiteral("/projekt.trk"));
    openProject(opened + QStringLiteral("/projekt.trk"));
    ASSERT_TRUE(dialogs.messages().isEmpty()) << dialogs.messages().join(u'|').toStdString();
    EXPECT_EQ(startFolders(), (QStringList{opened, opened})) << "after an open";

    // The folder of the last project no longer exists, so both dialogs go back to the home folder.
    ASSERT_TRUE(QDir(opened).removeRecursively());
    EXPECT_EQ(startFolders(), (QStringList{home, home})) << "the folder is gone";
}

TEST_F(ProjectFilesTest, TheStartWindowMakesAFileOf118Lines)
{
    const QString path = dir.filePath(QStringLiteral("start.trk"));
    saveProject(path);
    const QByteArray bytes = readBytes(path);
    // 118 lines each ending in CRLF split into 119 parts, the last one empty.
    const QStringList lines = QString::fromUtf8(bytes).split(QStringLiteral("\r\n"));
    EXPECT_EQ(lines.size(), 119) << "118 lines and nothing after the last line end";
    EXPECT_EQ(lines.first(), QStringLiteral("WIRTAN wersja 3.0"));
    EXPECT_EQ(lines.last(), QString());
    // std::get throws if the parser refused the file, which fails the test.
    const ProjectData parsed = std::get<ProjectData>(project::parseProjectFile(bytes));
    EXPECT_EQ(parsed, state());
}

TEST_F(ProjectFilesTest, AHandWrittenProjectOpensAndSavesBackLineForLine)
{
    openProject(fixture("przewiert_prci.trk"));
    ASSERT_TRUE(dialogs.messages().isEmpty()) << dialogs.messages().join(u'|').toStdString();
    EXPECT_TRUE(control<QRadioButton>("RB_PRCI")->isChecked());
    EXPECT_TRUE(control<QRadioButton>("RB_Nasyp")->isChecked());
    EXPECT_EQ(
        control<platform::Memo>("RE_Inwestycja")->lines(),
        (QStringList{QStringLiteral("Przewiert pod rzeką Wartą"), QString(), QStringLiteral("w km 12+300")}));
    EXPECT_TRUE(control<platform::Memo>("RE_Data")->lines().isEmpty());
    EXPECT_EQ(text("LE_prostyL5"), QStringLiteral("15,0"));
    // Written with a point in the file and kept as written, while LE_prostyL5 shows a comma.
    EXPECT_EQ(text("LE_Traj_L"), QStringLiteral("250.5"));
    EXPECT_EQ(control<platform::UpDown>("UD_Traj_KatWe")->position(), 24);
    const std::vector<design::Przeszkoda> obstacles{{0, 0, 0, 0}, {3.5, 120.25, 1, 0}, {2, 80, 0, 1}};
    EXPECT_EQ(window->design().przeszkody.lista, obstacles);
    EXPECT_EQ(control<platform::StringGrid>("Tab_S")->cell(5, 2), QStringLiteral("Gπ"));
    EXPECT_DOUBLE_EQ(window->design().przykrycie.Hr, 4.2);

    const QString path = dir.filePath(QStringLiteral("zapisany.trk"));
    saveProject(path);
    // Split at LF only, so each line keeps its CR and the line ends are compared too.
    const QStringList expected = QString::fromUtf8(readBytes(fixture("przewiert_prci.trk"))).split(u'\n');
    const QStringList written = QString::fromUtf8(readBytes(path)).split(u'\n');
    // Same count first, so the loop below stays within both lists.
    ASSERT_EQ(written.size(), expected.size());
    for (qsizetype line = 0; line < expected.size(); ++line)
        EXPECT_EQ(written[line], expected[line]) << "line " << line + 1;
}

TEST_F(ProjectFilesTest, AFailedSaveKeepsTheEarlierFile)
{
    const QString path = dir.filePath(QStringLiteral("projekt.trk"));
    saveProject(path);
    const QByteArray earlier = readBytes(path);
    ASSERT_FALSE(earlier.isEmpty());

    QStringList many;
    // 1300 lines of about 24 bytes with their line ends come to some 30 KiB, more than the 16 KiB
    // the save below is given.
    for (int line = 0; line < 1300; ++line)
        many << QStringLiteral("Wiersz opisu numer %1").arg(line);
    control<platform::Memo>("RE_Tytul")->setLines(many);
    {
        // The limit holds only inside this block; the later saves are not bound by it.
        FileSizeLimit full(16 * 1024);
        saveProject(path);
    }
    EXPECT_EQ(dialogs.messages(), QStringList{kWriteError});
    EXPECT_EQ(readBytes(path), earlier);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("projekt.trk")})
        << "no half-written file is left behind";

    dialogs.clear();
    // The folder brak is never made.
    const QString nowhere = dir.filePath(QStringLiteral("brak/projekt.trk"));
    saveProject(nowhere);
    EXPECT_EQ(dialogs.messages(), QStringList{kWriteError});
    EXPECT_FALSE(QFile::exists(nowhere));
    // The path is taken even though the save failed.
    EXPECT_EQ(window->design().SciezkaProjektu, nowhere);

    dialogs.clear();
    saveProject(path);
    EXPECT_TRUE(dialogs.messages().isEmpty());
    // The third save, with no limit, writes the 1300-line memo whole.
    EXPECT_EQ(std::get<ProjectData>(project::parseProjectFile(readBytes(path))), state());
}

TEST_F(ProjectFilesTest, ASaveIntoAClosedFolderIsRefusedBeforeAnythingIsWritten)
{
    const QString folder = dir.filePath(QStringLiteral("zamkniety"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString path = folder + QStringLiteral("/projekt.trk");
    // Saved while the folder still takes files, so there is an earlier file to keep.
    saveProject(path);
    const QByteArray earlier = readBytes(path);
    const ClosedFolder closed(folder);
    // closed() tries to make a new file in the folder; if that still works, the folder could not
    // be closed here.
    if (!closed.closed())
        GTEST_SKIP() << "this file system lets every folder take new files";

    // The refusal is kWriteError followed by a line naming the folder.
    const QString refusal = kWriteError + QStringLiteral("\nW folderze „%1” nie można utworzyć nowego pliku. "
                                                         "Zapisz projekt w innym folderze.")
                                              .arg(folder);
    control<platform::Memo>("RE_Tytul")->setLines({QStringLiteral("Przewiert pod Wisłą")});
    // Overwriting the existing file and making a new one are refused alike.
    for (const QString& target : {path, folder + QStringLiteral("/nowy.trk")}) {
        SCOPED_TRACE(target.toStdString());
        dialogs.clear();
        saveProject(target);
        EXPECT_EQ(dialogs.messages(), QStringList{refusal});
        EXPECT_EQ(window->design().SciezkaProjektu, target);
    }
    // The earlier bytes unchanged and no other file made show the refusal comes before anything is
    // written.
    EXPECT_TRUE(readBytes(path) == earlier);
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{QStringLiteral("projekt.trk")});
}

// A project shared through its group: the saved file keeps the group, the
// owner and the mode. A user gives it a second group of theirs and keeps the
// owner; root gives it away to another user and another group.
TEST_F(ProjectFilesTest, ASaveKeepsTheFilesOwnerGroupAndMode)
{
    // Root can give the file to any owner and group; another user can only change its group to one
    // they belong to.
    const bool root = geteuid() == 0;
    std::optional<gid_t> group;
    if (root) {
        group = 50;
    } else {
        // getgroups lists the process's groups; the first that is not the effective group is
        // taken.
        gid_t groups[NGROUPS_MAX];
        const int count = getgroups(NGROUPS_MAX, groups);
        for (int i = 0; i < count && !group; ++i) {
            if (groups[i] != getegid())
                group = groups[i];
        }
    }
    if (!group)
        GTEST_SKIP() << "the user belongs to no second group";
    const uid_t owner = root ? 65534 : geteuid();

    const QString path = dir.filePath(QStringLiteral("wspolny.trk"));
    saveProject(path);
    const QByteArray local = path.toLocal8Bit();
    ASSERT_EQ(chown(local.constData(), owner, *group), 0);
    ASSERT_EQ(chmod(local.constData(), 0640), 0);

    control<platform::Memo>("RE_Tytul")->setLines({QStringLiteral("Przewiert pod Wisłą")});
    // A second save over the shared file must keep the owner, group and mode set above.
    saveProject(path);
    EXPECT_TRUE(dialogs.messages().isEmpty()) << dialogs.messages().join(u'|').toStdString();
    struct stat saved {};
    ASSERT_EQ(stat(local.constData(), &saved), 0);
    EXPECT_EQ(saved.st_gid, *group);
    EXPECT_EQ(saved.st_uid, owner);
    // Masked to the permission and special bits, dropping the file-type bits of st_mode.
    EXPECT_EQ(saved.st_mode & 07777, 0640u);
    EXPECT_EQ(std::get<ProjectData>(project::parseProjectFile(readBytes(path))), state());
}

} // namespace
