/*
 * Replaces delimited expressions in a text with their values. forEachExpression scans for
 * open/close pairs, and evaluate resolves each one as a quoted constant, a page counter or a
 * variable. substituteExpressions joins the two and records in the context's unresolved list each
 * expression that found no value. An unclosed opening delimiter leaves the rest of the text as it
 * is.
 */
#include "platform/report/expressions.h"

#include "platform/report/variables.h"

namespace platform::report {

namespace {

const QString pageCounter = QStringLiteral("PAGE#");
const QString totalPagesCounter = QStringLiteral("TOTALPAGES#");

std::optional<QString> evaluate(const QString& expression, const ExpressionContext& context)
{
    const QString trimmed = expression.trimmed();
    if (auto constant = stringConstant(trimmed))
        return constant;
    // Page 0 means page numbers are not yet known, so the counters fall through to the variables
    // and stay unresolved unless a variable answers.
    const bool pageKnown = context.page > 0;
    if (trimmed.compare(pageCounter, Qt::CaseInsensitive) == 0 && pageKnown)
        return QString::number(context.page);
    if (trimmed.compare(totalPagesCounter, Qt::CaseInsensitive) == 0 && pageKnown)
        return QString::number(context.totalPages);
    return context.variables.evaluate(trimmed);
}

bool isPageCounter(const QString& expression)
{
    const QString trimmed = expression.trimmed();
    return trimmed.compare(pageCounter, Qt::CaseInsensitive) == 0 ||
           trimmed.compare(totalPagesCounter, Qt::CaseInsensitive) == 0;
}

// Calls visit(expression) for each delimited expression and appends to the
// result the replacement it returns, or the expression's own text when it
// returns none.
template <typename Visit>
QString forEachExpression(const QString& text, const QString& open, const QString& close, Visit visit)
{
    if (open.isEmpty() || close.isEmpty())
        return text;
    QString result;
    result.reserve(text.size());
    qsizetype from = 0;
    while (true) {
        const qsizetype start = text.indexOf(open, from);
        // The close is searched for only after the open, so in "[[a]]" with [ and ] the expression
        // is "[a" and the last ] stays as text.
        const qsizetype end = start < 0 ? -1 : text.indexOf(close, start + open.size());
        if (end < 0) {
            result += QStringView(text).mid(from);
            return result;
        }
        result += QStringView(text).mid(from, start - from);
        const QString expression = text.mid(start + open.size(), end - start - open.size());
        const std::optional<QString> replacement = visit(expression);
        // An unresolved expression is kept with its delimiters, so the text reads as typed.
        result += replacement ? *replacement : text.mid(start, end + close.size() - start);
        from = end + close.size();
    }
}

} // namespace

std::optional<QString> stringConstant(const QString& expression)
{
    const QChar quote = QLatin1Char('\'');
    if (expression.size() < 2 || !expression.startsWith(quote) || !expression.endsWith(quote))
        return std::nullopt;
    QString text;
    for (qsizetype i = 1; i < expression.size() - 1; ++i) {
        if (expression[i] == quote) {
            // Doubled quotes stand for one: 'it''s' gives it's, while 'a'b' fails at the inner
            // quote followed by b.
            if (expression[i + 1] != quote || i + 1 == expression.size() - 1)
                return std::nullopt; // a lone quote ends the constant early
            ++i;
        }
        text += expression[i];
    }
    return text;
}

QString substituteExpressions(const QString& text, const QString& open, const QString& close,
                              const ExpressionContext& context)
{
    return forEachExpression(text, open, close, [&](const QString& expression) {
        std::optional<QString> value = evaluate(expression, context);
        // Page counters met while page is 0 are not reported as unresolved.
        if (!value && context.unresolved && !(context.page == 0 && isPageCounter(expression)))
            context.unresolved->append(open + expression + close);
        return value;
    });
}

} // namespace platform::report
