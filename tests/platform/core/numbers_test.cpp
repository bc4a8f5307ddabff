// Number texts under a comma and a point locale: what the strict conversion
// accepts, how the patterns round, and the half-to-even rounding of positions.

#include "arithmetic_failure.h"
#include "platform/errors.h"
#include "platform/numbers.h"
#include "support/testnames.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <ostream>

namespace {

using platform::ArithmeticError;
using platform::LocaleOverride;

// A comma locale and a point locale, chosen for their decimal separators; each text below is read
// under both.
const QLocale commaLocale(QLocale::Polish, QLocale::Poland);
const QLocale pointLocale(QLocale::English, QLocale::UnitedStates);

// The value each locale must read from text, or nullopt where that locale refuses it.
struct ParseCase {
    const char16_t* text;
    std::optional<double> underComma;
    std::optional<double> underPoint;
};

// GoogleTest prints a parameter through this overload when a case fails, quoting the text.
void PrintTo(const ParseCase& c, std::ostream* os)
{
    *os << '"' << QString::fromUtf16(c.text).toStdString() << '"';
}

class StrictConversion : public ::testing::TestWithParam<ParseCase> {};

TEST_P(StrictConversion, AcceptsOnlyTheLocalesOwnNumberText)
{
    const ParseCase& c = GetParam();
    const QString text = QString::fromUtf16(c.text);
    {
        LocaleOverride locale(commaLocale);
        // Each LocaleOverride lives only for its block, so the second check runs under the point
        // locale alone.
        EXPECT_EQ(platform::tryParseNumber(text), c.underComma) << "comma locale";
    }
    {
        LocaleOverride locale(pointLocale);
        EXPECT_EQ(platform::tryParseNumber(text), c.underPoint) << "point locale";
    }
}

// Short name for a refusal, so the table reads in rows.
constexpr std::nullopt_t no = std::nullopt;

INSTANTIATE_TEST_SUITE_P(
    Texts, StrictConversion,
    ::testing::Values(
        ParseCase{u"12,5", 12.5, no}, ParseCase{u" 12,5 ", 12.5, no}, ParseCase{u"12.5", no, 12.5},
        ParseCase{u"\t7\n", 7.0, 7.0}, ParseCase{u"0", 0.0, 0.0}, ParseCase{u"-5", -5.0, -5.0},
        ParseCase{u"+5", 5.0, 5.0}, ParseCase{u"5,", 5.0, no}, ParseCase{u"5.", no, 5.0},
        ParseCase{u",5", 0.5, no}, ParseCase{u".5", no, 0.5}, ParseCase{u"-,5", -0.5, no},
        ParseCase{u"1e3", 1000.0, 1000.0}, ParseCase{u"1E-2", 0.01, 0.01}, ParseCase{u"2,5e+2", 250.0, no},
        ParseCase{u"1.000", no, 1.0}, ParseCase{u"1,000", 1.0, no}, ParseCase{u"1e-400", 0.0, 0.0},
        // no number in either locale
        ParseCase{u"", no, no}, ParseCase{u" ", no, no}, ParseCase{u",", no, no}, ParseCase{u".", no, no},
        ParseCase{u"1,2.3", no, no}, ParseCase{u"1,2,3", no, no}, ParseCase{u"1.2.3", no, no},
        ParseCase{u"abc", no, no}, ParseCase{u"1 000", no, no}, ParseCase{u"1\u00a0000", no, no},
        ParseCase{u"1 2", no, no}, ParseCase{u"--5", no, no}, ParseCase{u"+-5", no, no},
        ParseCase{u"5-", no, no}, ParseCase{u"-", no, no}, ParseCase{u"1e", no, no},
        ParseCase{u"1e+", no, no}, ParseCase{u"e3", no, no}, ParseCase{u"1e3,5", no, no},
        ParseCase{u"0x10", no, no}, ParseCase{u"inf", no, no}, ParseCase{u"-Infinity", no, no},
        ParseCase{u"nan", no, no}, ParseCase{u"NaN", no, no}, ParseCase{u"1e400", no, no},
        ParseCase{u"-1e400", no, no}, ParseCase{u"\u0661\u0662", no, no}),
    [](const ::testing::TestParamInfo<ParseCase>& info) {
        // Texts hold commas, spaces and signs, so each case name comes from testnames::spelt, not
        // from the raw text.
        return testnames::spelt(QString::fromUtf16(info.param.text));
    });

// parseNumber returns the value for good text. For bad text it throws a ConversionError that keeps
// the original text and quotes it in its message.
TEST(NumberConversion, RaisesAConversionErrorThatQuotesTheText)
{
    LocaleOverride locale(commaLocale);
    EXPECT_EQ(platform::parseNumber(QStringLiteral("433,6")), 433.6);
    try {
        platform::parseNumber(QStringLiteral("abc"));
        FAIL() << "no error raised";
    } catch (const platform::ConversionError& error) {
        EXPECT_EQ(error.message(), QStringLiteral("\"abc\" nie jest poprawną liczbą"));
        EXPECT_EQ(error.text(), QStringLiteral("abc"));
    }
}

// With no override, numberLocale is the system locale. Overrides stack, and each one restores on
// destruction the locale that was in force before it.
TEST(NumberLocale, OverridesNestAndRestoreTheLocaleBefore)
{
    const QLocale system = platform::numberLocale();
    EXPECT_EQ(system, QLocale::system());
    {
        LocaleOverride outer(commaLocale);
        EXPECT_EQ(platform::decimalSeparator(), QChar(u','));
        {
            LocaleOverride inner(pointLocale);
            EXPECT_EQ(platform::decimalSeparator(), QChar(u'.'));
        }
        EXPECT_EQ(platform::numberLocale(), commaLocale);
    }
    EXPECT_EQ(platform::numberLocale(), system);
}

// A value, a pattern written with a point, and the text expected under the comma locale.
struct FormatCase {
    double value;
    const char* pattern;
    const char* underComma; // the point locale shows the same with a point
};

void PrintTo(const FormatCase& c, std::ostream* os)
{
    *os << c.value << " as " << c.pattern;
}

class PatternFormatting : public ::testing::TestWithParam<FormatCase> {};

// Halves round away from zero: 2.5 gives 3, -2.5 gives -3, and 0.125 with "0.00" gives 0,13. A
// negative value that rounds to zero shows no sign, so -0.004 gives 0,00 and -0.4 gives 0.
TEST_P(PatternFormatting, RoundsHalvesAwayFromZeroWithTheLocalesSeparator)
{
    const FormatCase& c = GetParam();
    const QString pattern = QString::fromLatin1(c.pattern);
    const QString expected = QString::fromLatin1(c.underComma);
    {
        LocaleOverride locale(commaLocale);
        EXPECT_EQ(platform::formatNumber(c.value, pattern), expected);
    }
    {
        LocaleOverride locale(pointLocale);
        EXPECT_EQ(platform::formatNumber(c.value, pattern), QString(expected).replace(u',', u'.'));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Values, PatternFormatting,
    ::testing::Values(FormatCase{2.5, "0", "3"}, FormatCase{3.5, "0", "4"}, FormatCase{-2.5, "0", "-3"},
                      FormatCase{433.6, "0", "434"}, FormatCase{99.5, "0", "100"},
                      FormatCase{0.125, "0.00", "0,13"}, FormatCase{-0.125, "0.00", "-0,13"},
                      FormatCase{0.3, "0.000", "0,300"}, FormatCase{12.0, "0.0", "12,0"},
                      FormatCase{9.41, "0.00", "9,41"}, FormatCase{9.96, "0.0", "10,0"},
                      FormatCase{0.9995, "0.000", "1,000"}, FormatCase{0.0005, "0.000", "0,001"},
                      FormatCase{-0.0005, "0.000", "-0,001"}, FormatCase{1234567.891, "0.00", "1234567,89"},
                      FormatCase{1e20, "0", "100000000000000000000"}, FormatCase{1.5e-7, "0.000", "0,000"},
                      FormatCase{0.0, "0.00", "0,00"}, FormatCase{-0.0, "0", "0"},
                      FormatCase{-0.004, "0.00", "0,00"}, FormatCase{-0.4, "0", "0"},
                      FormatCase{-1e-300, "0.000", "0,000"},
                      // the binary value lies just below the half; its decimal form is the half
                      FormatCase{1000000000000.0005, "0.000", "1000000000000,001"}),
    [](const ::testing::TestParamInfo<FormatCase>& info) {
        // std::signbit keeps -0.0 apart from 0.0, so the two rows get different names.
        const double v = info.param.value;
        const QString value = QString::fromLatin1(std::signbit(v) ? "-" : "") +
                              QString::number(std::abs(v), 'g', QLocale::FloatingPointShortest);
        return testnames::joined({value, QStringLiteral("as"), QString::fromLatin1(info.param.pattern)});
    });

// A typed tie rounds the way the user reads it, whichever way the binary
// value behind the typed digits happens to lie.
struct TypedTie {
    // Written with a comma; each locale's separator replaces it before parsing.
    const char* typed; // under the comma locale; the point locale types a point
    const char* pattern;
    const char* shown;
};

void PrintTo(const TypedTie& c, std::ostream* os)
{
    *os << c.typed << " as " << c.pattern;
}

class TypedTies : public ::testing::TestWithParam<TypedTie> {};

// The typed text is parsed under each locale and then formatted. For example "2,675" with "0.00"
// must show 2,68, the way the digits read.
TEST_P(TypedTies, RoundAwayFromZeroOnTheTypedDigits)
{
    const TypedTie& c = GetParam();
    const QString pattern = QString::fromLatin1(c.pattern);
    for (const QLocale& locale : {commaLocale, pointLocale}) {
        LocaleOverride override(locale);
        const QChar separator = platform::decimalSeparator();
        SCOPED_TRACE(QString(separator).toStdString());
        const double value = platform::parseNumber(QString::fromLatin1(c.typed).replace(u',', separator));
        // The expected text also takes the locale's separator, so one row covers both locales.
        EXPECT_EQ(platform::formatNumber(value, pattern),
                  QString::fromLatin1(c.shown).replace(u',', separator));
    }
}

// Builds the case name from the typed text and the pattern.
std::string tieName(const ::testing::TestParamInfo<TypedTie>& info)
{
    return testnames::joined(
        {QString::fromUtf8(info.param.typed), QStringLiteral("as"), QString::fromLatin1(info.param.pattern)});
}

// Near misses stay down: 2,674999 gives 2,67 and 72,0499 gives 72,0. Only an exact typed tie moves
// up.
INSTANTIATE_TEST_SUITE_P(
    Values, TypedTies,
    ::testing::Values(TypedTie{"2,675", "0.00", "2,68"}, TypedTie{"5,335", "0.00", "5,34"},
                      TypedTie{"1,005", "0.00", "1,01"}, TypedTie{"-2,675", "0.00", "-2,68"},
                      TypedTie{"2,1875", "0.000", "2,188"}, TypedTie{"2,1875", "0.00", "2,19"},
                      TypedTie{"72,05", "0.0", "72,1"}, TypedTie{"200,05", "0.0", "200,1"},
                      TypedTie{"0,15", "0.0", "0,2"}, TypedTie{"1,0005", "0.000", "1,001"},
                      TypedTie{"8,345", "0.00", "8,35"}, TypedTie{"433,5", "0", "434"},
                      TypedTie{"2,674999", "0.00", "2,67"}, TypedTie{"72,0499", "0.0", "72,0"}),
    tieName);

// Either infinity is refused as Overflow and NaN as InvalidOperation, before any pattern is
// applied.
TEST(FormatNumber, RefusesValuesThatAreNotFinite)
{
    const double infinity = std::numeric_limits<double>::infinity();
    const struct {
        double value;
        ArithmeticError::Kind kind;
    } cases[] = {{infinity, ArithmeticError::Kind::Overflow},
                 {-infinity, ArithmeticError::Kind::Overflow},
                 {std::numeric_limits<double>::quiet_NaN(), ArithmeticError::Kind::InvalidOperation}};
    for (const auto& c : cases)
        EXPECT_EQ(arithmeticFailure([&] { platform::formatNumber(c.value, QStringLiteral("0.00")); }), c.kind)
            << c.value;
}

// Patterns always use a point whatever the locale. A comma pattern, a '#' digit or a trailing
// point each throw std::invalid_argument, not an ArithmeticError.
TEST(FormatNumber, RefusesAnUnknownPattern)
{
    EXPECT_THROW(platform::formatNumber(1.0, QStringLiteral("0,00")), std::invalid_argument);
    EXPECT_THROW(platform::formatNumber(1.0, QStringLiteral("#.0")), std::invalid_argument);
    EXPECT_THROW(platform::formatNumber(1.0, QStringLiteral("0.")), std::invalid_argument);
}

// Exact halves go to the even integer: 62.5 gives 62, 63.5 gives 64, and -0.5 gives 0. Values just
// off a half round to the nearest integer: 0.49999999999999994 gives 0 and 2.5000000000000004
// gives 3. An integral value comes back unchanged, down to the long long minimum.
TEST(HalfEvenRounding, RoundsHalvesToTheEvenNeighbour)
{
    const struct {
        double value;
        long long rounded;
    } cases[] = {{62.5, 62},
                 {63.5, 64},
                 {-2.5, -2},
                 {-3.5, -4},
                 {280.5, 280},
                 {281.5, 282},
                 {-0.5, 0},
                 {0.49999999999999994, 0},
                 {2.5000000000000004, 3},
                 {-2.4999999999999996, -2},
                 {4503599627370497.0, 4503599627370497LL},
                 {-9223372036854775808.0, std::numeric_limits<long long>::min()}};
    for (const auto& c : cases)
        EXPECT_EQ(platform::roundHalfEven(c.value), c.rounded) << c.value;
}

// NaN has no integer and is InvalidOperation. Infinity, 9223372036854775808.0 (the negation of the
// long long minimum, one past its maximum) and -1e19 (below the minimum) cannot fit and are
// Overflow.
TEST(HalfEvenRounding, RaisesForValuesWithoutAnInteger)
{
    const struct {
        double value;
        ArithmeticError::Kind kind;
    } cases[] = {{std::numeric_limits<double>::quiet_NaN(), ArithmeticError::Kind::InvalidOperation},
                 {std::numeric_limits<double>::infinity(), ArithmeticError::Kind::Overflow},
                 {9223372036854775808.0, ArithmeticError::Kind::Overflow},
                 {-1e19, ArithmeticError::Kind::Overflow}};
    for (const auto& c : cases)
        EXPECT_EQ(arithmeticFailure([&] { platform::roundHalfEven(c.value); }), c.kind) << c.value;
}

} // namespace
