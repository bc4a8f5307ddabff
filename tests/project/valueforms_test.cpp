// Numbers on the lines of a project file: the 24-character real, read back to
// the very same double, and the strict integer, under either locale.

#include "project/valueforms.h"

#include "platform/errors.h"
#include "platform/numbers.h"

#include <QLocale>
#include <gtest/gtest.h>

#include "support/qtprinters.h"

#include <bit>
#include <cstdint>
#include <limits>
#include <optional>
#include <random>

namespace {

using project::formatReal;
using project::parseInteger;
using project::parseReal;

// Every locale-dependent test below repeats its cases under both locales, so neither separator can
// leak into a file.
const QLocale kLocales[] = {QLocale(QLocale::Polish, QLocale::Poland),
                            QLocale(QLocale::English, QLocale::UnitedStates)};

TEST(RealForm, WrittenInTwentyFourCharactersWhateverTheLocale)
{
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {0, " 0.0000000000000000E+000"},
        {1, " 1.0000000000000000E+000"},
        {1.5, " 1.5000000000000000E+000"},
        {12.3456, " 1.2345599999999999E+001"},
        {0.001, " 1.0000000000000000E-003"},
        {-2.5, "-2.5000000000000000E+000"},
        {2.5, " 2.5000000000000000E+000"},
        {120, " 1.2000000000000000E+002"},
        {-0.0, "-0.0000000000000000E+000"},
        {std::numeric_limits<double>::max(), " 1.7976931348623157E+308"},
        {std::numeric_limits<double>::denorm_min(), " 4.9406564584124654E-324"},
    };
    for (const QLocale& locale : kLocales) {
        // The locale is overridden only for one locale's pass of the loop.
        platform::LocaleOverride scope(locale);
        for (const auto& c : cases) {
            SCOPED_TRACE(c.text);
            const QString text = formatReal(c.value);
            EXPECT_EQ(text, QString::fromLatin1(c.text));
            // The 24 characters are a sign position (a space when non-negative), one digit, the
            // point, 16 digits, E, the exponent sign and three exponent digits: 1+1+1+16+1+1+3.
            EXPECT_EQ(text.size(), 24);
        }
    }
}

TEST(RealForm, ReadsBackTheVeryDoubleThatWasWritten)
{
    // A fixed seed makes any failure repeat.
    std::mt19937_64 random(20240601);
    for (int i = 0; i < 20000; ++i) {
        // Random 64-bit patterns reach every exponent, subnormals included; infinities and NaNs
        // are skipped because formatReal throws on them.
        const double value = std::bit_cast<double>(random());
        if (!std::isfinite(value))
            continue;
        // trimmed drops the leading space that a non-negative value gets.
        const std::optional<double> back = parseReal(formatReal(value).trimmed());
        ASSERT_TRUE(back.has_value()) << formatReal(value).toStdString();
        // Comparing bits rather than doubles catches a lost sign of zero and any difference in the
        // last bit.
        ASSERT_EQ(std::bit_cast<std::uint64_t>(*back), std::bit_cast<std::uint64_t>(value))
            << formatReal(value).toStdString();
    }
    // Random patterns almost never produce negative zero, so it is checked on its own.
    EXPECT_TRUE(std::signbit(*parseReal(u"-0.0000000000000000E+000")));
}

TEST(RealForm, AValueThatIsNotFiniteIsNeverWritten)
{
    for (double value : {std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()})
        EXPECT_THROW(formatReal(value), platform::ArithmeticError);
}

TEST(RealForm, OnlyAPointSeparatedNumberIsARealUnderEitherLocale)
{
    const struct {
        const char* token;
        // Because optional<double> equality treats 0.0 and -0.0 as equal, these cases do not check
        // the sign of an underflowed zero.
        std::optional<double> value;
    } cases[] = {
        {"2.5000000000000000E+000", 2.5},
        {"+1.5E+000", 1.5},
        {"1.5e-3", 0.0015},
        {"7", 7.0},
        {"-12.25", -12.25},
        {".5", 0.5},
        {"5.", 5.0},
        {"2,5", std::nullopt},
        {"1,000", std::nullopt},
        {"", std::nullopt},
        {"abc", std::nullopt},
        {"1.5E", std::nullopt},
        {"1.5E+000x", std::nullopt},
        {"inf", std::nullopt},
        {"nan", std::nullopt},
        {"1e999", std::nullopt},
        {"1e400", std::nullopt},
        {"1.7976931348623159E+308", std::nullopt},
        {"1.7976931348623157E+308", std::numeric_limits<double>::max()},
        {"1e-400", 0.0},
        {"3.3333333333333331E-401", 0.0},
        {"-1e-5000", -0.0},
        {"4.9406564584124654E-324", std::numeric_limits<double>::denorm_min()},
        {"2.2250738585072009E-308", 2.2250738585072009E-308},
        {"0x1p3", std::nullopt},
        {"--1", std::nullopt},
    };
    // For example, "1.7976931348623159E+308" lies past the halfway point above max, so it would
    // round to infinity and is refused, while underflow quietly becomes zero.
    for (const QLocale& locale : kLocales) {
        platform::LocaleOverride scope(locale);
        for (const auto& c : cases) {
            SCOPED_TRACE(c.token);
            EXPECT_EQ(parseReal(QString::fromLatin1(c.token)), c.value);
        }
    }
}

// Accepts only a signed decimal within int: 2147483648, one past max, is refused, and so are
// points, commas, hex and words.
TEST(IntegerForm, AWholeNumberWithinThirtyTwoBits)
{
    const struct {
        const char* token;
        std::optional<int> value;
    } cases[] = {
        {"0", 0},
        {"21", 21},
        {"-1", -1},
        {"+3", 3},
        {"-2147483648", std::numeric_limits<int>::min()},
        {"2147483647", std::numeric_limits<int>::max()},
        {"2147483648", std::nullopt},
        {"99999999999999999999", std::nullopt},
        {"1.0", std::nullopt},
        {"1,0", std::nullopt},
        {"0x10", std::nullopt},
        {"", std::nullopt},
        {"-", std::nullopt},
        {"TRUE", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.token);
        EXPECT_EQ(parseInteger(QString::fromLatin1(c.token)), c.value);
    }
}

} // namespace
