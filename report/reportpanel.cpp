#include "report/reportpanel.h"

#include <QWidget>

ReportPanel::ReportPanel(QWidget& window) : QObject(&window), window_(window) {}

void ReportPanel::R_SkladRapClick() {}
