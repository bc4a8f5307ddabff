#pragma once
// Every modal question the program asks goes through this interface, so that
// tests can script the answers and see what was shown.

#include "platform/documentlauncher.h"

#include <QString>
#include <QStringList>

#include <deque>
#include <optional>
#include <vector>

class QWidget;

namespace platform {

enum class DialogIcon { None, Information, Warning, Error, Question };

struct FileDialogRequest {
    QString title;
    QString filter;              // Qt filter text, e.g. "Projekt WIRTAN (*.trk)"
    QString defaultSuffix;       // added when the user types a name without one
    QString initialName;         // initial file name or full path
    QString directory;           // the folder it starts in
    bool overwritePrompt = true; // save dialog only
};

// The folder a file dialog about file starts in: the folder of file while
// that folder is there, else, and while there is no file yet, the user's
// home folder.
QString startFolder(const QString& file);

enum class ErrorChoice { GoOn, EndProgram };

class Dialogs {
public:
    virtual ~Dialogs() = default;
    // A message with one OK button, captioned with the application's title.
    virtual void message(const QString& text) = 0;
    // Yes/No question; Yes is the default button. True when Yes was chosen.
    virtual bool question(const QString& text, const QString& caption, DialogIcon icon) = 0;
    virtual std::optional<QString> openFile(const FileDialogRequest& request) = 0;
    virtual std::optional<QString> saveFile(const FileDialogRequest& request) = 0;
    // Opens a document with the system's viewer; false when that failed
    // (no such file, no viewer to start). A viewer found missing only once
    // the system's launcher has started is named by the dialogs themselves,
    // in the message of documentNotOpened().
    virtual bool openDocument(const QString& path) = 0;
    // The box for an error that escaped a handler.
    virtual ErrorChoice errorBox(const QString& caption, const QString& text) = 0;
};

// The message that names a document that cannot be opened.
QString documentNotOpened(const QString& path);

// Opens a document for the user to read (Dialogs::openDocument); one that
// cannot be opened is named in a message, so that the command is never
// answered with silence.
void showDocument(Dialogs& dialogs, const QString& path);

class QtDialogs : public Dialogs {
public:
    explicit QtDialogs(QWidget* parent = nullptr);
    void setParent(QWidget* parent) { parent_ = parent; }
    void message(const QString& text) override;
    bool question(const QString& text, const QString& caption, DialogIcon icon) override;
    std::optional<QString> openFile(const FileDialogRequest& request) override;
    std::optional<QString> saveFile(const FileDialogRequest& request) override;
    bool openDocument(const QString& path) override;
    ErrorChoice errorBox(const QString& caption, const QString& text) override;

private:
    QWidget* parent_;
    DocumentLauncher documents_;
};

// Records every dialog and answers from queues; an empty queue answers with
// the default (Yes, no file, success, go on).
class ScriptedDialogs : public Dialogs {
public:
    struct Shown {
        enum class Kind { Message, Question, OpenFile, SaveFile, OpenDocument, ErrorBox } kind;
        QString text; // message text, question text, request title, document path
        QString caption;
        DialogIcon icon = DialogIcon::None;
        FileDialogRequest request;
    };

    void message(const QString& text) override;
    bool question(const QString& text, const QString& caption, DialogIcon icon) override;
    std::optional<QString> openFile(const FileDialogRequest& request) override;
    std::optional<QString> saveFile(const FileDialogRequest& request) override;
    bool openDocument(const QString& path) override;
    ErrorChoice errorBox(const QString& caption, const QString& text) override;

    std::deque<bool> questionAnswers;
    std::deque<std::optional<QString>> fileAnswers;
    std::deque<bool> documentAnswers;
    std::deque<ErrorChoice> errorAnswers;

    std::vector<Shown> shown;
    // Texts of the messages and error boxes shown so far, in order.
    QStringList messages() const;
    void clear() { shown.clear(); }
};

} // namespace platform
