#pragma once
// What a QSaveFile leaves to its user when it replaces a file: which file a
// link leads to, the earlier file's access for the new file, and a commit
// that never puts a file whose bytes did not all reach the disk in the
// earlier one's place.

#include <QString>

class QSaveFile;

namespace platform {

// The file that saving to path replaces: the file a link leads to, through
// any number of links, or path itself. Its folder is where the new file is
// made.
QString linkedFile(const QString& path);

// Gives the new file of file, open for writing, what the earlier file at
// earlier grants: its extended attributes, the access ACL among them (or no
// access ACL, when it had none), its group where the user belongs to that
// group, and its owner where the process may give files away. The mode came
// from the earlier file when the save file was opened; where the group
// cannot be given, the group the new file has instead gets no rights. False
// when the ACL or those rights cannot be given: the mode alone would let the
// group do what the ACL's mask allows, which is more than the ACL gave it,
// and the user's own group would have rights the earlier file never gave it.
bool keepAccess(QSaveFile& file, const QString& earlier);

// Writes out what file still holds in its buffer, syncs it to the disk, and
// only then lets the new file take the earlier one's place. A write, a flush
// or a sync that fails (a full disk, a file-size limit, a failing medium)
// fails the commit before anything is renamed, and the new file is dropped.
// QSaveFile's own commit checks only the writes that went past its buffer
// and ignores a failed sync, so it would put a short file in place of a
// small one.
bool commitWhole(QSaveFile& file);

} // namespace platform
