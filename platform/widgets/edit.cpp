#include "edit.h"

#include "colors.h"
#include "fieldsupport.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QKeySequence>

#include <algorithm>

namespace platform {

namespace {

constexpr char16_t backspace = 8;
constexpr char16_t enter = 13;

// The clipboard and undo commands reach the key hook as the control
// characters that Ctrl+C, Ctrl+X, Ctrl+V and Ctrl+Z type.
struct Command {
    QKeySequence::StandardKey sequence;
    Qt::Key key;
    char16_t character;
};

constexpr Command commands[] = {
    {QKeySequence::Copy, Qt::Key_C, 3},
    {QKeySequence::Cut, Qt::Key_X, 24},
    {QKeySequence::Paste, Qt::Key_V, 22},
    {QKeySequence::Undo, Qt::Key_Z, 26},
};

bool allPrintable(const QString& text)
{
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.isPrint(); });
}

// The characters a key press types, as the key hook sees them; empty for keys
// that type nothing (arrows, Home, Delete, Tab, other shortcuts).
QString typedBy(const QKeyEvent& event)
{
    for (const Command& command : commands) {
        if (event.matches(command.sequence))
            return QString(QChar(command.character));
    }
    if (event.key() == Qt::Key_Backspace)
        return QString(QChar(backspace));
    if (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter)
        return QString(QChar(enter));
    // Ctrl together with Alt is AltGr on Windows, which types letters such as "ą".
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    if (modifiers.testFlag(Qt::MetaModifier) ||
        (modifiers.testFlag(Qt::ControlModifier) && !modifiers.testFlag(Qt::AltModifier)))
        return {};
    const QString text = event.text();
    return allPrintable(text) ? text : QString();
}

// The key press that makes the line edit do what a character stands for.
QKeyEvent keyPressFor(QChar character)
{
    const QString text(character);
    if (character == QChar(backspace))
        return QKeyEvent(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier, text);
    if (character == QChar(enter))
        return QKeyEvent(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, text);
    for (const Command& command : commands) {
        if (character == QChar(command.character))
            return QKeyEvent(QEvent::KeyPress, command.key, Qt::ControlModifier, text);
    }
    return QKeyEvent(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text);
}

} // namespace

Edit::Edit(QWidget* parent) : QLineEdit(parent)
{
    setColor(colors::window);
}

QColor Edit::color() const
{
    return palette().color(QPalette::Base);
}

void Edit::setColor(const QColor& color)
{
    detail::setPaletteColor(*this, QPalette::Base, color);
}

QString Edit::offer(const QString& typed)
{
    QString kept;
    for (QChar character : typed) {
        Q_EMIT keyPress(character);
        if (!character.isNull())
            kept += character;
    }
    return kept;
}

void Edit::keyPressEvent(QKeyEvent* event)
{
    const QString typed = typedBy(*event);
    const QString kept = typed.isEmpty() ? typed : offer(typed);
    if (kept == typed) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    event->accept();
    for (QChar character : kept) {
        QKeyEvent replacement = keyPressFor(character);
        QLineEdit::keyPressEvent(&replacement);
    }
}

void Edit::inputMethodEvent(QInputMethodEvent* event)
{
    const QString typed = event->commitString();
    const QString kept = typed.isEmpty() ? typed : offer(typed);
    if (kept == typed) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    QInputMethodEvent replacement(event->preeditString(), event->attributes());
    replacement.setCommitString(kept, event->replacementStart(), event->replacementLength());
    QLineEdit::inputMethodEvent(&replacement);
}

void Edit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    if (detail::fieldWasLeft(*this, *event))
        Q_EMIT exited();
}

} // namespace platform
