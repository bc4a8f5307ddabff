// A save of a small project that fails part way, through the menu: on a
// full disk, on a disk with a few kilobytes free, under a file-size limit.
// Such a file is written whole into the save's buffer and goes to the disk
// only at the end, so the failure comes after every write was taken; the
// message is shown and the earlier project stays byte for byte.

#include "projectwindowtest.h"

#include <QDir>

namespace {

using namespace projecttest;

class SaveFailureTest : public ProjectFilesTest {
protected:
    // The start window's project, or one whose title has the given number
    // of lines; either file is under 16 KiB.
    void titleLines(int count)
    {
        if (count > 0)
            control<platform::Memo>("RE_Tytul")
                ->setLines(QStringList(count, QStringLiteral("Przewiert pod Wisłą")));
        ASSERT_LT(project::projectFileBytes(state()).size(), 16 * 1024);
    }

    // Saves over the earlier file at path, expecting the save to fail.
    void expectFailedSaveKeeps(const QString& path, const QByteArray& earlier)
    {
        dialogs.clear();
        saveProject(path);
        EXPECT_EQ(dialogs.messages(), QStringList{kWriteError});
        EXPECT_TRUE(readBytes(path) == earlier) << readBytes(path).size() << " bytes";
    }
};

struct SmallSave {
    const char* name;
    int titleLines;   // 0: the start window's project of 748 bytes
    rlim_t roomBytes; // what the disk or the limit lets the file have
};

TEST_F(SaveFailureTest, ASmallProjectBeyondAFileSizeLimitKeepsTheEarlierFile)
{
    const SmallSave cases[] = {
        {"the start window's project, no byte allowed", 0, 0},
        {"the start window's project, half of it allowed", 0, 374},
        {"a project of some 3 KB under a 1 KiB limit", 100, 1024},
        {"a project of some 8 KB under a 4 KiB limit", 330, 4096},
    };
    const QString path = dir.filePath(QStringLiteral("projekt.trk"));
    saveProject(path);
    const QByteArray earlier = readBytes(path);
    ASSERT_EQ(earlier.size(), 748);
    for (const SmallSave& c : cases) {
        SCOPED_TRACE(c.name);
        freshWindow();
        titleLines(c.titleLines);
        {
            const FileSizeLimit limit(c.roomBytes);
            expectFailedSaveKeeps(path, earlier);
        }
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("projekt.trk")});
    }

    control<platform::Memo>("RE_Data")->setLines({QStringLiteral("bez ograniczenia")});
    dialogs.clear();
    saveProject(path);
    EXPECT_TRUE(dialogs.messages().isEmpty()) << "with no limit the save succeeds";
    EXPECT_EQ(std::get<ProjectData>(project::parseProjectFile(readBytes(path))), state());
}

TEST_F(SaveFailureTest, ASmallProjectOnAFullDiskKeepsTheEarlierFile)
{
    const SmallSave cases[] = {
        {"the start window's project on a full disk", 0, 0},
        {"a project of some 8 KB with 4 KiB free", 330, 4096},
    };
    for (const SmallSave& c : cases) {
        SCOPED_TRACE(c.name);
        const QString folder = dir.filePath(QStringLiteral("dysk_%1").arg(c.titleLines));
        SmallDisk disk(folder, 64);
        if (!disk.mounted())
            GTEST_SKIP() << "no file system may be mounted here to be filled";
        const QString path = folder + QStringLiteral("/projekt.trk");
        freshWindow();
        saveProject(path);
        const QByteArray earlier = readBytes(path);
        ASSERT_EQ(earlier.size(), 748);

        disk.fill(static_cast<off_t>(c.roomBytes));
        titleLines(c.titleLines);
        expectFailedSaveKeeps(path, earlier);
        EXPECT_EQ(QDir(folder).entryList(QDir::Files),
                  (QStringList{QStringLiteral("projekt.trk"), QStringLiteral("wypelnienie")}));
    }
}

} // namespace
