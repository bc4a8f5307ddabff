#pragma once
// Writing a project file so that a failed save never damages the earlier one.

#include <QByteArray>
#include <QString>

namespace project {

enum class Replacement {
    Done,
    Failed,       // nothing replaced: the write failed, or the target is no writable file
    FolderClosed, // no new file can be made in the target's folder: nothing was written
};

// Makes bytes the whole content of the file at path. The bytes go to a new
// file beside the target, which takes the target's place only once complete,
// with the earlier file's owner and group where the process may give them.
// A folder in which no new file can be made refuses the save: a file
// rewritten in place could be left half old and half new by a crash. A
// folder, a pipe or a device is never written. Unless Done, the earlier file
// keeps its bytes.
Replacement replaceFile(const QString& path, const QByteArray& bytes);

} // namespace project
