#include "memo.h"

#include "colors.h"
#include "fieldsupport.h"
#include "platform/activecontrol.h"
#include "textlimit.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextOption>

#include <algorithm>

namespace platform {

namespace {

// The first characters of text that fit in room, never half a surrogate pair.
QString fitting(const QString& text, int room)
{
    QString kept = text.left(room);
    if (!kept.isEmpty() && kept.back().isHighSurrogate())
        kept.chop(1);
    return kept;
}

} // namespace

// A memo shows no scroll bars unless the form asks for them
// (the text still scrolls to the cursor), and Tab moves on to the next control.
Memo::Memo(QWidget* parent) : QPlainTextEdit(parent)
{
    setTabChangesFocus(true);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setColor(colors::window);
    // A change while the memo holds the focus is the user's: the program
    // sets memo texts only with the focus elsewhere.
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        if (hasFocus())
            noteEdited(*this);
    });
}

QString Memo::text() const
{
    // The raw text keeps what the user typed (a no-break space stays one);
    // only the document's own block separators become line breaks.
    QString raw = document()->toRawText();
    raw.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    raw.replace(QChar::LineSeparator, QLatin1Char('\n'));
    return raw;
}

void Memo::setText(const QString& text)
{
    setPlainText(text);
}

QStringList Memo::lines() const
{
    const QString whole = text();
    return whole.isEmpty() ? QStringList() : whole.split(QLatin1Char('\n'));
}

void Memo::setLines(const QStringList& lines)
{
    setPlainText(lines.join(QLatin1Char('\n')));
}

QColor Memo::color() const
{
    return palette().color(QPalette::Base);
}

void Memo::setColor(const QColor& color)
{
    detail::setPaletteColor(*this, QPalette::Base, color);
}

// The document's default text option holds the alignment, so it applies to
// every paragraph, also to those typed or set later.
void Memo::setAlignment(Qt::Alignment alignment)
{
    alignment_ = alignment;
    QTextOption option = document()->defaultTextOption();
    option.setAlignment(alignment);
    document()->setDefaultTextOption(option);
}

void Memo::customEvent(QEvent* event)
{
    if (event->type() == ExitEvent::type())
        Q_EMIT exited();
}

int Memo::room() const
{
    const QTextCursor cursor = textCursor();
    const int length = document()->characterCount() - 1; // the document's own last separator
    return std::max(0, kLongestFieldText - length + cursor.selectionEnd() - cursor.selectionStart());
}

void Memo::keyPressEvent(QKeyEvent* event)
{
    const bool breaksLine = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const QString typed = event->text();
    const bool types = breaksLine || (!typed.isEmpty() && typed.front().isPrint());
    if (types && std::max<qsizetype>(typed.size(), 1) > room()) {
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void Memo::inputMethodEvent(QInputMethodEvent* event)
{
    const QString commit = event->commitString();
    if (commit.size() <= room()) {
        QPlainTextEdit::inputMethodEvent(event);
        return;
    }
    QInputMethodEvent kept(event->preeditString(), event->attributes());
    kept.setCommitString(fitting(commit, room()), event->replacementStart(), event->replacementLength());
    QPlainTextEdit::inputMethodEvent(&kept);
}

// Paste, drop and middle-click all come here. A memo holds plain text: it
// takes the source's text, as much of it as fits, and nothing else. Qt's own
// insertion is never handed the source that arrived, only a source holding
// that text: Qt reads the first of a source's formats without asking whether
// there is one, and an empty clipboard or selection of the window system (a
// fresh session, a copy that copied nothing) has none; and a source offering
// markdown first would go in as formatted markdown instead of its text.
void Memo::insertFromMimeData(const QMimeData* source)
{
    const QString kept = source == nullptr ? QString() : fitting(source->text(), room());
    if (kept.isEmpty())
        return;
    QMimeData text;
    text.setText(kept);
    QPlainTextEdit::insertFromMimeData(&text);
}

bool Memo::focusNextPrevChild(bool next)
{
    if (detail::takenAway(*this))
        return detail::focusContainerOf(*this);
    return QPlainTextEdit::focusNextPrevChild(next);
}

} // namespace platform
