// A program that starts as WIRTAN starts, then saves one project through the
// menu and prints every message the save showed, one a line. Arguments: the
// file to save to and the number of lines of the title memo, which sets the
// size of the file. A test runs it under a file-size limit.

#include "app/mainwindow.h"
#include "platform/dialogs.h"
#include "platform/processsetup.h"
#include "platform/widgets/memo.h"

#include <QAction>
#include <QApplication>
#include <QTextStream>

int main(int argc, char** argv)
{
    platform::setUpProcess();
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("WIRTAN"));
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() != 3)
        return 2;

    platform::ScriptedDialogs dialogs;
    MainWindow window(dialogs);
    window.findChild<platform::Memo*>(QStringLiteral("RE_Tytul"))
        ->setLines(QStringList(arguments[2].toInt(), QStringLiteral("Przewiert pod Wisłą")));
    dialogs.fileAnswers.push_back(arguments[1]);
    window.findChild<QAction*>(QStringLiteral("P_Zapisz"))->trigger();

    QTextStream out(stdout);
    for (const QString& message : dialogs.messages())
        out << message << '\n';
    return 0;
}
