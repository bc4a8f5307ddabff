// Writing a project file whole or not at all: a write that fails, whether
// the bytes were still buffered or not, replaces nothing; a folder in which
// no new file can be made is told from the other failures, also behind a
// link; and nothing is ever written into a folder, a pipe or a device.

#include "projecttestsupport.h"

#include "project/filereplace.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using namespace projecttest;
using project::Replacement;

TEST(ReplaceFile, AClosedFolderIsToldFromTheOtherFailures)
{
    QTemporaryDir dir;
    const QString closedFolder = dir.filePath(QStringLiteral("zamkniety"));
    ASSERT_TRUE(QDir().mkpath(closedFolder));
    const QString inClosed = closedFolder + QStringLiteral("/projekt.trk");
    const QString readOnly = dir.filePath(QStringLiteral("tylko_do_odczytu.trk"));
    const QByteArray earlier = "WIRTAN wersja 3.0\r\n0\r\n";
    writeBytes(inClosed, earlier);
    writeBytes(readOnly, earlier);
    ASSERT_EQ(chmod(readOnly.toLocal8Bit().constData(), 0444), 0);
    const ClosedFolder closed(closedFolder);
    if (!closed.closed())
        GTEST_SKIP() << "this file system lets every folder take new files";

    const struct {
        const char* name;
        QString path;
        Replacement expected;
        bool skippedByRoot; // permissions do not stop root
    } cases[] = {
        {"a project in a closed folder", inClosed, Replacement::FolderClosed, false},
        {"a new name in a closed folder", closedFolder + QStringLiteral("/nowy.trk"),
         Replacement::FolderClosed, false},
        {"a folder that is not there", dir.filePath(QStringLiteral("brak/projekt.trk")), Replacement::Failed,
         false},
        {"a read-only project", readOnly, Replacement::Failed, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.skippedByRoot && geteuid() == 0)
            continue;
        EXPECT_EQ(project::replaceFile(c.path, "WIRTAN wersja 3.0\r\n1\r\n"), c.expected);
    }
    EXPECT_TRUE(readBytes(inClosed) == earlier);
    EXPECT_EQ(QDir(closedFolder).entryList(QDir::Files), QStringList{QStringLiteral("projekt.trk")});
}

// Sizes on either side of what a save file holds back in its buffer before
// it writes to the disk (16 KiB), each one byte beyond the file-size limit,
// and each exactly at it.
TEST(ReplaceFile, AWriteThatFailsReplacesNothingWhateverTheSize)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("projekt.trk"));
    const QByteArray earlier = "WIRTAN wersja 3.0\r\n0\r\n";
    for (const qsizetype size : {1, 748, 4096, 16383, 16384, 16385, 100000}) {
        SCOPED_TRACE(size);
        writeBytes(path, earlier);
        const QByteArray bytes(size, 'x');
        {
            const FileSizeLimit limit(static_cast<rlim_t>(size) - 1);
            EXPECT_EQ(project::replaceFile(path, bytes), Replacement::Failed);
        }
        EXPECT_TRUE(readBytes(path) == earlier);
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("projekt.trk")});
        {
            const FileSizeLimit limit(static_cast<rlim_t>(size));
            EXPECT_EQ(project::replaceFile(path, bytes), Replacement::Done);
        }
        EXPECT_TRUE(readBytes(path) == bytes);
    }
}

// The file a link leads to is the one replaced, beside itself; the link
// stays a link, and a closed folder is the linked file's.
TEST(ReplaceFile, ThroughALinkTheLinkedFileIsReplaced)
{
    QTemporaryDir dir;
    const LinkToProject files(dir.path());
    writeBytes(files.project, "WIRTAN wersja 3.0\r\n0\r\n");

    EXPECT_EQ(project::replaceFile(files.link, "WIRTAN wersja 3.0\r\n1\r\n"), Replacement::Done);
    EXPECT_TRUE(readBytes(files.project) == "WIRTAN wersja 3.0\r\n1\r\n");
    EXPECT_TRUE(QFileInfo(files.link).isSymLink());

    const ClosedFolder closed(files.closedFolder);
    if (!closed.closed())
        GTEST_SKIP() << "this file system lets every folder take new files";
    EXPECT_EQ(project::replaceFile(files.link, "WIRTAN wersja 3.0\r\n2\r\n"), Replacement::FolderClosed);
    EXPECT_TRUE(readBytes(files.project) == "WIRTAN wersja 3.0\r\n1\r\n");
}

// A user who may replace a project but is no member of its group: the new
// file cannot keep that group and belongs to the user's own group, which the
// earlier file did not let in, so that group gets nothing.
TEST(ReplaceFile, AGroupThatCannotBeKeptIsGivenNoRights)
{
    const passwd* nobody = getpwnam("nobody");
    if (geteuid() != 0 || nobody == nullptr)
        GTEST_SKIP() << "only root makes a project whose group its writer does not belong to";
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("projekt.trk"));
    writeBytes(path, "WIRTAN wersja 3.0\r\n0\r\n");
    const QByteArray folder = QFile::encodeName(dir.path());
    const QByteArray file = QFile::encodeName(path);
    ASSERT_EQ(chown(folder.constData(), nobody->pw_uid, nobody->pw_gid), 0);
    ASSERT_EQ(chown(file.constData(), nobody->pw_uid, 0), 0);
    ASSERT_EQ(chmod(file.constData(), 0640), 0);

    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        const bool dropped =
            setgroups(0, nullptr) == 0 && setgid(nobody->pw_gid) == 0 && setuid(nobody->pw_uid) == 0;
        _exit(dropped && project::replaceFile(path, "nowy") == Replacement::Done ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    struct stat replaced {};
    ASSERT_EQ(stat(file.constData(), &replaced), 0);
    EXPECT_EQ(readBytes(path), QByteArray("nowy"));
    EXPECT_EQ(replaced.st_uid, nobody->pw_uid);
    EXPECT_EQ(replaced.st_gid, nobody->pw_gid);
    EXPECT_EQ(replaced.st_mode & 07777, 0600u);
}

TEST(ReplaceFile, NeverWritesIntoAFolderAPipeOrADevice)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("folder.trk"));
    const QString pipe = dir.filePath(QStringLiteral("pipe.trk"));
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_EQ(mkfifo(pipe.toLocal8Bit().constData(), 0600), 0);
    for (const QString& path : {folder, pipe, QStringLiteral("/dev/null")}) {
        SCOPED_TRACE(path.toStdString());
        EXPECT_EQ(project::replaceFile(path, "WIRTAN wersja 3.0\r\n"), Replacement::Failed);
    }
    EXPECT_TRUE(QFileInfo(folder).isDir());
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System),
              (QStringList{QStringLiteral("folder.trk"), QStringLiteral("pipe.trk")}))
        << "no file is left beside them";
}

} // namespace
