#pragma once
// Control values for the report from a table instead of a window: a control
// not in the table reads as an empty, enabled, unticked control at item 0.

#include "report/formvalues.h"

#include <QHash>

struct FakeControl {
    QString text;
    int index = 0;
    bool checked = false;
    bool enabled = true;
};

class FakeForm : public report::FormValues {
public:
    QString text(const char* name) const override { return get(name).text; }
    int itemIndex(const char* name) const override { return get(name).index; }
    bool checked(const char* name) const override { return get(name).checked; }
    bool enabled(const char* name) const override { return get(name).enabled; }
    std::vector<QStringList> grid(const char* name) const override
    {
        return grids.value(QString::fromUtf8(name));
    }

    FakeControl& operator[](const char* name) { return controls[QString::fromUtf8(name)]; }

    QHash<QString, FakeControl> controls;
    QHash<QString, std::vector<QStringList>> grids;

private:
    FakeControl get(const char* name) const { return controls.value(QString::fromUtf8(name)); }
};
