#pragma once
// The report configuration panel P_SkladRaport: which sections the report
// holds. Its ticks last while the program runs; no file stores them.

#include <QObject>

class QWidget;

class ReportPanel : public QObject {
    Q_OBJECT

public:
    explicit ReportPanel(QWidget& window);

    void R_SkladRapClick();

private:
    QWidget& window_;
};
