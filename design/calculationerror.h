#pragma once
// Raised when the entered design makes a formula undefined (a zero radius, a
// pull force that is not positive, a zero pressure). The message says in
// Polish what is wrong and what to change, so the error box is all the user
// needs; nothing is computed from such input.

#include "platform/errors.h"

#include <QString>

namespace design {

class CalculationError : public platform::Error {
public:
    using platform::Error::Error;
};

// Runs a calculation so that a floating-point failure inside it (an overflow
// from absurd but typeable input) reaches the user as a CalculationError that
// names the calculation and says what to check, not as a bare arithmetic error.
template <typename Calculation>
auto WZakresieObliczen(const QString& obliczenie, const QString& coSprawdzic, Calculation calculation)
    -> decltype(calculation())
{
    try {
        return calculation();
    } catch (const platform::ArithmeticError& error) {
        throw CalculationError(QStringLiteral("%1: dane prowadzą do wartości spoza zakresu obliczeń (%2). %3")
                                   .arg(obliczenie, error.message(), coSprawdzic));
    }
}

// The advice for a field the user types into.
inline const QString PoradaWpiszLiczbe = QStringLiteral("Wpisz w nie liczbę.");

// A calculation stopped by a field that holds no number. Like every text that
// is no number, it is reported in the error box as well.
class BrakLiczby : public CalculationError {
public:
    using CalculationError::CalculationError;
};

// A field that a calculation needs holds no number. The field is named by its
// caption (without the closing colon, runs of blanks made single), in the
// calculation's words, with the advice that fits the field: a typed field is
// corrected by typing, a field the program fills is corrected where its value
// comes from.
inline BrakLiczby PoleBezLiczby(const QString& obliczenie, const QString& podpisPola, const QString& tekst,
                                const QString& porada = PoradaWpiszLiczbe)
{
    QString pole = podpisPola.simplified();
    while (pole.endsWith(u':'))
        pole.chop(1);
    const QString stan = tekst.trimmed().isEmpty() ? QStringLiteral("jest puste")
                                                   : QStringLiteral("nie zawiera liczby („%1”)").arg(tekst);
    return BrakLiczby(QStringLiteral("%1: pole „%2” %3. %4").arg(obliczenie, pole.trimmed(), stan, porada));
}

} // namespace design
