/*
 * A function-local static holds the override folder. runtimeFolder returns it when it is
 * non-empty, else the executable's folder, and runtimePath appends a slash and the relative path.
 */
#include "platform/runtimefolder.h"

#include <QCoreApplication>

namespace platform {

namespace {
QString& overrideFolder()
{
    static QString folder;
    return folder;
}
} // namespace

QString runtimeFolder()
{
    return overrideFolder().isEmpty() ? QCoreApplication::applicationDirPath() : overrideFolder();
}

void setRuntimeFolder(const QString& folder)
{
    overrideFolder() = folder;
}

QString runtimePath(const QString& relative)
{
    return runtimeFolder() + QLatin1Char('/') + relative;
}

} // namespace platform
