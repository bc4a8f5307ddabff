#pragma once
// Shared helpers of the project-file tests: items found by name, a complete
// project of every kind of value, files read and written whole.

#include "project/projectdata.h"
#include "project/projectparser.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <gtest/gtest.h>

#include "support/filesizelimit.h"
#include "support/qtprinters.h"

#include <cstring>
#include <fcntl.h>
#include <linux/fs.h>
#include <map>
#include <sched.h>
#include <stdexcept>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace projecttest {

// The item of that kind for the named control (a field has its text and its
// enabled state stored).
inline std::size_t itemIndex(const char* name, project::Kind kind)
{
    for (std::size_t i = 0; i < project::kItems.size(); ++i) {
        if (std::strcmp(project::kItems[i].name, name) == 0 && project::kItems[i].kind == kind)
            return i;
    }
    throw std::invalid_argument(name);
}

template <project::Kind K> project::ValueOf<K>& at(project::ProjectData& data, const char* name)
{
    return std::get<static_cast<std::size_t>(K)>(data.values.at(itemIndex(name, K)));
}

// A project with a value of every item: the first radio button of each
// group checked, every list on its second item, one obstacle of four zeros,
// one empty calculation point numbered 1.
inline project::ProjectData plainProject()
{
    using project::Kind;
    project::ProjectData data;
    for (const project::Item& item : project::kItems) {
        switch (item.kind) {
        case Kind::Memo:
            data.values.push_back(project::makeValue<Kind::Memo>({QString::fromUtf8(item.name)}));
            break;
        case Kind::ItemIndex:
            data.values.push_back(project::makeValue<Kind::ItemIndex>(1));
            break;
        case Kind::Text:
            data.values.push_back(project::makeValue<Kind::Text>(QStringLiteral("1,5")));
            break;
        case Kind::Checked:
            data.values.push_back(project::makeValue<Kind::Checked>(false));
            break;
        case Kind::Position:
            data.values.push_back(project::makeValue<Kind::Position>(12));
            break;
        case Kind::Obstacles:
            data.values.push_back(project::makeValue<Kind::Obstacles>({design::Przeszkoda{}}));
            break;
        case Kind::Enabled:
            data.values.push_back(project::makeValue<Kind::Enabled>(true));
            break;
        case Kind::Grid:
            data.values.push_back(
                project::makeValue<Kind::Grid>({project::PunktObliczeniowy{QStringLiteral("1")}}));
            break;
        }
    }
    at<Kind::Checked>(data, "RB_ASTM") = true;
    at<Kind::Checked>(data, "RB_TerenPlaski") = true;
    return data;
}

// The refusal of a file the parser must refuse.
inline project::Refusal refusalOf(const QByteArray& bytes)
{
    const project::ParseResult result = project::parseProjectFile(bytes);
    EXPECT_TRUE(std::holds_alternative<project::Refusal>(result));
    return std::holds_alternative<project::Refusal>(result) ? std::get<project::Refusal>(result)
                                                            : project::Refusal{};
}

// The project of a file the parser must accept.
inline project::ProjectData parsed(const QByteArray& bytes)
{
    const project::ParseResult result = project::parseProjectFile(bytes);
    EXPECT_TRUE(std::holds_alternative<project::ProjectData>(result));
    return std::holds_alternative<project::ProjectData>(result) ? std::get<project::ProjectData>(result)
                                                                : project::ProjectData{};
}

inline QByteArray readBytes(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

inline void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size());
}

inline QString fixture(const char* name)
{
    return QStringLiteral(WIRTAN_FIXTURES "/") + QString::fromUtf8(name);
}

