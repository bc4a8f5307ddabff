#include "project/filereplace.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <unistd.h>

namespace project {

namespace {

bool writeAt(QFile& file, qint64 position, const QByteArray& bytes)
{
    return file.seek(position) && file.write(bytes) == bytes.size();
}

} // namespace

bool replaceFile(const QString& path, const QByteArray& bytes)
{
    const QFileInfo target(path);
    if (target.exists() && !target.isFile())
        return false;
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly))
        return file.write(bytes) == bytes.size() && file.commit();
    return target.exists() && target.isWritable() && rewriteInPlace(path, bytes);
}

bool rewriteInPlace(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite | QIODevice::Unbuffered))
        return false;
    const QByteArray earlier = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return false;

    const qsizetype common = std::min(earlier.size(), bytes.size());
    if (!writeAt(file, common, bytes.sliced(common))) {
        file.resize(earlier.size());
        return false;
    }
    if (writeAt(file, 0, bytes.first(common)) && file.resize(bytes.size()) && ::fsync(file.handle()) == 0)
        return true;
    writeAt(file, 0, earlier.first(common));
    file.resize(earlier.size());
    return false;
}

} // namespace project
