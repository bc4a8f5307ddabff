#pragma once
// Turns the bytes of a project file into a project, or refuses the file. The
// whole file is read before anything of the window changes, so a file that
// is damaged, ends early or belongs to another program changes nothing.

#include "project/projectdata.h"

#include <QByteArray>

#include <variant>

namespace project {

enum class Refusal {
    WrongHeader, // the first line is not exactly the header: another program or version
    Damaged,     // the header is right, but an item is missing, malformed or out of range
};

using ParseResult = std::variant<ProjectData, Refusal>;

ParseResult parseProjectFile(const QByteArray& bytes);

} // namespace project
