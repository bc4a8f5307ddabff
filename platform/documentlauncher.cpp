#include "platform/documentlauncher.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace platform {

DocumentLauncher::DocumentLauncher() : running_(std::make_unique<QObject>()) {}

DocumentLauncher::~DocumentLauncher()
{
    // Ending a launcher that waits for its viewer leaves the viewer running.
    for (QProcess* launcher : running_->findChildren<QProcess*>()) {
        launcher->disconnect();
        launcher->kill();
        launcher->waitForFinished();
    }
}

bool DocumentLauncher::open(const QString& path, std::function<void()> failed)
{
    // The launcher would start for a file that is not there and fail only
    // later; that is known now.
    if (!QFileInfo(path).isFile())
        return false;
    const QString program = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (program.isEmpty())
        return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
    auto* launcher = new QProcess(running_.get());
    // The viewer keeps the program's own output and no input of its own, so
    // that it lives on unharmed when the launcher is ended.
    launcher->setProcessChannelMode(QProcess::ForwardedChannels);
    launcher->setStandardInputFile(QProcess::nullDevice());
    QObject::connect(launcher, &QProcess::finished, launcher,
                     [launcher, failed = std::move(failed)](int code, QProcess::ExitStatus status) {
                         launcher->deleteLater();
                         if (status == QProcess::NormalExit && code != 0)
                             failed();
                     });
    launcher->start(program, {path});
    if (launcher->waitForStarted())
        return true;
    delete launcher;
    return false;
}

} // namespace platform
