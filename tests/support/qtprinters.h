#pragma once
// Readable Qt values in GoogleTest failure messages.

#include <QColor>
#include <QString>

#include <ostream>

inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QColor& color, std::ostream* os)
{
    *os << color.name().toStdString();
}
