#pragma once
// Runs a window's activation handler when the window becomes the
// application's focused form. That is the first time
// it takes the focus, and each time the focus comes back to it from another
// non-modal window of the program. Modal dialogs and message boxes do not
// change the focused form, and neither does a switch to another application,
// so coming back from them runs nothing.

#include <QObject>
#include <QPointer>

#include <functional>

class QWidget;

namespace platform {

class ActivationWatcher : public QObject {
    Q_OBJECT

public:
    ActivationWatcher(QWidget* form, std::function<void()> handler);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* form_;
    std::function<void()> handler_;
    QPointer<QWidget> focusedForm_;
};

} // namespace platform
