#pragma once
// Names of a report's objects, unique within the report: a new object gets
// the first free name of its kind ("Memo7"), compared without regard to case.

#include <QSet>
#include <QString>

namespace platform::report {

class ObjectNames {
public:
    // Records a name read from a template.
    void reserve(const QString& name) { used_.insert(name.toCaseFolded()); }
    QString unique(const QString& prefix);
    void clear() { used_.clear(); }

private:
    QSet<QString> used_;
};

} // namespace platform::report
