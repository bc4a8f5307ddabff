/*
 * Builds a raised, self-filling panel frame that stays hidden until shown.
 */
#include "overlaypanel.h"

namespace platform {

OverlayPanel::OverlayPanel(QWidget* parent) : QFrame(parent)
{
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setAutoFillBackground(true);
    hide();
}

} // namespace platform
