#pragma once
// Why a file could not be read or written, in the program's own Polish words.
// The platform's own texts (QFile, QImageReader, QXmlStreamReader) read in
// English wherever its translations are not installed, so no message of the
// program passes them on.

#include <QFileDevice>
#include <QImageReader>
#include <QString>
#include <QXmlStreamReader>

namespace platform {

// Why a file could not be opened or written at path.
QString fileErrorReason(const QString& path, QFileDevice::FileError error);

// Why a picture could not be read.
QString imageErrorReason(QImageReader::ImageReaderError error);

// Why a text is no well-formed XML document.
QString xmlErrorReason(QXmlStreamReader::Error error);

} // namespace platform
