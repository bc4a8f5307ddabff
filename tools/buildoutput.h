#pragma once

// What the build-time renderers write. Each output is written beside its target and committed by rename,
// so an interrupted build leaves no half picture or document behind.

#include <QImage>
#include <QString>
#include <QStringList>

namespace tools {

// Writes a JPEG picture (creating its folder); returns why it failed, or an empty text.
QString saveJpeg(const QImage& image, const QString& output);

// The dependency file of a rendering: the output followed by every file it was made from, in the make
// syntax that Ninja reads through a custom command's DEPFILE, so editing any of them renders the output
// again. False when it cannot be written.
bool writeDepfile(const QString& depfile, const QString& output, const QStringList& inputs);

} // namespace tools
