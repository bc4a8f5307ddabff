#include "project/projectfiles.h"

#include "design/design.h"
#include "platform/activecontrol.h"
#include "platform/dialogs.h"
#include "platform/savefile.h"
#include "project/filereplace.h"
#include "project/projectparser.h"
#include "project/projectwriter.h"
#include "project/windowstate.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QWidget>

#include <optional>
#include <variant>

namespace {

const QString kFilter = QStringLiteral("Projekty programu \"WIRTAN\" (*.trk)");
const QString kExtension = QStringLiteral("trk");
const QString kWriteError = QStringLiteral("Błąd zapisu do pliku!");
const QString kOpenError = QStringLiteral("Błąd otwarcia pliku!");
const QString kWrongVersion = QStringLiteral("Ten plik nie został zapisany w wersji 3.0 programu WIRTAN!");

} // namespace

ProjectFiles::ProjectFiles(QWidget& window, design::Design& design, platform::Dialogs& dialogs)
    : QObject(&window), window_(window), design_(design), dialogs_(dialogs)
{
}

void ProjectFiles::Menu_Zapisz()
{
    // The field being edited is finished first, as leaving it would, so that
    // the file holds what its exit makes of the text; a value the exit
    // refuses stops the save, so that the user sees what was kept.
    if (!platform::finishEdit(window_))
        return;
    const QString folder = platform::startFolder(design_.SciezkaProjektu);
    const std::optional<QString> chosen =
        dialogs_.saveFile({QStringLiteral("Zapisz projekt jako ..."), kFilter, kExtension,
                           design_.SciezkaProjektu, folder, true});
    if (!chosen)
        return;
    design_.SciezkaProjektu = *chosen;
    switch (project::replaceFile(*chosen, project::projectFileBytes(project::readWindow(window_, design_)))) {
    case project::Replacement::Done:
        break;
    case project::Replacement::Failed:
        dialogs_.message(kWriteError);
        break;
    case project::Replacement::FolderClosed:
        // Named is the folder where the new file would be made: that of the
        // file a link leads to, not the link's own.
        dialogs_.message(
            kWriteError + QLatin1Char('\n') +
            QStringLiteral("W folderze „%1” nie można utworzyć nowego pliku. "
                           "Zapisz projekt w innym folderze.")
                .arg(QDir::toNativeSeparators(QFileInfo(platform::linkedFile(*chosen)).absolutePath())));
        break;
    }
}

void ProjectFiles::Menu_Otworz()
{
    const QString folder = platform::startFolder(design_.SciezkaProjektu);
    const std::optional<QString> chosen =
        dialogs_.openFile({QStringLiteral("Otwórz projekt"), kFilter, kExtension, {}, folder, false});
    if (!chosen)
        return;
    design_.SciezkaProjektu = *chosen;

    // A folder, a pipe or a device is no project file; a pipe is never opened,
    // since reading it would wait for whatever writes to it.
    const QFileInfo info(*chosen);
    QFile file(*chosen);
    if (!info.isFile() || !file.open(QIODevice::ReadOnly)) {
        dialogs_.message(kOpenError);
        return;
    }
    // Of a file beyond the limit only the start of its first line is read,
    // which tells another program's file from a project too large and is no
    // whole project; a file that grew since its size was taken is read one
    // byte past the limit and so refused.
    const bool tooLarge = info.size() > kLargestProject;
    const QByteArray bytes = file.read(tooLarge ? project::kHeader.size() + 1 : kLargestProject + 1);
    if (file.error() != QFileDevice::NoError) {
        dialogs_.message(kOpenError);
        return;
    }
    project::ParseResult result = project::parseProjectFile(bytes);
    if (bytes.size() > kLargestProject && std::holds_alternative<project::ProjectData>(result))
        result = project::Refusal::Damaged;
    if (const auto* refusal = std::get_if<project::Refusal>(&result)) {
        dialogs_.message(*refusal == project::Refusal::WrongHeader ? kWrongVersion : kOpenError);
        return;
    }
    Q_EMIT replacingInputs();
    project::applyToWindow(std::get<project::ProjectData>(result), window_, design_);
}
