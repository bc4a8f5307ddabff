/*
 * Checks TekstNaLiczbe, which turns typed text into a number, under a comma locale and a point
 * locale. Either separator is accepted, as are surrounding spaces and a bare leading or trailing
 * separator. Anything else raises platform::ConversionError carrying the typed text. A separate
 * test, under a locale with another separator, expects only that separator to count.
 */
#include "design/tekstnaliczbe.h"

#include "platform/errors.h"
#include "platform/numbers.h"
#include "support/testnames.h"
#include "testsupport.h"

#include <gtest/gtest.h>

namespace {

using design::TekstNaLiczbe;

class TekstNaLiczbeTest : public ::testing::TestWithParam<QLocale> {
protected:
    // Built with the fixture before each test body, so every conversion in a test runs under the
    // parameter locale.
    platform::LocaleOverride locale_{GetParam()};
};

TEST_P(TekstNaLiczbeTest, AcceptsEitherSeparator)
{
    struct Case {
        const char* text;
        double value;
    };
    // " 7,25 " passes with its spaces; "5," and ",5" pass with one side missing.
    const Case cases[] = {
        {"12.5", 12.5}, {"12,5", 12.5}, {"5,", 5},        {"5.", 5},   {",5", 0.5},
        {".5", 0.5},    {"200", 200},   {" 7,25 ", 7.25}, {"0,00", 0}, {"12,0", 12},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TekstNaLiczbe(QString::fromUtf8(c.text)), c.value) << c.text;
}

TEST_P(TekstNaLiczbeTest, RefusesWhatIsNoNumberQuotingTheTypedText)
{
    // Empty or blank text, a lone separator, two separators of either kind, and letters all fail.
    for (const char* text : {"", ",", ".", "1,2.3", "1.2,3", "abc", " ", "1,,2"}) {
        const QString typed = QString::fromUtf8(text);
        try {
            TekstNaLiczbe(typed);
            ADD_FAILURE() << "no error for \"" << text << "\"";
        } catch (const platform::ConversionError& error) {
            EXPECT_EQ(error.text(), typed);
            EXPECT_TRUE(error.message().contains(typed)) << error.message().toStdString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(BothLocales, TekstNaLiczbeTest,
                         ::testing::Values(designtest::commaLocale(), designtest::pointLocale()),
                         testnames::BySeparator());

TEST(TekstNaLiczbeOtherSeparator, OnlyTheLocalesOwnConversionCounts)
{
    const QLocale arabic(QLocale::Arabic, QLocale::Egypt);
    platform::LocaleOverride override(arabic);
    const QChar separator = platform::decimalSeparator();
    // Skipped when the locale's own separator is a comma or point, since then the refusals below
    // could not hold.
    if (separator == u',' || separator == u'.')
        GTEST_SKIP() << "this Qt gives the Arabic locale a comma or point separator";

    EXPECT_EQ(TekstNaLiczbe(QStringLiteral("12") + separator + QStringLiteral("5")), 12.5);
    EXPECT_EQ(TekstNaLiczbe(QStringLiteral("12")), 12);
    EXPECT_THROW(TekstNaLiczbe(QStringLiteral("12,5")), platform::ConversionError);
    EXPECT_THROW(TekstNaLiczbe(QStringLiteral("12.5")), platform::ConversionError);
}

} // namespace
