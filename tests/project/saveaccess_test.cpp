// What a save leaves of the file's access, through the menu: the ACL and the
// other extended attributes of the earlier file stay with the project, a
// save gives no one access the earlier file did not give, and a refused save
// through a link names the folder the new file would have been made in.

#include "projectwindowtest.h"

#include <QDir>
#include <QFile>
#include <QtEndian>

namespace {

using namespace projecttest;

constexpr char kAccessAcl[] = "system.posix_acl_access";
constexpr char kDefaultAcl[] = "system.posix_acl_default";
constexpr uid_t kNobody = 65534;

// An ACL in the form the file system keeps it: its entries' tags and
// permissions, with the user nobody named as the one further user.
QByteArray acl(int owner, int nobody, int group, int mask, int other)
{
    constexpr quint32 noId = 0xFFFFFFFF;
    const struct {
        quint16 tag;
        int permissions;
        quint32 id;
    } entries[] = {{0x01, owner, noId},
                   {0x02, nobody, kNobody},
                   {0x04, group, noId},
                   {0x10, mask, noId},
                   {0x20, other, noId}};
    QByteArray bytes(4, '\0');
    qToLittleEndian<quint32>(2, bytes.data());
    for (const auto& entry : entries) {
        QByteArray packed(8, '\0');
        qToLittleEndian<quint16>(entry.tag, packed.data());
        qToLittleEndian<quint16>(static_cast<quint16>(entry.permissions), packed.data() + 2);
        qToLittleEndian<quint32>(entry.id, packed.data() + 4);
        bytes += packed;
    }
    return bytes;
}

bool setAttribute(const QString& path, const char* name, const QByteArray& value)
{
    return setxattr(path.toLocal8Bit().constData(), name, value.constData(),
                    static_cast<size_t>(value.size()), 0) == 0;
}

mode_t modeOf(const QString& path)
{
    struct stat status {};
    EXPECT_EQ(stat(path.toLocal8Bit().constData(), &status), 0);
    return status.st_mode & 07777;
}

// A project 0640 whose ACL also lets the user nobody write it (the mode
// then shows the mask, rw-, in the group's place, while the group may only
// read) and which carries a note of its own.
TEST_F(ProjectFilesTest, ASaveKeepsTheFilesAclAndExtendedAttributes)
{
    const QString path = dir.filePath(QStringLiteral("wspolny.trk"));
    saveProject(path);
    ASSERT_EQ(chmod(path.toLocal8Bit().constData(), 0640), 0);
    const QByteArray rwForNobody = acl(6, 6, 4, 6, 0);
    if (!setAttribute(path, kAccessAcl, rwForNobody) ||
        !setAttribute(path, "user.wirtan.uwagi", QByteArrayLiteral("sprawdzone 12.03")))
        GTEST_SKIP() << "the file system of " << dir.path().toStdString() << " takes no ACL or attribute";
    const std::map<QByteArray, QByteArray> earlier = attributes(path);
    ASSERT_EQ(earlier.at(kAccessAcl), rwForNobody);
    ASSERT_EQ(modeOf(path), 0660u);

    control<platform::Memo>("RE_Tytul")->setLines({QStringLiteral("Przewiert pod Wisłą")});
    saveProject(path);
    EXPECT_TRUE(dialogs.messages().isEmpty()) << dialogs.messages().join(u'|').toStdString();
    EXPECT_EQ(attributes(path), earlier);
    EXPECT_EQ(modeOf(path), 0660u);
    EXPECT_EQ(std::get<ProjectData>(project::parseProjectFile(readBytes(path))), state());
}

// A folder whose default ACL lets nobody read and write what is made in it
// from now on; the project in it, made before, lets only its group read it.
TEST_F(ProjectFilesTest, ASaveGivesNoOneAccessTheEarlierFileDidNotGive)
{
    const QString path = dir.filePath(QStringLiteral("projekt.trk"));
    saveProject(path);
    ASSERT_EQ(chmod(path.toLocal8Bit().constData(), 0640), 0);
    if (!setAttribute(dir.path(), kDefaultAcl, acl(7, 6, 5, 7, 5)))
        GTEST_SKIP() << "the file system of " << dir.path().toStdString() << " takes no ACL";
    ASSERT_EQ(attributes(path).count(kAccessAcl), 0u);

    control<platform::Memo>("RE_Tytul")->setLines({QStringLiteral("Przewiert pod Wisłą")});
    saveProject(path);
    EXPECT_TRUE(dialogs.messages().isEmpty()) << dialogs.messages().join(u'|').toStdString();
    EXPECT_EQ(attributes(path).count(kAccessAcl), 0u) << "no ACL taken from the folder";
    EXPECT_EQ(modeOf(path), 0640u);

    const QString made = dir.filePath(QStringLiteral("nowy.trk"));
    saveProject(made);
    EXPECT_EQ(attributes(made).count(kAccessAcl), 1u) << "a new project takes the folder's ACL";
}

// A link in a folder open to new files, to a project in a folder closed to
// them: the save would make its new file beside the project, so the refusal
// names the project's folder.
TEST_F(ProjectFilesTest, ARefusalThroughALinkNamesTheFolderOfTheLinkedFile)
{
    const LinkToProject files(dir.path());
    saveProject(files.project);
    const QByteArray earlier = readBytes(files.project);
    const ClosedFolder closed(files.closedFolder);
    if (!closed.closed())
        GTEST_SKIP() << "this file system lets every folder take new files";

    dialogs.clear();
    control<platform::Memo>("RE_Tytul")->setLines({QStringLiteral("Przewiert pod Wisłą")});
    saveProject(files.link);
    EXPECT_EQ(dialogs.messages(),
              QStringList{kWriteError + QStringLiteral("\nW folderze „%1” nie można utworzyć nowego pliku. "
                                                       "Zapisz projekt w innym folderze.")
                                            .arg(files.closedFolder)});
    EXPECT_EQ(window->design().SciezkaProjektu, files.link);
    EXPECT_TRUE(readBytes(files.project) == earlier);
    EXPECT_TRUE(QFileInfo(files.link).isSymLink());
    EXPECT_EQ(QDir(files.openFolder).entryList(QDir::Files | QDir::System),
              QStringList{QStringLiteral("projekt.trk")});
}

} // namespace
