#pragma once
// The folder that holds the run-time folders (Lang, Rysunki, Raport, Pomoc):
// the executable's folder, unless a test has pointed the program elsewhere.

#include <QString>

namespace platform {

QString runtimeFolder();
// Points the program at another folder; an empty path restores the default.
void setRuntimeFolder(const QString& folder);
// A file below the run-time folder, e.g. runtimePath("Rysunki/plaski_ekspl.jpg").
QString runtimePath(const QString& relative);

} // namespace platform
