/*
 * Each dialog call records what it would show in the shown list and then takes its answer from its
 * own queue. An empty queue gives a fixed default. Open and save file dialogs draw from one shared
 * queue. messages() reads back the shown texts in the order they were shown.
 */
#include "platform/dialogs.h"

#include <QCoreApplication>

namespace platform {

namespace {

// Answers are taken first in, first out. An empty queue returns fallback and stays empty, so a
// dialog with no scripted answer still gets one.
template <typename T> T nextAnswer(std::deque<T>& answers, T fallback)
{
    if (answers.empty())
        return fallback;
    const T answer = answers.front();
    answers.pop_front();
    return answer;
}

} // namespace

void ScriptedDialogs::message(const QString& text)
{
    // A message has no caption argument, so the application name is recorded as its caption.
    shown.push_back({Shown::Kind::Message, text, QCoreApplication::applicationName(), DialogIcon::None, {}});
}

bool ScriptedDialogs::question(const QString& text, const QString& caption, DialogIcon icon)
{
    shown.push_back({Shown::Kind::Question, text, caption, icon, {}});
    // A question with no scripted answer is answered true.
    return nextAnswer(questionAnswers, true);
}

std::optional<QString> ScriptedDialogs::openFile(const FileDialogRequest& request)
{
    shown.push_back({Shown::Kind::OpenFile, request.title, {}, DialogIcon::None, request});
    // The explicit template argument gives std::nullopt the queue's type; with no answer left, no
    // path is returned.
    return nextAnswer<std::optional<QString>>(fileAnswers, std::nullopt);
}

std::optional<QString> ScriptedDialogs::saveFile(const FileDialogRequest& request)
{
    shown.push_back({Shown::Kind::SaveFile, request.title, {}, DialogIcon::None, request});
    return nextAnswer<std::optional<QString>>(fileAnswers, std::nullopt);
}

bool ScriptedDialogs::openDocument(const QString& path)
{
    shown.push_back({Shown::Kind::OpenDocument, path, {}, DialogIcon::None, {}});
    return nextAnswer(documentAnswers, true);
}

ErrorChoice ScriptedDialogs::errorBox(const QString& caption, const QString& text)
{
    shown.push_back({Shown::Kind::ErrorBox, text, caption, DialogIcon::Error, {}});
    // An error box with no scripted answer returns GoOn.
    return nextAnswer(errorAnswers, ErrorChoice::GoOn);
}

QStringList ScriptedDialogs::messages() const
{
    QStringList texts;
    for (const Shown& entry : shown) {
        // Questions, file dialogs and opened documents are left out.
        if (entry.kind == Shown::Kind::Message || entry.kind == Shown::Kind::ErrorBox)
            texts << entry.text;
    }
    return texts;
}

} // namespace platform
