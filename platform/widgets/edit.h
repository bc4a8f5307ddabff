#pragma once
// A one-line edit with the hooks the number fields rely on: every typed
// character is offered to keyPress() before the edit takes it (the receiver
// may drop it by setting it to QChar() or replace it), and exited() is emitted
// when the field is left as its window's active control (activecontrol.h).
// Text that arrives without the keyboard (a paste from the context menu, a
// middle-click, a drop) goes through the same hook, character by character.

#include <QColor>
#include <QLineEdit>

namespace platform {

class Edit : public QLineEdit {
    Q_OBJECT
    Q_PROPERTY(QColor color READ color WRITE setColor)

public:
    explicit Edit(QWidget* parent = nullptr);

    // Background colour of the field (window, menu, info or warning yellow).
    QColor color() const;
    void setColor(const QColor& color);

    // Inserts text arriving from outside the keyboard as if it were typed:
    // each character is offered to keyPress() against the text as it stands
    // at that moment, so a second separator is dropped as a typed one would
    // be. A received text carries no keys: its control characters (line
    // breaks, tabs) are dropped and never offered. A read-only edit takes
    // nothing.
    void receiveText(const QString& text);

public Q_SLOTS:
    // The clipboard's text through receiveText(). It hides QLineEdit::paste(),
    // also for the context menu, which Qt connects to the slot by its name.
    void paste();

Q_SIGNALS:
    // Backspace arrives as 8, Enter as 13, Ctrl+C/X/V/Z as 3/24/22/26.
    void keyPress(QChar& key);
    // The field was left: the focus arrived at another control of its window
    // (not at a menu, another window or another application), or a command
    // finished the edit in progress.
    void exited();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void customEvent(QEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // Offers each character to keyPress() and returns what the receivers kept.
    QString offer(const QString& typed);
};

} // namespace platform
