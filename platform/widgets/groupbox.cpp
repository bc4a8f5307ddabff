/*
 * Constructs the framed group, handing the parent straight to QGroupBox.
 */
#include "groupbox.h"

namespace platform {

GroupBox::GroupBox(QWidget* parent) : QGroupBox(parent) {}

} // namespace platform
