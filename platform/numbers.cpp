#include "platform/numbers.h"

#include "platform/errors.h"

#include <array>
#include <charconv>
#include <cmath>
#include <stdexcept>
#include <string>

namespace platform {

namespace {

// The locale forced by the innermost living LocaleOverride.
std::optional<QLocale>& forcedLocale()
{
    static std::optional<QLocale> locale;
    return locale;
}

bool isAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// Checks the strict grammar and rewrites the text with a point as the
// separator, so that the conversion itself depends on no locale at all.
std::optional<QString> normalizedNumberText(const QString& text, QChar separator)
{
    const QString trimmed = text.trimmed();
    QString out;
    qsizetype i = 0;
    const auto at = [&](qsizetype k) { return k < trimmed.size() ? trimmed.at(k) : QChar(); };

    if (at(i) == u'+' || at(i) == u'-') {
        if (at(i) == u'-')
            out += u'-';
        ++i;
    }
    int mantissaDigits = 0;
    bool seenSeparator = false;
    for (; i < trimmed.size(); ++i) {
        const QChar c = trimmed.at(i);
        if (isAsciiDigit(c)) {
            out += c;
            ++mantissaDigits;
        } else if (c == separator && !seenSeparator) {
            out += u'.';
            seenSeparator = true;
        } else {
            break;
        }
    }
    if (mantissaDigits == 0)
        return std::nullopt;

    if (at(i) == u'e' || at(i) == u'E') {
        out += u'e';
        ++i;
        if (at(i) == u'+' || at(i) == u'-')
            out += trimmed.at(i++);
        int exponentDigits = 0;
        for (; isAsciiDigit(at(i)); ++i, ++exponentDigits)
            out += trimmed.at(i);
        if (exponentDigits == 0)
            return std::nullopt;
    }
    if (i != trimmed.size())
        return std::nullopt;
    return out;
}

// Number of decimals of a pattern "0", "0.0", "0.00", ...
int patternDecimals(const QString& pattern)
{
    const bool valid = pattern.startsWith(u'0') &&
                       (pattern.size() == 1 || (pattern.size() > 2 && pattern.at(1) == u'.' &&
                                                pattern.mid(2).count(u'0') == pattern.size() - 2));
    if (!valid)
        throw std::invalid_argument("unsupported number pattern: " + pattern.toStdString());
    return pattern.size() == 1 ? 0 : int(pattern.size() - 2);
}

// Adds one unit in the last place of a string of decimal digits.
void incrementDigits(std::string& digits)
{
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return;
        }
        *it = '0';
    }
    digits.insert(digits.begin(), '1');
}

// The digits of |value| * 10^decimals rounded to an integer, halves away from
// zero. The rounding works on the shortest decimal that reads back as the same
// double, which holds the digits the user typed (2,675 stays 2,675 and rounds
// up), not on the binary fraction behind it (2,67499999...).
std::string scaledRoundedDigits(double value, int decimals)
{
    std::array<char, 40> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::fabs(value),
                                      std::chars_format::scientific);
    const std::string text(buffer.data(), result.ptr);
    const auto e = text.find('e');
    const std::string mantissa = text.substr(0, 1) + (e > 1 ? text.substr(2, e - 2) : std::string());
    const int significant = int(mantissa.size());
    const int exponent = std::stoi(text.substr(e + 1));

    // Digits of the mantissa that lie at or before the last decimal kept.
    const int kept = exponent + 1 + decimals;
    if (kept < 0)
        return "0";
    std::string digits = mantissa.substr(0, std::size_t(std::min(kept, significant)));
    if (kept > significant)
        digits.append(std::size_t(kept - significant), '0');
    if (kept < significant && mantissa[std::size_t(kept)] >= '5')
        incrementDigits(digits);
    return digits.empty() ? "0" : digits;
}

} // namespace

QLocale numberLocale()
{
    return forcedLocale().value_or(QLocale::system());
}

QChar decimalSeparator()
{
    const QString point = numberLocale().decimalPoint();
    return point.size() == 1 ? point.front() : QChar(u'.');
}

LocaleOverride::LocaleOverride(const QLocale& locale) : previous_(forcedLocale())
{
    forcedLocale() = locale;
}

LocaleOverride::~LocaleOverride()
{
    forcedLocale() = previous_;
}

std::optional<double> tryParseNumber(const QString& text)
{
    const auto normalized = normalizedNumberText(text, decimalSeparator());
    if (!normalized)
        return std::nullopt;
    // Qt's own conversion reports an overflow as an infinity and an underflow
    // as zero; only the first makes the text no number.
    bool ok = false;
    const double value = QLocale::c().toDouble(*normalized, &ok);
    if (!ok && !std::isfinite(value))
        return std::nullopt;
    return value;
}

double parseNumber(const QString& text)
{
    if (const auto value = tryParseNumber(text))
        return *value;
    throw ConversionError(text);
}

QString formatNumber(double value, const QString& pattern)
{
    const int decimals = patternDecimals(pattern);
    checkedFinite(value);
    std::string digits = scaledRoundedDigits(value, decimals);
    if (digits.size() <= std::size_t(decimals))
        digits.insert(0, std::size_t(decimals) + 1 - digits.size(), '0');

    QString out;
    if (value < 0 && digits.find_first_not_of('0') != std::string::npos)
        out += u'-';
    out += QString::fromLatin1(digits.data(), qsizetype(digits.size() - std::size_t(decimals)));
    if (decimals > 0) {
        out += decimalSeparator();
        out += QString::fromLatin1(digits.data() + digits.size() - std::size_t(decimals), decimals);
    }
    return out;
}

long long roundHalfEven(double value)
{
    // 2^63: the first double beyond the range of long long.
    constexpr double limit = 9223372036854775808.0;
    checkedFinite(value);
    if (value >= limit || value < -limit)
        throw ArithmeticError(ArithmeticError::Kind::Overflow);
    double rounded = std::floor(value);
    const double fraction = value - rounded;
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(rounded, 2.0) != 0.0))
        rounded += 1.0;
    return static_cast<long long>(rounded);
}

int centredOffset(int available, int size)
{
    return static_cast<int>(roundHalfEven(available * 0.5 - size * 0.5));
}

} // namespace platform
