/*
 * Keeps the report's variables in definition order in entries_, with index_ mapping each
 * case-folded name to its position. set() appends a new name or updates an existing one.
 * categoryOf walks back through entries_ to the nearest category. evaluate() resolves a value
 * through constants, numbers and references to other variables.
 */
#include "platform/report/variables.h"

#include "platform/errors.h"
#include "platform/report/expressions.h"

namespace platform::report {

namespace {

// Variables that name each other are followed only this far, so a cycle
// cannot hang the preparation.
constexpr int maxReferenceDepth = 16;

bool isNumber(const QString& text)
{
    bool ok = false;
    text.toDouble(&ok);
    return ok;
}

} // namespace

// Case folding makes "Total" and "TOTAL" the same entry.
QString Variables::key(const QString& name)
{
    return name.toCaseFolded();
}

void Variables::set(const QString& name, const QString& value)
{
    if (name.trimmed().isEmpty())
        throw Error(QStringLiteral("Pusta nazwa zmiennej raportu"));
    // Only a leading space marks a category; a leading tab does not.
    const bool category = name.startsWith(QLatin1Char(' '));
    const QString k = key(name);
    // For an existing name, a variable gets the new value, while a category is left untouched.
    if (auto found = index_.constFind(k); found != index_.constEnd()) {
        if (!category)
            entries_[static_cast<std::size_t>(*found)].value = value;
        return;
    }
    index_.insert(k, static_cast<int>(entries_.size()));
    // A category never stores a value, so value() and evaluate() return nullopt for it.
    entries_.push_back({name, category ? QString() : value, category});
}

void Variables::clear()
{
    entries_.clear();
    index_.clear();
}

bool Variables::contains(const QString& name) const
{
    return value(name).has_value();
}

std::optional<QString> Variables::value(const QString& name) const
{
    const auto found = index_.constFind(key(name));
    if (found == index_.constEnd())
        return std::nullopt;
    const Entry& entry = entries_[static_cast<std::size_t>(*found)];
    if (entry.category)
        return std::nullopt;
    return entry.value;
}

std::optional<QString> Variables::evaluate(const QString& name) const
{
    return evaluate(name, 0);
}

std::optional<QString> Variables::evaluate(const QString& name, int depth) const
{
    const std::optional<QString> expression = value(name);
    if (!expression)
        return std::nullopt;
    const QString trimmed = expression->trimmed();
    if (auto constant = stringConstant(trimmed))
        return constant;
    if (trimmed.isEmpty() || isNumber(trimmed))
        return trimmed;
    // A reference is followed only when the text is not the variable's own name. With A = B and B
    // = 'x', evaluating A gives x.
    if (depth < maxReferenceDepth && trimmed.compare(name, Qt::CaseInsensitive) != 0)
        if (auto referenced = evaluate(trimmed, depth + 1))
            return referenced;
    // When nothing resolves, the untrimmed expression is returned as written.
    return *expression;
}

QString Variables::categoryOf(const QString& name) const
{
    const auto found = index_.constFind(key(name));
    if (found == index_.constEnd())
        return {};
    // The scan starts at the variable itself, so categoryOf called on a category gives that
    // category's own name.
    for (int i = *found; i >= 0; --i)
        if (entries_[static_cast<std::size_t>(i)].category)
            return entries_[static_cast<std::size_t>(i)].name;
    return {};
}

QStringList Variables::names() const
{
    QStringList result;
    for (const Entry& entry : entries_)
        if (!entry.category)
            result.append(entry.name);
    return result;
}

QString quoted(const QString& text)
{
    QString doubled = text;
    // A text that is itself empty becomes '' .
    doubled.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QLatin1Char('\'') + doubled + QLatin1Char('\'');
}

} // namespace platform::report
