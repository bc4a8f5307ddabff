/*
 * Replaces a file's content through a QSaveFile at the path a link leads to: an existing target
 * must be a plain file, its access is carried over before writing, and only a whole write that
 * then commits counts as Done.
 */
#include "project/filereplace.h"

#include "platform/savefile.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace project {

Replacement replaceFile(const QString& path, const QByteArray& bytes)
{
    const QString replaced = platform::linkedFile(path);
    const QFileInfo target(replaced);
    if (target.exists() && !target.isFile())
        return Replacement::Failed;
    QSaveFile file(replaced);
    if (!file.open(QIODevice::WriteOnly)) {
        // A read-only project or a folder that is not there is no closed folder.
        const bool folderClosed = file.error() == QFileDevice::OpenError && target.absoluteDir().exists();
        return folderClosed ? Replacement::FolderClosed : Replacement::Failed;
    }
    if (target.exists() && !platform::keepAccess(file, replaced))
        return Replacement::Failed;
    // A write of fewer bytes than given fails without calling commitWhole, since && stops there.
    return file.write(bytes) == bytes.size() && platform::commitWhole(file) ? Replacement::Done
                                                                            : Replacement::Failed;
}

} // namespace project
