#pragma once
// The tab "Krytyczne ciśnienie płuczki": the soil layers above the borehole
// and the critical drilling-fluid pressure at the calculation points.

#include <QObject>

struct Forms;
namespace design {
struct Design;
}
namespace platform {
class Dialogs;
}

class DrillingFluidTab : public QObject {
    Q_OBJECT

public:
    DrillingFluidTab(Forms& forms, design::Design& design, platform::Dialogs& dialogs, QObject* parent);

private:
    Forms& forms_;
    design::Design& design_;
    platform::Dialogs& dialogs_;
};
