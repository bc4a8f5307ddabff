/*
 * Tests of report variables, an ordered list of names with values in which names match without
 * regard to case. A name that begins with a blank is a category heading rather than a variable.
 * Evaluating a name reads its value as an expression: a quoted text gives its content with doubled
 * quotes undone, a known name gives that variable's text, and any other form comes back as
 * written. quoted() is checked as the inverse of that reading. Each test builds its own Variables,
 * so no state passes from one test to the next.
 */
#include "platform/errors.h"
#include "platform/report/variables.h"

#include "support/qtprinters.h"

#include <gtest/gtest.h>

namespace {

using platform::report::quoted;
using platform::report::Variables;

TEST(ReportVariables, NewNamesGoToTheEndAndKnownNamesAreReplacedInPlace)
{
    Variables variables;
    variables.set(QStringLiteral("peco"), QStringLiteral("'PE100'"));
    variables.set(QStringLiteral("typ"), QStringLiteral("'1'"));
    // "PECO" matches "peco", so the value is replaced in place: names() keeps the first spelling
    // and its place ahead of "typ".
    variables.set(QStringLiteral("PECO"), QStringLiteral("'PE100 RC'"));
    EXPECT_EQ(variables.names(), QStringList({QStringLiteral("peco"), QStringLiteral("typ")}));
    EXPECT_EQ(variables.value(QStringLiteral("peco")), QStringLiteral("'PE100 RC'"));
}

TEST(ReportVariables, NamesMatchWithoutRegardToCase)
{
    Variables variables;
    variables.set(QStringLiteral("SNk"), QStringLiteral("'12,5'"));
    variables.set(QStringLiteral("Hg2.1"), QStringLiteral("'0,00'"));
    EXPECT_EQ(variables.evaluate(QStringLiteral("Snk")), QStringLiteral("12,5"));
    EXPECT_EQ(variables.evaluate(QStringLiteral("hG2.1")), QStringLiteral("0,00"));
    // Only whole names match; "Hg2" is not found just because "Hg2.1" starts with it.
    EXPECT_FALSE(variables.contains(QStringLiteral("Hg2")));
    // An unknown name gives no value at all, which differs from a variable whose value is empty
    // text.
    EXPECT_EQ(variables.evaluate(QStringLiteral("brak")), std::nullopt);
}

TEST(ReportVariables, ANameBeginningWithABlankAddsACategoryOnce)
{
    Variables variables;
    variables.set(QStringLiteral(" Zmienne"), QString());
    variables.set(QStringLiteral("peco"), QStringLiteral("'PE100'"));
    // " zmienne" differs from " Zmienne" only in case, so no third entry is added; this is why
    // entries() holds two.
    variables.set(QStringLiteral(" zmienne"), QStringLiteral("'x'"));
    ASSERT_EQ(variables.entries().size(), 2u);
    EXPECT_TRUE(variables.entries()[0].category);
    EXPECT_EQ(variables.entries()[0].name, QStringLiteral(" Zmienne"));
    // The category is found for any spelling of the variable and comes back as it was first
    // written.
    EXPECT_EQ(variables.categoryOf(QStringLiteral("PECO")), QStringLiteral(" Zmienne"));
    // A category is neither a variable for contains() nor listed by names().
    EXPECT_FALSE(variables.contains(QStringLiteral(" Zmienne")));
    EXPECT_EQ(variables.names(), QStringList(QStringLiteral("peco")));
}

TEST(ReportVariables, AnEmptyNameIsRefused)
{
    Variables variables;
    // Both a lone blank and an empty name throw platform::Error.
    EXPECT_THROW(variables.set(QStringLiteral(" "), QString()), platform::Error);
    EXPECT_THROW(variables.set(QString(), QString()), platform::Error);
}

TEST(ReportVariables, ValuesAreEvaluatedAsExpressions)
{
    struct Case {
        QString value;
        QString shown;
    };
    // Doubled quotes inside a quoted text become one quote, and blanks around the quotes are
    // dropped. An unclosed quote, a stray inner quote or "12,5 kN" is not a well-formed
    // expression, so it comes back exactly as written.
    const Case cases[] = {
        {QStringLiteral("'abc'"), QStringLiteral("abc")},
        {QStringLiteral("'it''s'"), QStringLiteral("it's")},
        {QStringLiteral("''"), QString()},
        {QStringLiteral("  'z odstępami'  "), QStringLiteral("z odstępami")},
        {QStringLiteral("12.5"), QStringLiteral("12.5")},
        {QString(), QString()},
        {QStringLiteral("inna"), QStringLiteral("wartość innej")},
        {QStringLiteral("'niedomknięty"), QStringLiteral("'niedomknięty")},
        {QStringLiteral("'a'b'"), QStringLiteral("'a'b'")},
        {QStringLiteral("12,5 kN"), QStringLiteral("12,5 kN")},
    };
    for (const Case& c : cases) {
        Variables variables;
        // "inna" is set before "v" in every case, so the case whose value names it resolves to
        // that variable's text.
        variables.set(QStringLiteral("inna"), QStringLiteral("'wartość innej'"));
        variables.set(QStringLiteral("v"), c.value);
        EXPECT_EQ(variables.evaluate(QStringLiteral("v")), c.shown) << c.value.toStdString();
    }
}

TEST(ReportVariables, VariablesNamingEachOtherInACircleDoNotHang)
{
    Variables variables;
    variables.set(QStringLiteral("a"), QStringLiteral("b"));
    variables.set(QStringLiteral("b"), QStringLiteral("a"));
    // With a naming b and b naming a, evaluation still returns, giving "b".
    EXPECT_EQ(variables.evaluate(QStringLiteral("a")), QStringLiteral("b"));
}

TEST(ReportVariables, QuotedTextsComeBackUnchanged)
{
    Variables variables;
    for (const QString& text :
         {QStringLiteral("PE100"), QStringLiteral("it's ''quoted'"), QStringLiteral("'"), QString(),
          QStringLiteral("samochody (nacisk 13 ton na koło)")}) {
        // Each text must survive quoted() and evaluation unchanged, including a lone quote, the
        // empty text and texts that already hold doubled quotes.
        variables.set(QStringLiteral("v"), quoted(text));
        EXPECT_EQ(variables.evaluate(QStringLiteral("v")), text) << text.toStdString();
    }
    // quoted() doubles each inner quote and wraps the whole text in single quotes.
    EXPECT_EQ(quoted(QStringLiteral("it's")), QStringLiteral("'it''s'"));
}

} // namespace
