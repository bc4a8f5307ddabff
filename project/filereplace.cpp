#include "project/filereplace.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include <tuple>
#include <unistd.h>

namespace project {

namespace {

// The new file is made by this process, so it belongs to the user and the
// user's primary group, while the earlier file's group may be the one its
// readers share. Each is given back on its own: the group where the user
// belongs to it, the owner where the process may give files away; what
// cannot be given stays as made (the mode is kept by the save file itself).
void keepOwnership(QSaveFile& file, const QFileInfo& earlier)
{
    std::ignore = ::fchown(file.handle(), static_cast<uid_t>(-1), earlier.groupId());
    std::ignore = ::fchown(file.handle(), earlier.ownerId(), static_cast<gid_t>(-1));
}

} // namespace

Replacement replaceFile(const QString& path, const QByteArray& bytes)
{
    const QFileInfo target(path);
    if (target.exists() && !target.isFile())
        return Replacement::Failed;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        // A read-only project or a folder that is not there is no closed folder.
        const bool folderClosed = file.error() == QFileDevice::OpenError && target.absoluteDir().exists();
        return folderClosed ? Replacement::FolderClosed : Replacement::Failed;
    }
    if (target.exists())
        keepOwnership(file, target);
    return file.write(bytes) == bytes.size() && file.commit() ? Replacement::Done : Replacement::Failed;
}

} // namespace project
