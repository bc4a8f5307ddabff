#pragma once
// The window side of a project: the stored controls read into a project and
// a project put back into them, by the controls' object names, in file order.

#include "project/projectdata.h"

class QWidget;

namespace project {

// The values of every item as the controls and the obstacle list hold them now.
ProjectData readWindow(const QWidget& window, const design::Design& design);

// Sets the controls item by item in file order, so the method and terrain
// buttons that become checked run their handlers on the way and the later
// items overwrite what those handlers set. Then empties the results the file
// does not carry, brings the tab "Parametry wyjściowe" to the front and takes
// Hr from the restored depth of the pipe axis, which raises a conversion error
// when that text is no number (after everything else has been set). Nothing is
// recomputed.
void applyToWindow(const ProjectData& data, QWidget& window, design::Design& design);

} // namespace project
