#pragma once
// The tab "Krytyczne ciśnienie płuczki": the soil layers above the borehole
// and the critical drilling-fluid pressure at the calculation points.
//
// The layer editor keeps each entered height in the design state and shows the
// layer's soil in its fields; the calculation reads those fields as they stand
// (the user's own soil is typed there), the point's inputs and the borehole
// diameter, and writes one row of the point grid. Its errors, whatever their
// kind, end in one message and leave the row as it was.

#include "app/calcpointinputs.h"

#include <QObject>
#include <QStringList>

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

    void But_WprowadzGClick();
    void CB_WarstGruntuChange();
    void CB_RodzajGruntuTypChange();
    void But_Szczel_ObliczClick();
    void But_DodajPoblClick();
    void But_UsunPoblClick();

private:
    void bindEvents();
    void showLayer(int warstwa, int grunt);
    // The texts of grid columns 1 to 13 for the point's inputs; raises on any
    // text that is no number and on any undefined step.
    QStringList obliczPunkt(double Do);
    void rebuildPointList();

    Forms& forms_;
    design::Design& design_;
    platform::Dialogs& dialogs_;
    CalcPointInputs inputs_;
};
