#include "project/projectfiles.h"

#include <QWidget>

ProjectFiles::ProjectFiles(QWidget& window, design::Design& design, platform::Dialogs& dialogs)
    : QObject(&window), window_(window), design_(design), dialogs_(dialogs)
{
}

void ProjectFiles::Menu_Zapisz() {}

void ProjectFiles::Menu_Otworz() {}
