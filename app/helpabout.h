#pragma once
// The menu "Pomoc": the help document and the about panel. The panel lies
// over the main window without being modal: the tabs and menus stay usable
// while it is shown, and only its close mark and its button hide it.

#include <QObject>

struct Forms;
class QWidget;
namespace platform {
class Dialogs;
}

class HelpAbout : public QObject {
    Q_OBJECT

public:
    HelpAbout(Forms& forms, platform::Dialogs& dialogs, QObject* parent);

    void Menu_Pomoc_Obsluga();
    void Pom_OprogramieClick();
    void L_ZamknijOprogClick();
    void Button1Click();
    void L_ZamknijOprogMouseEnter();
    void L_ZamknijOprogMouseLeave();

private:
    QWidget* panel() const;

    Forms& forms_;
    platform::Dialogs& dialogs_;
};
