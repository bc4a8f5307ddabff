#pragma once
// Writing a project file so that a failed save never damages the earlier one.

#include <QByteArray>
#include <QString>

namespace project {

enum class Replacement {
    Done,
    Failed,       // nothing replaced: a write, the flush or the sync failed, the earlier
                  // file's ACL could not be given, or the target is no writable file
    FolderClosed, // no new file can be made in the target's folder: nothing was written
};

// Makes bytes the whole content of the file at path, or of the file a link
// at path leads to. The bytes go to a new file beside that file, which takes
// its place only once every byte is on the disk, with the earlier file's
// mode, extended attributes (its ACL among them), group and owner, as far as
// the process may give them (platform/savefile.h). A folder in which no new
// file can be made refuses the save: a file rewritten in place could be left
// half old and half new by a crash. A folder, a pipe or a device is never
// written. Unless Done, the earlier file keeps its bytes and its access.
Replacement replaceFile(const QString& path, const QByteArray& bytes);

} // namespace project
