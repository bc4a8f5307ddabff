#include "edit.h"

#include "colors.h"
#include "fieldsupport.h"
#include "platform/activecontrol.h"

#include <QClipboard>
#include <QDropEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMimeData>
#include <QMouseEvent>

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
    followActiveControls();
    connect(this, &QLineEdit::textEdited, this, [this] { noteEdited(*this); });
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

// A plain commit (nothing being composed, nothing replaced) is received like a
// paste, one character at a time against the text as it then stands, so a
// commit of two separators keeps only the first. A commit that ends a
// composition is offered whole against the text before it.
void Edit::inputMethodEvent(QInputMethodEvent* event)
{
    const QString typed = event->commitString();
    if (!typed.isEmpty() && event->preeditString().isEmpty() && event->replacementLength() == 0) {
        event->accept();
        receiveText(typed);
        return;
    }
    const QString kept = typed.isEmpty() ? typed : offer(typed);
    if (kept == typed) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    QInputMethodEvent replacement(event->preeditString(), event->attributes());
    replacement.setCommitString(kept, event->replacementStart(), event->replacementLength());
    QLineEdit::inputMethodEvent(&replacement);
}

void Edit::customEvent(QEvent* event)
{
    if (event->type() == ExitEvent::type())
        Q_EMIT exited();
}

bool Edit::focusNextPrevChild(bool next)
{
    if (!isEnabled())
        return detail::focusContainerOfDisabledField(*this);
    return QLineEdit::focusNextPrevChild(next);
}

void Edit::receiveText(const QString& text)
{
    if (isReadOnly())
        return;
    for (QChar character : text) {
        if (!character.isPrint())
            continue;
        Q_EMIT keyPress(character);
        if (!character.isNull())
            insert(QString(character));
    }
}

void Edit::paste()
{
    receiveText(QGuiApplication::clipboard()->text());
}

// Where the platform has a selection clipboard, the middle button pastes it.
void Edit::mouseReleaseEvent(QMouseEvent* event)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (event->button() != Qt::MiddleButton || !clipboard->supportsSelection()) {
        QLineEdit::mouseReleaseEvent(event);
        return;
    }
    if (!isReadOnly()) {
        deselect();
        receiveText(clipboard->text(QClipboard::Selection));
    }
    event->accept();
}

// A text dropped from elsewhere is copied in at the drop point through the
// key hook; moving a part of the field's own text within it brings no new
// character and stays Qt's.
void Edit::dropEvent(QDropEvent* event)
{
    const QString text = event->mimeData()->text();
    const bool ownMove = event->source() == this && event->dropAction() == Qt::MoveAction;
    if (ownMove || text.isNull() || isReadOnly()) {
        QLineEdit::dropEvent(event);
        return;
    }
    setCursorPosition(cursorPositionAt(event->position().toPoint()));
    receiveText(text);
    event->setDropAction(Qt::CopyAction);
    event->accept();
}

} // namespace platform
