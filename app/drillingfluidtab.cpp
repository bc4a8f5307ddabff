#include "app/drillingfluidtab.h"

#include "app/forms.h"

DrillingFluidTab::DrillingFluidTab(Forms& forms, design::Design& design, platform::Dialogs& dialogs,
                                   QObject* parent)
    : QObject(parent), forms_(forms), design_(design), dialogs_(dialogs)
{
}
