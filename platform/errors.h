#pragma once
// The errors that handlers raise and the event guard turns into the error box.

#include <QString>

#include <stdexcept>

namespace platform {

class Error : public std::runtime_error {
public:
    explicit Error(const QString& message);
    // The whole message, also past a null character, which what() stops at.
    QString message() const { return message_; }

private:
    QString message_;
};

// A text that is no number; the message quotes the text.
class ConversionError : public Error {
public:
    explicit ConversionError(const QString& text);
    // The text that was refused.
    QString text() const { return text_; }

private:
    QString text_;
};

// Floating-point failure: never shown as inf or nan.
class ArithmeticError : public Error {
public:
    enum class Kind { DivisionByZero, InvalidOperation, Overflow };
    explicit ArithmeticError(Kind kind);
    Kind kind() const { return kind_; }

private:
    Kind kind_;
};

// Guarded arithmetic: each raises ArithmeticError where plain floating point
// would produce an infinity or nan.
double checkedDivide(double numerator, double denominator);
double checkedSqrt(double value);
double checkedAsin(double value);
double checkedLog(double value);
double checkedPow(double base, double exponent); // exp(exponent * ln(base))
double checkedFinite(double value);              // passes a finite value, raises otherwise

} // namespace platform
