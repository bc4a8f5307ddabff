#include "report/reportbuilder.h"

#include <QWidget>

ReportBuilder::ReportBuilder(QWidget& window, design::Design& design, platform::Dialogs& dialogs,
                             std::function<void()> refreshInstallation)
    : QObject(&window), window_(window), design_(design), dialogs_(dialogs),
      refreshInstallation_(std::move(refreshInstallation))
{
}

void ReportBuilder::Menu_GenerujRaport() {}
