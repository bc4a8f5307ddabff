#pragma once
// The one main window. It owns the forms, the design state and one
// controller per area; itself it handles only the window-level events
// (creation, activation, resizing, the close query) and the menus.
//
// Data flow of one edit: a key press reaches the field's key filter
// (NumberFields), leaving the field runs the area's controller (for the bore
// path TrajectoryTab::RysujTraj), which reads the control texts, calls the
// pure calculations of design/ and writes the texts, colours and drawing back.

#include <QMainWindow>

#include <memory>

class QTabWidget;
class QMenu;
class QAction;

namespace platform {
class Dialogs;
class OverlayPanel;
} // namespace platform
namespace design {
struct Design;
}
struct Forms;
class NumberFields;
class InstallationChecks;
class TrajectoryTab;
class OperationalTab;
class DrillingFluidTab;

class MainWindow : public QMainWindow {
    Q_OBJECT

public:
    explicit MainWindow(platform::Dialogs& dialogs, QWidget* parent = nullptr);
    ~MainWindow() override;

    design::Design& design() { return *design_; }
    Forms& forms() { return *forms_; }
    QTabWidget* pageControl() const { return PageControl1; }
    TrajectoryTab& trajectoryTab() { return *trajectoryTab_; }

    void FormCreate();
    void DomyslnaZakladka();
    void CentrujNaEkranie();
    bool FormCloseQuery();
    void Menu_Zakoncz();

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildPages();
    void buildMenu();
    void bindMenuCommands();
    void fillSoilLists();
    void buildOverlayPanels();
    void loadFormPictures();
    void loadTranslations();

    platform::Dialogs& dialogs_;
    std::unique_ptr<design::Design> design_;
    std::unique_ptr<Forms> forms_;
    QWidget* client_ = nullptr;
    QTabWidget* PageControl1 = nullptr;
    platform::OverlayPanel* P_SkladRaport = nullptr;
    platform::OverlayPanel* P_Oprogramie = nullptr;
    std::unique_ptr<NumberFields> numberFields_;
    std::unique_ptr<InstallationChecks> installationChecks_;
    TrajectoryTab* trajectoryTab_ = nullptr;
    OperationalTab* operationalTab_ = nullptr;
    DrillingFluidTab* drillingFluidTab_ = nullptr;
};
