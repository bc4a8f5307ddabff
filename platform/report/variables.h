#pragma once
// The report's variable list: ordered, names matched without regard to case.
// A name that begins with a blank is a category, under which the variables
// that follow are listed. A value is an expression, evaluated when the report
// is prepared: a string constant in single quotes ('abc', a quote inside
// doubled) shows its text, a number shows as written, a bare name shows that
// variable's value; anything else shows as it stands.

#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace platform::report {

class Variables {
public:
    struct Entry {
        QString name; // a category keeps its leading blank
        QString value;
        bool category = false;
    };

    // Adds the variable at the end when the name is new, otherwise replaces
    // its value in place; a name beginning with a blank adds a category (once).
    // An empty name raises platform::Error.
    void set(const QString& name, const QString& value);
    void clear();

    bool contains(const QString& name) const;
    // The stored expression; nullopt for an unknown name or a category.
    std::optional<QString> value(const QString& name) const;
    // The evaluated value; nullopt for an unknown name.
    std::optional<QString> evaluate(const QString& name) const;
    // The category a variable is listed under; empty when none.
    QString categoryOf(const QString& name) const;

    const std::vector<Entry>& entries() const { return entries_; }
    // Variable names (no categories) in the order of definition.
    QStringList names() const;

private:
    std::optional<QString> evaluate(const QString& name, int depth) const;
    static QString key(const QString& name);

    std::vector<Entry> entries_;
    QHash<QString, int> index_; // case-folded name -> entry
};

// Quotes a text as a string constant: 'it''s' for it's.
QString quoted(const QString& text);

} // namespace platform::report
