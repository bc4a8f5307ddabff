#pragma once
// Expected number texts are written with a comma; this gives one as the
// current locale writes it.

#include "platform/numbers.h"

#include <QString>

inline QString local(const char* commaText)
{
    return QString::fromUtf8(commaText).replace(u',', platform::decimalSeparator());
}
