#pragma once
// Opens a document with the system's viewer and hears whether that worked.
//
// The desktop's launcher (xdg-open, which Qt's desktop services start too)
// is kept as a child process rather than left to run on its own, because
// only its exit says whether a viewer was found: without a desktop
// environment it runs the viewer itself and ends only when the viewer is
// closed, or at once, failing, when no viewer takes the document. Its verdict
// therefore comes later, from the event loop, and never holds the window up.

#include <QObject>

#include <functional>
#include <memory>

class QString;

namespace platform {

class DocumentLauncher {
public:
    DocumentLauncher();
    // Stops listening to the launchers still running; a viewer they opened
    // stays open.
    ~DocumentLauncher();
    DocumentLauncher(const DocumentLauncher&) = delete;
    DocumentLauncher& operator=(const DocumentLauncher&) = delete;

    // Hands the document at path to the system's launcher. False when it
    // cannot be handed over (no such file, no launcher to start); otherwise
    // failed runs later, once, if the launcher ends without having opened it.
    bool open(const QString& path, std::function<void()> failed);

private:
    std::unique_ptr<QObject> running_; // the launchers not yet ended
};

} // namespace platform
