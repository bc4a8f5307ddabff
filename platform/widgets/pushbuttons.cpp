/*
 * Makes each push button under the window auto-default, so a focused button takes Enter.
 */
#include "pushbuttons.h"

#include <QPushButton>

namespace platform {

void letEnterPressButtons(QWidget& window)
{
    for (QPushButton* button : window.findChildren<QPushButton*>())
        button->setAutoDefault(true);
}

} // namespace platform
