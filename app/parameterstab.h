#pragma once
// The tab "Parametry wyjściowe": keeps its derived fields and its dependent
// inputs in line with the choices made (pipe diameter, borehole, jacket,
// factors, method, ballasting). It computes nothing else: the force and the
// buckling check follow at the next bore-path recomputation.

#include <QObject>

struct Forms;
namespace design {
struct Design;
}
namespace platform {
class Dialogs;
}

class ParametersTab : public QObject {
    Q_OBJECT

public:
    ParametersTab(Forms& forms, design::Design& design, platform::Dialogs& dialogs, QObject* parent);

    void ObliczSTodCH();
    void WyborSrednicy();
    void PlaszczEnabled();
    void WspTemp();
    void WspCzasu();
    void RB_ASTMClick();
    void RB_PRCIClick();
    void CB_balastChange();

private:
    void obliczTarcieCH();
    void bindEvents();
    void setMethodInputs(bool prci);

    Forms& forms_;
    design::Design& design_;
    platform::Dialogs& dialogs_;
};
