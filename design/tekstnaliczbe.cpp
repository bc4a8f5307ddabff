#include "design/tekstnaliczbe.h"

#include "platform/errors.h"
#include "platform/numbers.h"

namespace design {

double TekstNaLiczbe(const QString& text)
{
    if (const auto value = platform::tryParseNumber(text))
        return *value;

    // Only the two separators the program itself writes are swapped; under a
    // locale with any other separator the strict conversion has the last word.
    const QChar separator = platform::decimalSeparator();
    QString swapped = text;
    if (separator == u',')
        swapped.replace(u'.', u',');
    else if (separator == u'.')
        swapped.replace(u',', u'.');
    else
        throw platform::ConversionError(text);

    if (const auto value = platform::tryParseNumber(swapped))
        return *value;
    throw platform::ConversionError(text);
}

double ZaokraglonePrzezTekst(double value)
{
    return TekstNaLiczbe(platform::formatNumber(value, QStringLiteral("0.00")));
}

} // namespace design
