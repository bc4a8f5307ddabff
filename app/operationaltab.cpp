#include "app/operationaltab.h"

#include "app/forms.h"
#include "platform/events.h"

OperationalTab::OperationalTab(Forms& forms, design::Design& design, QObject* parent)
    : QObject(parent), forms_(forms), design_(design)
{
    auto& w = forms_.wybEkspl;
    platform::bind(w.LE_HwybEkspl, &platform::Edit::exited, this, &OperationalTab::WprowadzanieHe);
    platform::bind(w.LE_Hg1, &platform::Edit::exited, this, &OperationalTab::WprowadzanieHg1);
    platform::bind(w.LE_Hg2_1, &platform::Edit::exited, this, &OperationalTab::WprowadzanieHg21);
    platform::bind(w.LE_Hg2_2, &platform::Edit::exited, this, &OperationalTab::WprowadzanieHg22);
}

// The cover-layer bookkeeping arrives with the operational-buckling check;
// until then leaving these fields changes nothing.
void OperationalTab::WprowadzanieHe() {}

void OperationalTab::WprowadzanieHg1() {}

void OperationalTab::WprowadzanieHg21() {}

void OperationalTab::WprowadzanieHg22() {}
