#pragma once
// The menu "Pomoc": the help document and the about panel.

#include <QObject>

struct Forms;
namespace platform {
class Dialogs;
}

class HelpAbout : public QObject {
    Q_OBJECT

public:
    HelpAbout(Forms& forms, platform::Dialogs& dialogs, QObject* parent);

    void Menu_Pomoc_Obsluga();
    void Pom_OprogramieClick();

private:
    Forms& forms_;
    platform::Dialogs& dialogs_;
};
