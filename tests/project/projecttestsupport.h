#pragma once
// Shared helpers of the project-file tests: items found by name, a complete
// project of every kind of value, files read and written whole.

#include "platform/processsetup.h"
#include "project/projectdata.h"
#include "project/projectparser.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <gtest/gtest.h>

#include "support/qtprinters.h"

#include <cstring>
#include <fcntl.h>
#include <linux/fs.h>
#include <stdexcept>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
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

// Lets no file of this process grow past the limit while it lives: a write
// beyond it fails as on a full disk. The process is set up as the program
// sets itself up, which keeps such a write from ending it.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        platform::setUpProcess();
        getrlimit(RLIMIT_FSIZE, &previous_);
        rlimit limit = previous_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &previous_); }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit previous_{};
};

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

} // namespace projecttest
