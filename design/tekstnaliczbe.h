#pragma once
// The conversion every number field goes through: the locale's strict
// conversion first, then, failing that, the same text with the other decimal
// separator; a text that is still no number raises platform::ConversionError.

#include <QString>

namespace design {

double TekstNaLiczbe(const QString& text);

} // namespace design
