#pragma once

// Reads a hand-written drawing source and expands its include directives.
//
// Our drawings share their styles, symbols and the recurring side views of the bore path. A source pulls
// a shared piece in with the processing instruction
//     <?include common/style.svgi?>
// whose path is relative to the folder of the file that contains it. Included pieces may include further
// pieces; a piece that includes itself, directly or through others, is an error.

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace tools {

struct SvgSource {
    QByteArray text;   // the source with every include replaced by the text of its piece
    QStringList files; // the source and every piece it used, as absolute paths
    QString error;     // empty on success; otherwise why the source could not be read
};

SvgSource readSvgSource(const QString& path);

} // namespace tools
