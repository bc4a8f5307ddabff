#pragma once
// The commands "Zapisz projekt" and "Otwórz projekt": the whole input state of
// the main window to a project file and back.

#include <QObject>

class QWidget;
namespace design {
struct Design;
}
namespace platform {
class Dialogs;
}

class ProjectFiles : public QObject {
    Q_OBJECT

public:
    ProjectFiles(QWidget& window, design::Design& design, platform::Dialogs& dialogs);

    void Menu_Zapisz();
    void Menu_Otworz();

private:
    QWidget& window_;
    design::Design& design_;
    platform::Dialogs& dialogs_;
};
