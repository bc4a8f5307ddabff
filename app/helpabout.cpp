#include "app/helpabout.h"

#include "app/forms.h"

HelpAbout::HelpAbout(Forms& forms, platform::Dialogs& dialogs, QObject* parent)
    : QObject(parent), forms_(forms), dialogs_(dialogs)
{
}

void HelpAbout::Menu_Pomoc_Obsluga() {}

void HelpAbout::Pom_OprogramieClick() {}
