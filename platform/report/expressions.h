#pragma once
// Expressions in report texts. The engine knows a small language: a string
// constant in single quotes, a number, a variable's name and the page
// counters PAGE# and TOTALPAGES#. An expression it cannot evaluate is printed
// as written (delimiters included) and reported, so a misspelt name shows on
// the page instead of silently vanishing.

#include <QString>
#include <QStringList>

#include <optional>

namespace platform::report {

class Variables;

// A single-quoted constant ('it''s') read to its text; nullopt when the whole
// expression is no such constant.
std::optional<QString> stringConstant(const QString& expression);

struct ExpressionContext {
    const Variables& variables;
    // Page counters from 1; 0 while the page is not known yet, and then the
    // counters are left as written.
    int page = 0;
    int totalPages = 0;
    QStringList* unresolved = nullptr; // collects what could not be evaluated
};

// Replaces every expression between open and close in text.
QString substituteExpressions(const QString& text, const QString& open, const QString& close,
                              const ExpressionContext& context);

} // namespace platform::report
