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
    // The largest file that is read as a project; a larger one is refused
    // from its size, before it is read. Every item of the fullest window
    // stays within a bound: a field's or a memo's text within
    // kLongestFieldText characters (at most three bytes each), a grid cell
    // within kLongestCellText, the obstacle list within
    // design::NajwiecejPrzeszkod elements. The file of the fullest window is
    // therefore under six megabytes, whatever line ends the file it came from
    // had, and every file the program writes opens again.
    static constexpr qint64 kLargestProject = 16 * 1024 * 1024;

    ProjectFiles(QWidget& window, design::Design& design, platform::Dialogs& dialogs);

    void Menu_Zapisz();
    void Menu_Otworz();

Q_SIGNALS:
    // A project read whole is about to replace the window's inputs: what was
    // computed from the earlier inputs no longer belongs on screen.
    void replacingInputs();

private:
    QWidget& window_;
    design::Design& design_;
    platform::Dialogs& dialogs_;
};
