#pragma once
// Names of parameterised test instances: short, readable and the same from
// build to build, so that a failing case is found by its name in any run.
// GoogleTest accepts only ASCII letters, digits and underscores in a name.

#include <QLocale>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <string>

namespace testnames {

struct SpeltCharacter {
    char16_t character;
    const char* word;
};

// The characters a name spells as words.
inline constexpr SpeltCharacter kSpelt[] = {
    {u',', "comma"}, {u'.', "point"}, {u' ', "space"},    {u'-', "minus"},
    {u'+', "plus"},  {u'\t', "tab"},  {u'\n', "newline"}, {u'\u00a0', "nbsp"},
};

// A text as a name: ASCII letters and digits stay, every other character is
// spelt as a word ("12,5" gives 12comma5, " 7" gives space7, U+0661 gives
// u0661); the empty text is "empty".
inline std::string spelt(const QString& text)
{
    QString name;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if ((u >= '0' && u <= '9') || (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || u == '_') {
            name += c;
            continue;
        }
        const auto word = std::find_if(std::begin(kSpelt), std::end(kSpelt),
                                       [u](const SpeltCharacter& spelt) { return spelt.character == u; });
        name += word != std::end(kSpelt) ? QString::fromLatin1(word->word)
                                         : QStringLiteral("u%1").arg(int(u), 4, 16, QLatin1Char('0'));
    }
    return name.isEmpty() ? std::string("empty") : name.toStdString();
}

inline std::string spelt(const char* text)
{
    return spelt(QString::fromUtf8(text));
}

// Several texts spelt and joined by underscores: {"LE_Dz", ""} gives
// LE_Dz_empty.
inline std::string joined(std::initializer_list<QString> parts)
{
    QStringList spelt;
    for (const QString& part : parts)
        spelt << QString::fromStdString(testnames::spelt(part));
    return spelt.join(u'_').toStdString();
}

// Names each instance after its case's `name` member.
struct ByName {
    template <typename Case> std::string operator()(const ::testing::TestParamInfo<Case>& info) const
    {
        return spelt(info.param.name);
    }
};

// Names a locale by its decimal separator: "comma" or "point".
struct BySeparator {
    std::string operator()(const ::testing::TestParamInfo<QLocale>& info) const
    {
        return info.param.decimalPoint() == QStringLiteral(",") ? std::string("comma") : std::string("point");
    }
};

} // namespace testnames
