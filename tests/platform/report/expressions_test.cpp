/*
 * Checks substituteExpressions, which replaces each expression found between an opening and a
 * closing delimiter with its value and takes names from the Variables held by an
 * ExpressionContext. An unknown expression is left in the text as written and appended, with its
 * delimiters, to the context's unresolved list. The page counters resolve only for a nonzero page.
 * A second test covers how TextStyle splits one delimiter setting into opening and closing text.
 */
#include "platform/report/expressions.h"
#include "platform/report/objects.h"
#include "platform/report/variables.h"

#include "support/qtprinters.h"

#include <gtest/gtest.h>

namespace {

using namespace platform::report;

// One table row: the input, the delimiter pair, the page passed to the context (0 leaves the page
// counters as written), the expected output and the expected unresolved list.
struct Case {
    QString text;
    QString open;
    QString close;
    int page;
    QString shown;
    QStringList unresolved;
};

TEST(ReportExpressions, ExpressionsBetweenTheDelimitersAreReplaced)
{
    const QString angle = QStringLiteral("<");
    const QString angleEnd = QStringLiteral(">");
    const QString square = QStringLiteral("[");
    const QString squareEnd = QStringLiteral("]");
    // The cases pin edge rules. "[kN]" under angle delimiters is plain text. "<Snk>" finds the
    // variable set as "SNk", so name lookup ignores case. "a < b" has no closing delimiter and is
    // neither replaced nor reported. A quoted literal shows without its quotes. The delimiters may
    // be more than one character long.
    const Case cases[] = {
        {QStringLiteral("Rura <peco> <kl> DN<D>"),
         angle,
         angleEnd,
         0,
         QStringLiteral("Rura PE100 SDR 11 DN110"),
         {}},
        {QStringLiteral("Siła [kN]: <msi>"), angle, angleEnd, 0, QStringLiteral("Siła [kN]: 44,84"), {}},
        {QStringLiteral("Sztywność <Snk>"), angle, angleEnd, 0, QStringLiteral("Sztywność 12,5"), {}},
        {QStringLiteral("[peco]"), square, squareEnd, 0, QStringLiteral("PE100"), {}},
        {QStringLiteral("Przewiert [DK 7]"),
         square,
         squareEnd,
         0,
         QStringLiteral("Przewiert [DK 7]"),
         {QStringLiteral("[DK 7]")}},
        {QStringLiteral("<brak> i <peco>"),
         angle,
         angleEnd,
         0,
         QStringLiteral("<brak> i PE100"),
         {QStringLiteral("<brak>")}},
        {QStringLiteral("a < b"), angle, angleEnd, 0, QStringLiteral("a < b"), {}},
        {QStringLiteral("['stała']"), square, squareEnd, 0, QStringLiteral("stała"), {}},
        {QStringLiteral("Strona [PAGE#] z [TOTALPAGES#]"),
         square,
         squareEnd,
         2,
         QStringLiteral("Strona 2 z 5"),
         {}},
        {QStringLiteral("Strona [PAGE#] z [TOTALPAGES#]"),
         square,
         squareEnd,
         0,
         QStringLiteral("Strona [PAGE#] z [TOTALPAGES#]"),
         {}},
        {QStringLiteral("{{peco}}"),
         QStringLiteral("{{"),
         QStringLiteral("}}"),
         0,
         QStringLiteral("PE100"),
         {}},
    };
    // Each value goes through quoted(), the same form as the literal in the ['stała'] case, so the
    // variable evaluates to the bare text.
    Variables variables;
    variables.set(QStringLiteral("peco"), quoted(QStringLiteral("PE100")));
    variables.set(QStringLiteral("kl"), quoted(QStringLiteral("SDR 11")));
    variables.set(QStringLiteral("D"), quoted(QStringLiteral("110")));
    variables.set(QStringLiteral("msi"), quoted(QStringLiteral("44,84")));
    variables.set(QStringLiteral("SNk"), quoted(QStringLiteral("12,5")));
    for (const Case& c : cases) {
        QStringList unresolved;
        // The context is given page c.page of 5 pages in all, hence "Strona 2 z 5", and a fresh
        // list for each case so that unresolved names never carry over.
        const ExpressionContext context{variables, c.page, 5, &unresolved};
        EXPECT_EQ(substituteExpressions(c.text, c.open, c.close, context), c.shown) << c.text.toStdString();
        EXPECT_EQ(unresolved, c.unresolved) << c.text.toStdString();
    }
}

// The default opening delimiter is "[". "<,>" splits at the comma, and a two-character text with
// no comma is split into its first and second character.
TEST(ReportExpressions, DelimitersAreGivenAsOneTextWithAComma)
{
    TextStyle style;
    EXPECT_EQ(style.openDelimiter, QStringLiteral("["));
    style.setExpressionDelimiters(QStringLiteral("<,>"));
    EXPECT_EQ(style.openDelimiter, QStringLiteral("<"));
    EXPECT_EQ(style.closeDelimiter, QStringLiteral(">"));
    style.setExpressionDelimiters(QStringLiteral("<>"));
    EXPECT_EQ(style.openDelimiter, QStringLiteral("<"));
    EXPECT_EQ(style.closeDelimiter, QStringLiteral(">"));
}

} // namespace
