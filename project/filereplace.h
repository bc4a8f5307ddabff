#pragma once
// Writing a project file so that a failed save never damages the earlier one.

#include <QByteArray>
#include <QString>

namespace project {

// Makes bytes the whole content of the file at path. The bytes go to a new
// file beside the target, which takes the target's place only once complete.
// Where no file can be created beside it (a folder without write access
// holding a writable project), an existing file is rewritten in place by
// rewriteInPlace. A folder, a pipe or a device is never written. False when
// the file was not written; an earlier file then keeps its bytes.
bool replaceFile(const QString& path, const QByteArray& bytes);

// Rewrites an existing file in place. Its earlier bytes are kept in memory;
// the bytes beyond its earlier end, which need new room on the disk, are
// written first, and on any failure (a full disk, a size limit) the file is
// given back its earlier bytes and length.
bool rewriteInPlace(const QString& path, const QByteArray& bytes);

} // namespace project
