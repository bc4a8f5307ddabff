#pragma once
// Turns a project into the lines of its file: the header, then every item in
// the order of the table, each value on its own line.

#include "project/projectdata.h"

#include <QByteArray>
#include <QStringList>

namespace project {

// The file's lines, header first, without line ends.
QStringList projectLines(const ProjectData& data);

// The file's bytes: UTF-8 without a byte-order mark, every line ending in
// CR LF, the last one included.
QByteArray projectFileBytes(const ProjectData& data);

} // namespace project
