#pragma once
// The one main window. It owns the forms, the design state and one
// controller per area; itself it handles only the window-level events
// (creation, activation, resizing, the close query) and the menus.

#include <QMainWindow>

#include <memory>

namespace platform {
class Dialogs;
}
namespace design {
struct Design;
}
struct Forms;

class MainWindow : public QMainWindow {
    Q_OBJECT

public:
    explicit MainWindow(platform::Dialogs& dialogs, QWidget* parent = nullptr);
    ~MainWindow() override;

    design::Design& design() { return *design_; }
    Forms& forms() { return *forms_; }

private:
    platform::Dialogs& dialogs_;
    std::unique_ptr<design::Design> design_;
    std::unique_ptr<Forms> forms_;
};
