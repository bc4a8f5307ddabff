#include "edit.h"

#include "colors.h"
#include "fieldsupport.h"
#include "platform/activecontrol.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMetaMethod>
#include <QMimeData>
#include <QMouseEvent>
#include <QScopedValueRollback>

#include <algorithm>
#include <iterator>
#include <limits>

namespace platform {

namespace {

constexpr char16_t backspace = 8;
constexpr char16_t enter = 13;
constexpr char16_t pasteCommand = 22;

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
    {QKeySequence::Paste, Qt::Key_V, pasteCommand},
    {QKeySequence::Undo, Qt::Key_Z, 26},
};

bool allPrintable(const QString& text)
{
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.isPrint(); });
}

// The printable characters of a text that arrives without keys.
QString printableOnly(const QString& text)
{
    QString printable;
    printable.reserve(text.size());
    std::copy_if(text.cbegin(), text.cend(), std::back_inserter(printable),
                 [](QChar c) { return c.isPrint(); });
    return printable;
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
    // A key held with Ctrl alone (or with Meta) is a shortcut and types
    // nothing. Ctrl with Alt is how some keyboards report AltGr, which types
    // the Polish letters such as "ą", so such a key types its text.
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

// QLineEdit's own paste slot, to which its standard context menu connects the
// paste command.
QMetaMethod unfilteredPaste()
{
    const QMetaObject& lineEdit = QLineEdit::staticMetaObject;
    return lineEdit.method(lineEdit.indexOfSlot("paste()"));
}

} // namespace

Edit::Edit(QWidget* parent) : QLineEdit(parent)
{
    setColor(colors::window);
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

QString Edit::textForKeyFilter() const
{
    return offer_ ? offer_->before + offer_->kept + offer_->after : text();
}

QString Edit::offer(const QString& characters, const QString& before, const QString& after, qsizetype room)
{
    const QScopedValueRollback<std::optional<Offer>> onOffer(offer_, Offer{before, {}, after});
    for (QChar character : characters) {
        if (offer_->kept.size() >= room)
            break;
        Q_EMIT keyPress(character);
        if (!character.isNull())
            offer_->kept += character;
    }
    return offer_->kept;
}

void Edit::keyPressEvent(QKeyEvent* event)
{
    const QString typed = typedBy(*event);
    const QString kept =
        typed.isEmpty() ? typed : offer(typed, text(), {}, std::numeric_limits<qsizetype>::max());
    if (kept == typed && kept != QString(QChar(pasteCommand))) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    event->accept();
    for (QChar character : kept) {
        if (character == QChar(pasteCommand)) {
            pasteClipboard();
            continue;
        }
        QKeyEvent replacement = keyPressFor(character);
        QLineEdit::keyPressEvent(&replacement);
    }
}

// A commit is offered against the text as it will stand: Qt takes out the
// selection, then the range the input method replaces around the cursor, and
// puts the commit there. The event then goes on to Qt with what was kept, so
// that the composition it ends is cleared from the field as well and the
// field shows exactly its text.
void Edit::inputMethodEvent(QInputMethodEvent* event)
{
    const QString commit = event->commitString();
    if (commit.isEmpty() || isReadOnly()) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    const auto [before, after] = aroundSelection();
    QString rest = before + after;
    const qsizetype at = std::clamp<qsizetype>(before.size() + event->replacementStart(), 0, rest.size());
    if (at + event->replacementLength() <= rest.size())
        rest.remove(at, event->replacementLength());
    const QString kept = offer(printableOnly(commit), rest.left(at), rest.mid(at), maxLength() - rest.size());
    if (kept == commit) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    QInputMethodEvent filtered(event->preeditString(), event->attributes());
    filtered.setCommitString(kept, event->replacementStart(), event->replacementLength());
    QLineEdit::inputMethodEvent(&filtered);
}

// Reached by Tab, Shift+Tab or a label's shortcut, or given the focus by the
// program (an Enter chain), the field selects its whole text. A click leaves
// the cursor where the user clicked, and the focus coming back from a menu, a
// popup, a message box or another window leaves the cursor and the selection
// as the user left them.
void Edit::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    switch (event->reason()) {
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
    case Qt::ShortcutFocusReason:
    case Qt::OtherFocusReason:
        selectAll();
        break;
    default:
        break;
    }
}

void Edit::customEvent(QEvent* event)
{
    if (event->type() == ExitEvent::type())
        Q_EMIT exited();
}

bool Edit::focusNextPrevChild(bool next)
{
    if (detail::takenAway(*this))
        return detail::focusContainerOf(*this);
    return QLineEdit::focusNextPrevChild(next);
}

std::pair<QString, QString> Edit::aroundSelection() const
{
    const qsizetype start = hasSelectedText() ? selectionStart() : cursorPosition();
    const qsizetype end = hasSelectedText() ? selectionEnd() : start;
    return {text().left(start), text().mid(end)};
}

void Edit::receiveText(const QString& text)
{
    if (isReadOnly())
        return;
    const auto [before, after] = aroundSelection();
    const QString kept =
        offer(printableOnly(text), before, after, maxLength() - before.size() - after.size());
    if (!kept.isEmpty())
        insert(kept);
}

void Edit::pasteClipboard()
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
// character and stays Qt's. A field that refuses drops (setAcceptDrops(false))
// never gets here: Qt hands a drop only to a widget that accepts drops.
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

// Qt's standard menu, whose paste command is rewired from QLineEdit's own
// paste, which would insert the clipboard unfiltered, to pasteClipboard().
void Edit::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu* menu = createStandardContextMenu();
    const QMetaMethod triggered = QMetaMethod::fromSignal(&QAction::triggered);
    const QMetaMethod unfiltered = unfilteredPaste();
    for (QAction* action : menu->actions()) {
        if (QObject::disconnect(action, triggered, this, unfiltered))
            connect(action, &QAction::triggered, this, &Edit::pasteClipboard);
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

} // namespace platform
