#pragma once
// Numbers as the user sees them: the decimal separator of the user's locale,
// strict conversion of a text to a number, fixed-pattern formatting and the
// half-to-even rounding that pixel positions use.

#include <QChar>
#include <QLocale>
#include <QString>

#include <optional>

namespace platform {

// The locale whose decimal separator every conversion and format uses:
// QLocale::system() unless a LocaleOverride is alive.
QLocale numberLocale();
QChar decimalSeparator();

// Forces a locale for number texts while it lives (tests, and nothing else).
class LocaleOverride {
public:
    explicit LocaleOverride(const QLocale& locale);
    ~LocaleOverride();
    LocaleOverride(const LocaleOverride&) = delete;
    LocaleOverride& operator=(const LocaleOverride&) = delete;

private:
    std::optional<QLocale> previous_;
};

// Strict conversion with the locale's separator: blanks around are ignored,
// then an optional sign, digits with at most one separator, at least one digit,
// an optional exponent. A thousands separator or the other separator makes the
// text no number. Returns nothing for a text that is no number.
std::optional<double> tryParseNumber(const QString& text);

// As tryParseNumber, but a text that is no number raises ConversionError.
double parseNumber(const QString& text);

// Formats with one of the patterns "0", "0.0", "0.00", "0.000" and the
// locale's separator; halves round away from zero on the shortest decimal
// that reads back as the same double, so a typed 2,675 shows as 2,68 and a
// typed 72,05 as 72,1. A value that is not finite
// raises ArithmeticError, so no field ever shows "inf" or "nan". Any other
// pattern is a mistake in the calling code and raises std::invalid_argument.
QString formatNumber(double value, const QString& pattern);

// R(x): rounds to the nearest integer, a half to the even neighbour (62.5 -> 62).
long long roundHalfEven(double value);

// The offset that centres something of `size` in `available`:
// R(available / 2 - size / 2), negative when it does not fit.
int centredOffset(int available, int size);

} // namespace platform
