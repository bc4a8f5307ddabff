#pragma once
// The forms of one value on a line of a project file. Numbers are written
// without regard to the locale, so a file saved under one locale opens under
// any other; only the texts of fields keep the separator they were typed with.

#include <QString>
#include <QStringView>

#include <optional>

namespace project {

inline const QString kTrue = QStringLiteral("TRUE");
inline const QString kFalse = QStringLiteral("FALSE");

// A double in 24 characters: a blank or "-", one digit, ".", sixteen digits,
// "E", the exponent's sign and three digits (" 1.2345599999999999E+001").
// Seventeen significant digits read back to the very same double. A value
// that is not finite raises platform::ArithmeticError.
QString formatReal(double value);

// A whole decimal number with an optional sign, within 32 bits.
std::optional<int> parseInteger(QStringView token);

// A number with "." as its separator and an optional exponent, read at
// extended precision and rounded to the double; a value below the range of a
// double reads as 0 or a denormal. Nothing for a text that is no such number
// or lies beyond the largest double.
std::optional<double> parseReal(QStringView token);

} // namespace project
