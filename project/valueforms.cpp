#include "project/valueforms.h"

#include "platform/errors.h"

#include <QRegularExpression>

#include <charconv>
#include <cmath>
#include <limits>
#include <locale.h>
#include <stdlib.h>
#include <string>

namespace project {

QString formatReal(double value)
{
    platform::checkedFinite(value);
    // to_chars gives "d.dddddddddddddddde+dd", the exponent in as few as two digits.
    char digits[32];
    const auto written = std::to_chars(std::begin(digits), std::end(digits), std::fabs(value),
                                       std::chars_format::scientific, 16);
    const std::string scientific(digits, written.ptr);
    const auto e = scientific.find('e');
    const std::string exponent = scientific.substr(e + 2);
    return QString::fromLatin1(std::signbit(value) ? "-" : " ") +
           QString::fromLatin1(scientific.substr(0, e)) + QLatin1Char('E') + QLatin1Char(scientific[e + 1]) +
           QString::fromLatin1(exponent).rightJustified(3, QLatin1Char('0'));
}

std::optional<int> parseInteger(QStringView token)
{
    static const QRegularExpression form(QStringLiteral("^[+-]?[0-9]+$"));
    if (!form.match(token).hasMatch())
        return std::nullopt;
    bool ok = false;
    const qlonglong value = token.toLongLong(&ok);
    if (!ok || value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(value);
}

std::optional<double> parseReal(QStringView token)
{
    static const QRegularExpression form(
        QStringLiteral("^[+-]?([0-9]+\\.?[0-9]*|\\.[0-9]+)([eE][+-]?[0-9]+)?$"));
    if (!form.match(token).hasMatch())
        return std::nullopt;
    // Read at extended precision, then rounded to the double: a value too small
    // for a double becomes 0 or the nearest denormal, as an underflow does in
    // any calculation; only a value too large for a double is no real. The C
    // locale keeps the point the separator whatever the user's locale.
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t{});
    const QByteArray text = token.toLatin1();
    const long double extended = strtold_l(text.constData(), nullptr, cLocale);
    const double value = static_cast<double>(extended);
    if (!std::isfinite(value))
        return std::nullopt;
    return value;
}

} // namespace project
