/*
 * Shows the program's message boxes, yes/no questions, file pickers and error boxes through Qt,
 * each run modally over the one parent window given at construction. Opening and saving share one
 * file-dialog helper that differs only in accept and file mode. Opening a document is left to
 * documents_, with a callback that shows documentNotOpened's text if it fails.
 */
#include "platform/dialogs.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>

namespace platform {

namespace {

QMessageBox::Icon messageBoxIcon(DialogIcon icon)
{
    switch (icon) {
    case DialogIcon::None:
        return QMessageBox::NoIcon;
    case DialogIcon::Information:
        return QMessageBox::Information;
    case DialogIcon::Warning:
        return QMessageBox::Warning;
    case DialogIcon::Error:
        return QMessageBox::Critical;
    case DialogIcon::Question:
        return QMessageBox::Question;
    }
    // Reached only for a value outside the enum, such as one cast from an int.
    return QMessageBox::NoIcon;
}

std::optional<QString> runFileDialog(QWidget* parent, const FileDialogRequest& request,
                                     QFileDialog::AcceptMode mode)
{
    QFileDialog dialog(parent, request.title, request.directory, request.filter);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    // The Qt option is the inverse of the request's flag: it is set when no overwrite prompt is
    // wanted.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.overwritePrompt);
    dialog.setDefaultSuffix(request.defaultSuffix);
    if (!request.initialName.isEmpty())
        dialog.selectFile(request.initialName);
    // Cancelling and an empty selection both give nothing; otherwise only the first selected file
    // is returned.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

} // namespace

QString startFolder(const QString& file)
{
    const QFileInfo info(file);
    // The empty check comes first because an empty path would resolve to the current directory; a
    // path whose folder no longer exists also falls back to the home folder.
    return !file.isEmpty() && info.absoluteDir().exists() ? info.absolutePath() : QDir::homePath();
}

QtDialogs::QtDialogs(QWidget* parent) : parent_(parent) {}

void QtDialogs::message(const QString& text)
{
    QMessageBox box(QMessageBox::NoIcon, QCoreApplication::applicationName(), text, QMessageBox::Ok, parent_);
    box.exec();
}

bool QtDialogs::question(const QString& text, const QString& caption, DialogIcon icon)
{
    QMessageBox box(messageBoxIcon(icon), caption, text, QMessageBox::Yes | QMessageBox::No, parent_);
    // Enter answers Yes and Escape answers No, so only an explicit Yes returns true.
    box.setDefaultButton(QMessageBox::Yes);
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

std::optional<QString> QtDialogs::openFile(const FileDialogRequest& request)
{
    return runFileDialog(parent_, request, QFileDialog::AcceptOpen);
}

std::optional<QString> QtDialogs::saveFile(const FileDialogRequest& request)
{
    return runFileDialog(parent_, request, QFileDialog::AcceptSave);
}

bool QtDialogs::openDocument(const QString& path)
{
    return documents_.open(path, [this, path] { message(documentNotOpened(path)); });
}

ErrorChoice QtDialogs::errorBox(const QString& caption, const QString& text)
{
    QMessageBox box(QMessageBox::Critical, caption, text, QMessageBox::NoButton, parent_);
    QPushButton* goOn = box.addButton(QStringLiteral("Kontynuuj"), QMessageBox::AcceptRole);
    QPushButton* end = box.addButton(QStringLiteral("Zakończ program"), QMessageBox::DestructiveRole);
    box.setDefaultButton(goOn);
    // Escape continues like the default button; only a click on the end button returns EndProgram.
    box.setEscapeButton(goOn);
    box.exec();
    return box.clickedButton() == end ? ErrorChoice::EndProgram : ErrorChoice::GoOn;
}

QString documentNotOpened(const QString& path)
{
    return QStringLiteral("Nie można otworzyć pliku „%1”.").arg(QDir::toNativeSeparators(path));
}

void showDocument(Dialogs& dialogs, const QString& path)
{
    if (!dialogs.openDocument(path))
        dialogs.message(documentNotOpened(path));
}

} // namespace platform
