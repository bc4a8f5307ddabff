#pragma once
// The commands "Zapisz projekt" and "Otwórz projekt": the whole input state of
// the main window to a project file and back.
//
// Three stages each way: the window side (windowstate.h) reads the controls
// into plain data or puts it back; the writer (projectwriter.h) and the parser
// (projectparser.h) turn that data into the file's lines and back. The parser
// reads the whole file before the window side touches a control, so a file
// that is refused leaves the window as it was; a save replaces the earlier
// file only when complete (filereplace.h), so a failed save leaves the
// earlier file as it was.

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
    // The largest file that is read as a project. Every line holds one value
    // or one text of at most kLongestFieldText characters, so a file the
    // program writes stays far below it unless it lists tens of thousands of
    // obstacles; a larger file is refused before it is parsed.
    static constexpr qint64 kLargestProject = 16 * 1024 * 1024;

    ProjectFiles(QWidget& window, design::Design& design, platform::Dialogs& dialogs);

    void Menu_Zapisz();
    void Menu_Otworz();

private:
    QWidget& window_;
    design::Design& design_;
    platform::Dialogs& dialogs_;
};