// A folder in which no new file can be made while the files already in it
// stay writable: read-only for a user, immutable for root, whom permissions
// do not stop.
class ClosedFolder {
public:
    explicit ClosedFolder(const QString& path) : path_(path.toLocal8Bit())
    {
        if (geteuid() != 0) {
            chmod(path_.constData(), 0555);
            return;
        }
        const int fd = open(path_.constData(), O_RDONLY | O_DIRECTORY);
        int flags = 0;
        if (fd >= 0 && ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
            flags |= FS_IMMUTABLE_FL;
            ioctl(fd, FS_IOC_SETFLAGS, &flags);
        }
        if (fd >= 0)
            close(fd);
    }
    ~ClosedFolder()
    {
        chmod(path_.constData(), 0755);
        const int fd = open(path_.constData(), O_RDONLY | O_DIRECTORY);
        int flags = 0;
        if (fd >= 0 && ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0 && (flags & FS_IMMUTABLE_FL) != 0) {
            flags &= ~FS_IMMUTABLE_FL;
            ioctl(fd, FS_IOC_SETFLAGS, &flags);
        }
        if (fd >= 0)
            close(fd);
    }
    ClosedFolder(const ClosedFolder&) = delete;
    ClosedFolder& operator=(const ClosedFolder&) = delete;

    bool closed() const
    {
        QFile probe(QString::fromLocal8Bit(path_) + QStringLiteral("/proba"));
        return !probe.open(QIODevice::WriteOnly);
    }

private:
    QByteArray path_;
};

// A project in the folder "zamkniety" and a relative link to it in the
// folder "otwarty", side by side in root: a save through the link makes its
// new file beside the project. The project itself is the test's to write.
struct LinkToProject {
    explicit LinkToProject(const QString& root)
        : closedFolder(root + QStringLiteral("/zamkniety")), openFolder(root + QStringLiteral("/otwarty")),
          project(closedFolder + QStringLiteral("/projekt.trk")),
          link(openFolder + QStringLiteral("/projekt.trk"))
    {
        EXPECT_TRUE(QDir().mkpath(closedFolder));
        EXPECT_TRUE(QDir().mkpath(openFolder));
        EXPECT_TRUE(QFile::link(QStringLiteral("../zamkniety/projekt.trk"), link));
    }

    const QString closedFolder;
    const QString openFolder;
    const QString project;
    const QString link;
};

// A disk of its own, small enough to fill: a file system in memory of the
// given size, mounted at path while this lives, where the process may mount
// one (root with the right to mount; mounted() tells). It is mounted in a
// view of the mounts that the test's thread takes for itself, so that it
// goes with the test process however that ends.
class SmallDisk {
public:
    SmallDisk(const QString& path, int kibibytes) : path_(path.toLocal8Bit())
    {
        const QByteArray options = "size=" + QByteArray::number(kibibytes) + "k,mode=0755";
        mounted_ = unshare(CLONE_NEWNS) == 0 &&
                   mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
                   mkdir(path_.constData(), 0755) == 0 &&
                   mount("tmpfs", path_.constData(), "tmpfs", MS_NOSUID | MS_NODEV, options.constData()) == 0;
    }
    ~SmallDisk()
    {
        if (mounted_)
            umount2(path_.constData(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool mounted() const { return mounted_; }

    // Takes all the free space into one file, then gives back the last
    // bytes of it; the space left free is then exactly that many bytes.
    void fill(off_t leftFree)
    {
        const QByteArray filler = path_ + "/wypelnienie";
        const int fd = open(filler.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ASSERT_GE(fd, 0);
        const QByteArray page(4096, 'x');
        off_t size = 0;
        while (write(fd, page.constData(), page.size()) == page.size())
            size += page.size();
        ASSERT_EQ(errno, ENOSPC);
        ASSERT_EQ(ftruncate(fd, size - leftFree), 0);
        close(fd);
    }

private:
    QByteArray path_;
    bool mounted_ = false;
};

// The extended attributes of a file, name by name.
inline std::map<QByteArray, QByteArray> attributes(const QString& path)
{
    const QByteArray local = path.toLocal8Bit();
    QByteArray names(65536, '\0');
    const ssize_t length = listxattr(local.constData(), names.data(), names.size());
    EXPECT_GE(length, 0) << path.toStdString();
    std::map<QByteArray, QByteArray> found;
    for (const QByteArray& name : names.first(std::max<ssize_t>(length, 0)).split('\0')) {
        if (name.isEmpty())
            continue;
        QByteArray value(65536, '\0');
        const ssize_t size = getxattr(local.constData(), name.constData(), value.data(), value.size());
        EXPECT_GE(size, 0) << name.constData();
        found[name] = value.first(std::max<ssize_t>(size, 0));
    }
    return found;
}

} // namespace projecttest
