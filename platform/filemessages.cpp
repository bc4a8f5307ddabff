/*
 * Maps Qt's file, image and XML error codes to short Polish reasons meant to be built into the
 * program's messages. fileErrorReason also inspects the file system around the path, telling a
 * missing folder, a folder path that is no folder, or a folder standing under the file's name from
 * a plain permission or disk problem. Each function ends in a generic reason after its switch,
 * which covers the codes given no text of their own as well as any value outside the listed
 * enumerators.
 */
#include "platform/filemessages.h"

#include <QDir>
#include <QFileInfo>

namespace platform {

QString fileErrorReason(const QString& path, QFileDevice::FileError error)
{
    // absolutePath() is the parent folder resolved against the current directory, e.g. "out/a.trk"
    // gives "<current>/out", which is then shown with native separators.
    const QFileInfo file(path);
    const QFileInfo folder(file.absolutePath());
    const QString shownFolder = QDir::toNativeSeparators(folder.absoluteFilePath());
    switch (error) {
    case QFileDevice::OpenError:
    case QFileDevice::WriteError:
    case QFileDevice::RenameError:
    case QFileDevice::CopyError:
    case QFileDevice::PermissionsError:
        // The checks run from the folder down to the file, so the most basic cause is named; only
        // when folder and name are fine is a write error put down to disk space and any other
        // error to permissions or a file held open.
        if (!folder.exists())
            return QStringLiteral("folder „%1” nie istnieje").arg(shownFolder);
        if (!folder.isDir())
            return QStringLiteral("„%1” nie jest folderem").arg(shownFolder);
        if (file.isDir())
            return QStringLiteral("pod tą nazwą jest folder");
        if (error == QFileDevice::WriteError)
            return QStringLiteral("zapis się nie powiódł (brak miejsca na dysku lub błąd nośnika)");
        return QStringLiteral(
            "brak uprawnień do pliku lub folderu, albo plik jest otwarty w innym programie");
    case QFileDevice::ReadError:
        return QStringLiteral("odczyt się nie powiódł");
    case QFileDevice::ResourceError:
        return QStringLiteral("brak zasobów systemu (miejsca na dysku lub pamięci)");
    case QFileDevice::NoError:
    case QFileDevice::FatalError:
    case QFileDevice::AbortError:
    case QFileDevice::TimeOutError:
    case QFileDevice::UnspecifiedError:
    case QFileDevice::RemoveError:
    case QFileDevice::PositionError:
    case QFileDevice::ResizeError:
        // These codes fall to the generic reason below.
        break;
    }
    return QStringLiteral("nieznany błąd pliku");
}

QString imageErrorReason(QImageReader::ImageReaderError error)
{
    switch (error) {
    case QImageReader::FileNotFoundError:
        return QStringLiteral("nie ma takiego pliku");
    case QImageReader::DeviceError:
        return QStringLiteral("pliku nie można odczytać");
    case QImageReader::UnsupportedFormatError:
        return QStringLiteral("plik nie zawiera obrazu w obsługiwanym formacie");
    case QImageReader::InvalidDataError:
        return QStringLiteral("plik z obrazem jest uszkodzony");
    case QImageReader::UnknownError:
        // Falls to the general text, as does any other value.
        break;
    }
    return QStringLiteral("obrazu nie można odczytać");
}

QString xmlErrorReason(QXmlStreamReader::Error error)
{
    switch (error) {
    case QXmlStreamReader::PrematureEndOfDocumentError:
        return QStringLiteral("dokument XML urywa się przed końcem");
    case QXmlStreamReader::NotWellFormedError:
        return QStringLiteral("tekst nie jest poprawnym dokumentem XML");
    case QXmlStreamReader::UnexpectedElementError:
        return QStringLiteral("nieoczekiwany element XML");
    case QXmlStreamReader::CustomError:
    case QXmlStreamReader::NoError:
        // CustomError reaches this function as a bare code, so it gets the generic reason.
        break;
    }
    return QStringLiteral("błąd dokumentu XML");
}

} // namespace platform
