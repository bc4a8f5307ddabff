#pragma once
// A one-line edit with the hooks the number fields rely on: every typed
// character is offered to keyPress() before the edit takes it (the receiver
// may drop it by setting it to QChar() or replace it), and exited() is emitted
// when the field is left as its window's active control (activecontrol.h).
// Text that arrives without the keyboard (a paste from the context menu or by
// Ctrl+V, a middle-click, a drop, an input method) goes through the same hook,
// character by character, and then into the field as one insertion.
// Reached by the keyboard or given the focus by the program, the edit selects
// its whole text, so that typing replaces it.

#include <QColor>
#include <QLineEdit>

#include <optional>
#include <utility>

namespace platform {

class Edit : public QLineEdit {
    Q_OBJECT
    Q_PROPERTY(QColor color READ color WRITE setColor)

public:
    explicit Edit(QWidget* parent = nullptr);

    // Background colour of the field (window, menu, info or warning yellow).
    QColor color() const;
    void setColor(const QColor& color);

    // Inserts text arriving from outside the keyboard in place of the
    // selection. Each character is offered to keyPress() against the text as
    // it will stand: the field's text with the selection replaced by the
    // characters kept so far (textForKeyFilter()). A received text carries no
    // keys: its control characters (line breaks, tabs) are dropped and never
    // offered. Offering stops when the field is full; what was kept goes in as
    // one insertion. A read-only edit takes nothing.
    void receiveText(const QString& text);
    // The clipboard's text through receiveText(); the context menu's paste
    // command and a Ctrl+V that the key hook lets through come here.
    void pasteClipboard();

    // The text a receiver of keyPress() judges the offered character against:
    // for a typed key the field's text as it stands, selection included (and
    // what the same key typed before the character); for a received text the
    // text as it will stand once the selection is replaced by what was kept.
    QString textForKeyFilter() const;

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
    void focusInEvent(QFocusEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    // The characters on offer land between `before` and `after`.
    struct Offer {
        QString before;
        QString kept;
        QString after;
    };

    // The field's text with its selection taken out, split where the
    // selection (or, without one, the cursor) stands: where arriving text goes.
    std::pair<QString, QString> aroundSelection() const;
    // Offers each character to keyPress() and returns what the receivers
    // kept, at most `room` characters.
    QString offer(const QString& characters, const QString& before, const QString& after, qsizetype room);

    std::optional<Offer> offer_;
};

} // namespace platform
