#pragma once
// The command "Generuj raport": refreshes the installation results, loads the
// report template, publishes the report variables, adds the ticked sections
// and shows the preview.

#include <QObject>

#include <functional>

class QWidget;
namespace design {
struct Design;
}
namespace platform {
class Dialogs;
}

class ReportBuilder : public QObject {
    Q_OBJECT

public:
    // refreshInstallation runs the installation force and then the
    // installation-buckling check, as the bore-path recomputation does.
    ReportBuilder(QWidget& window, design::Design& design, platform::Dialogs& dialogs,
                  std::function<void()> refreshInstallation);

    void Menu_GenerujRaport();

private:
    QWidget& window_;
    design::Design& design_;
    platform::Dialogs& dialogs_;
    std::function<void()> refreshInstallation_;
};
