// Writing a project file whole or not at all: in place where no file can be
// made beside it, with a write that fails part way; never into a folder, a
// pipe or a device.

#include "projecttestsupport.h"

#include "project/filereplace.h"

#include <QDir>
#include <QTemporaryDir>

#include <sys/stat.h>

namespace {

using namespace projecttest;

QByteArray numbered(int size, char first)
{
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i)
        bytes[i] = static_cast<char>(first + i % 23);
    return bytes;
}

TEST(RewriteInPlace, AFailedWriteGivesTheFileBackItsEarlierBytes)
{
    const struct {
        const char* name;
        int earlier;
        int later;
        rlim_t limit; // the most bytes a file may hold during the write
        bool written;
    } cases[] = {
        {"longer", 3000, 5000, RLIM_INFINITY, true},
        {"shorter", 5000, 3000, RLIM_INFINITY, true},
        {"disk full past the earlier end", 3000, 5000, 4000, false},
        {"disk full before the earlier end", 3000, 5000, 2000, false},
        {"shorter within the limit", 5000, 3000, 4000, true},
    };
    QTemporaryDir dir;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = dir.filePath(QStringLiteral("projekt.trk"));
        const QByteArray earlier = numbered(c.earlier, 'a');
        const QByteArray later = numbered(c.later, 'A');
        writeBytes(path, earlier);
        bool written = false;
        {
            FileSizeLimit limit(c.limit);
            written = project::rewriteInPlace(path, later);
        }
        EXPECT_EQ(written, c.written);
        EXPECT_TRUE(readBytes(path) == (c.written ? later : earlier));
    }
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
        EXPECT_FALSE(project::replaceFile(path, "WIRTAN wersja 3.0\r\n"));
    }
    EXPECT_TRUE(QFileInfo(folder).isDir());
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System),
              (QStringList{QStringLiteral("folder.trk"), QStringLiteral("pipe.trk")}))
        << "no file is left beside them";
}

} // namespace
