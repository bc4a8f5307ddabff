#pragma once
// The report's vocabulary: the inputs and results of the design under the
// short names that the template and the text templates show through
// placeholders such as "<msi>". Every value is a quoted string constant, so
// the report, which evaluates a variable as an expression when it prepares,
// prints it as plain text.

#include <QString>

#include <vector>

namespace design {
struct Design;
}
namespace platform::report {
class Report;
}

namespace report {

class FormValues;

// One variable: its name and its text before quoting.
struct ZmiennaRaportu {
    QString nazwa;
    QString tekst;
};

inline const QString KategoriaZmiennych = QStringLiteral(" Zmienne");

// The variables in the order they are defined: 95 for every design, then the
// operational verdicts the pipe kind calls for (four for a gravity pipe, two
// for a pressure pipe, none for no choice). Reads control texts as they
// stand; numbers of the design are formatted with the locale's separator.
std::vector<ZmiennaRaportu> ZmienneRaport(const FormValues& form, const design::Design& design);

// Adds the category " Zmienne" and then every variable, quoted.
void OpublikujZmienne(platform::report::Report& report, const std::vector<ZmiennaRaportu>& zmienne);

} // namespace report
