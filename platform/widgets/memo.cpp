#include "memo.h"

#include "colors.h"
#include "fieldsupport.h"

#include <QTextDocument>
#include <QTextOption>

namespace platform {

// No scroll bars unless the form asks for them
// (the text still scrolls to the cursor), and Tab moves on to the next control.
Memo::Memo(QWidget* parent) : QPlainTextEdit(parent)
{
    setTabChangesFocus(true);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setColor(colors::window);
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

void Memo::focusOutEvent(QFocusEvent* event)
{
    QPlainTextEdit::focusOutEvent(event);
    if (detail::fieldWasLeft(*this, *event))
        Q_EMIT exited();
}

} // namespace platform
