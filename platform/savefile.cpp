#include "platform/savefile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <optional>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <tuple>
#include <unistd.h>

namespace platform {

namespace {

// The attribute in which the file system keeps a file's access ACL.
constexpr char kAccessAcl[] = "system.posix_acl_access";

// As many links as the system itself follows in one path.
constexpr int kMostLinks = 40;

// The bytes that read gives, having asked for their size first: read is a
// listxattr or getxattr call given a buffer and its size. None when the file
// has none to give or its file system keeps no such thing.
template <typename Read> std::optional<QByteArray> readSized(Read read)
{
    for (;;) {
        const ssize_t size = read(nullptr, 0);
        if (size < 0)
            return std::nullopt;
        QByteArray bytes(size, Qt::Uninitialized);
        const ssize_t got = read(bytes.data(), static_cast<size_t>(bytes.size()));
        if (got >= 0) {
            bytes.truncate(got);
            return bytes;
        }
        if (errno != ERANGE) // ERANGE: it grew since its size was asked
            return std::nullopt;
    }
}

// Every extended attribute of the earlier file goes onto the new one, as far
// as the process may set it. The new file may have taken an access ACL from
// its folder's default ACL; unless the earlier file had one, that ACL goes,
// since it would let others in whom the earlier file kept out. False when the
// new file's access ACL cannot be made the earlier one's.
bool keepAttributes(int handle, const QByteArray& earlier)
{
    const QByteArray names = readSized([&](char* buffer, size_t size) {
                                 return ::listxattr(earlier.constData(), buffer, size);
                             }).value_or(QByteArray());
    bool hadAcl = false;
    bool aclGiven = false;
    for (const QByteArray& name : names.split('\0')) {
        if (name.isEmpty())
            continue;
        const std::optional<QByteArray> value = readSized([&](char* buffer, size_t size) {
            return ::getxattr(earlier.constData(), name.constData(), buffer, size);
        });
        const bool given = value && ::fsetxattr(handle, name.constData(), value->constData(),
                                                static_cast<size_t>(value->size()), 0) == 0;
        if (name == kAccessAcl) {
            hadAcl = true;
            aclGiven = given;
        }
    }
    if (hadAcl)
        return aclGiven;
    return ::fremovexattr(handle, kAccessAcl) == 0 || errno == ENODATA || errno == ENOTSUP;
}

} // namespace

QString linkedFile(const QString& path)
{
    QFileInfo file(path);
    for (int link = 0; link < kMostLinks && file.isSymLink(); ++link)
        file.setFile(file.symLinkTarget());
    return file.isSymLink() ? path : file.filePath();
}

bool keepAccess(QSaveFile& file, const QString& earlier)
{
    // The attributes come first: once the file is given away, only a process
    // that may change any file's attributes could still set them.
    const bool aclKept = keepAttributes(file.handle(), QFile::encodeName(earlier));
    // The new file belongs to the user and the user's primary group, while
    // the earlier file's group may be the one its readers share. Each is
    // given back on its own, where permitted; what cannot be given stays. A
    // group that stays the user's would have the rights the earlier file gave
    // its own group, which that group never had: it gets none.
    const QFileInfo info(earlier);
    const bool groupKept = ::fchown(file.handle(), static_cast<uid_t>(-1), info.groupId()) == 0;
    std::ignore = ::fchown(file.handle(), info.ownerId(), static_cast<gid_t>(-1));
    struct stat made {};
    if (!groupKept &&
        (::fstat(file.handle(), &made) != 0 || ::fchmod(file.handle(), made.st_mode & ~S_IRWXG) != 0))
        return false;
    return aclKept;
}

bool commitWhole(QSaveFile& file)
{
    if (file.flush() && ::fdatasync(file.handle()) == 0)
        return file.commit();
    file.cancelWriting();
    file.commit(); // drops the new file, since the writing was cancelled
    return false;
}

} // namespace platform
