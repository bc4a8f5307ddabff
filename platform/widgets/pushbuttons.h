#pragma once
// Enter (Return or the keypad's Enter) on a push button that holds the focus
// presses it, as Space does.

class QWidget;

namespace platform {

// Every push button inside the window becomes an auto-default button, Qt's
// own way for a focused button to take Enter. No button is the window's
// default button, so Enter typed in another control presses none.
void letEnterPressButtons(QWidget& window);

} // namespace platform
