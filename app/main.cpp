/*
 * Prepares the process before QApplication exists, builds the main window on one dialogs object
 * that is then parented to it, and runs the event loop maximized.
 */
#include "app/mainwindow.h"
#include "platform/dialogs.h"
#include "platform/processsetup.h"

#include <QApplication>

int main(int argc, char** argv)
{
    platform::setUpProcess();
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("WIRTAN"));
    platform::QtDialogs dialogs;
    MainWindow window(dialogs);
    dialogs.setParent(&window);
    window.showMaximized();
    return QApplication::exec();
}
