#pragma once
// A row of tabs over a stack of pages. A click on a tab gives the focus to the
// tab row, and a page switch made by the keyboard (Ctrl+Tab) or from code
// moves a focus held on the outgoing page to the tab row as well, so the
// focus rests where no key changes a value. Qt's own tab widget would hand
// the focus to a field of the incoming page, which would become the window's
// active control, and its exit would then run at the next click although the
// user never entered it. The field left keeps its exit, as when any other
// control takes the focus from it.
// The wheel switches pages only while the tab row holds the focus.

#include <QTabWidget>

namespace platform {

class PageControl : public QTabWidget {
    Q_OBJECT

public:
    explicit PageControl(QWidget* parent = nullptr);

private:
    void takeFocusFromOutgoingPage();
};

} // namespace platform
