#pragma once
// The conversion every number field goes through. Texts reach the fields with
// either separator: the program formats with the locale's one, its fixed texts
// ("0,00", "12,0") carry a comma, and a project file brings back whatever the
// saving locale used. So the locale's strict conversion comes first and then,
// failing that, the same text with the other separator; a text that is still
// no number raises platform::ConversionError quoting the text as it was.

#include <QString>

namespace design {

double TekstNaLiczbe(const QString& text);

// A value rounded through its text: formatted with "0.00" and converted back,
// so that it becomes what its two decimals show. Limits and verdicts compare
// such values, so that numbers that show equal count as equal.
double ZaokraglonePrzezTekst(double value);

} // namespace design
