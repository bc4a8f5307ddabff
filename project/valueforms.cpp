#include "project/valueforms.h"

#include "platform/errors.h"

#include <QRegularExpression>

#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <system_error>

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
    // from_chars takes no plus sign.
    const std::string text = token.toLatin1().toStdString();
    const std::size_t start = text.front() == '+' ? 1 : 0;
    double value = 0;
    const auto [end, error] = std::from_chars(text.data() + start, text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

} // namespace project
