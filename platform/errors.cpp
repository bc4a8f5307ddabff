/*
 * Builds the program's error types with their Polish messages, and guarded versions of
 * floating-point operations that raise ArithmeticError instead of letting nan or infinity through.
 * Each guard first refuses operands outside the operation's domain, naming the kind of failure,
 * and then passes its result through checkedFinite, which catches overflow of an otherwise valid
 * operation. Error keeps the QString alongside the narrow text given to std::runtime_error.
 */
#include "platform/errors.h"

#include <cmath>

namespace platform {

namespace {

QString arithmeticMessage(ArithmeticError::Kind kind)
{
    switch (kind) {
    case ArithmeticError::Kind::DivisionByZero:
        return QStringLiteral("Dzielenie przez zero");
    case ArithmeticError::Kind::InvalidOperation:
        return QStringLiteral("Nieprawidłowa operacja zmiennoprzecinkowa");
    case ArithmeticError::Kind::Overflow:
        return QStringLiteral("Przepełnienie zmiennoprzecinkowe");
    }
    // Reached only for a value outside the three enumerators; the message is then empty.
    return {};
}

[[noreturn]] void raise(ArithmeticError::Kind kind)
{
    throw ArithmeticError(kind);
}

} // namespace

Error::Error(const QString& message) : std::runtime_error(message.toStdString()), message_(message) {}

ConversionError::ConversionError(const QString& text)
    : Error(QStringLiteral("\"%1\" nie jest poprawną liczbą").arg(text)), text_(text)
{
}

ArithmeticError::ArithmeticError(Kind kind) : Error(arithmeticMessage(kind)), kind_(kind) {}

double checkedFinite(double value)
{
    if (std::isnan(value))
        raise(ArithmeticError::Kind::InvalidOperation);
    if (std::isinf(value))
        raise(ArithmeticError::Kind::Overflow);
    return value;
}

double checkedDivide(double numerator, double denominator)
{
    if (std::isnan(numerator) || std::isnan(denominator))
        raise(ArithmeticError::Kind::InvalidOperation);
    // The zero test comes after the nan test, so 0/0 reports division by zero, while a finite
    // quotient that overflows, e.g. 1e308 / 1e-10, is caught by checkedFinite as Overflow.
    if (denominator == 0.0)
        raise(ArithmeticError::Kind::DivisionByZero);
    return checkedFinite(numerator / denominator);
}

double checkedSqrt(double value)
{
    if (std::isnan(value) || value < 0.0)
        raise(ArithmeticError::Kind::InvalidOperation);
    return checkedFinite(std::sqrt(value));
}

double checkedAsin(double value)
{
    if (std::isnan(value) || value < -1.0 || value > 1.0)
        raise(ArithmeticError::Kind::InvalidOperation);
    // For an argument in [-1, 1] asin is always finite, within [-pi/2, pi/2], so the result needs
    // no check.
    return std::asin(value);
}

double checkedLog(double value)
{
    if (std::isnan(value) || value < 0.0)
        raise(ArithmeticError::Kind::InvalidOperation);
    // The logarithm of zero is minus infinity, reported as division by zero, so checkedPow(0, 2)
    // raises DivisionByZero.
    if (value == 0.0)
        raise(ArithmeticError::Kind::DivisionByZero);
    return checkedFinite(std::log(value));
}

double checkedPow(double base, double exponent)
{
    // Powers are taken through the logarithm, as the engineering formulas define
    // them: a base that is not positive fails even for a whole exponent.
    const double product = exponent * checkedLog(base);
    // A nan product arises when an infinite exponent meets the zero logarithm of base 1, e.g.
    // checkedPow(1, inf), or from a nan exponent.
    if (std::isnan(product))
        raise(ArithmeticError::Kind::InvalidOperation);
    return checkedFinite(std::exp(product));
}

} // namespace platform
