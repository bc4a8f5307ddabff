// The scripted dialogs record what would have been shown and answer from
// their queues, then with the defaults.

#include "platform/dialogs.h"

#include <gtest/gtest.h>

namespace {

using platform::DialogIcon;
using platform::ErrorChoice;
using platform::FileDialogRequest;
using platform::ScriptedDialogs;
using Kind = ScriptedDialogs::Shown::Kind;

// Each call takes the front of its kind's queue and falls back to a default once that queue is
// empty: true for question and openDocument, no file for the pickers, GoOn for errorBox. openFile
// and saveFile share fileAnswers, so a.trk, no file and b.trk go to open, save and save in turn,
// and the last openFile gets the default.
TEST(ScriptedDialogs, AnswersFromTheQueuesThenWithTheDefaults)
{
    ScriptedDialogs dialogs;
    dialogs.questionAnswers = {false};
    // The empty optional in the middle is an answer in its own right: the first saveFile returns
    // no file even though the queue still holds b.trk behind it.
    dialogs.fileAnswers = {QStringLiteral("/tmp/a.trk"), std::nullopt, QStringLiteral("/tmp/b.trk")};
    dialogs.documentAnswers = {false};
    dialogs.errorAnswers = {ErrorChoice::EndProgram};
    // The fields are, in order: the title, the filter, the default suffix, the initial name, one
    // further field left empty, and overwritePrompt.
    const FileDialogRequest request{
        QStringLiteral("Otwórz"), QStringLiteral("Projekt (*.trk)"), QStringLiteral("trk"), {}, {}, true};

    EXPECT_FALSE(dialogs.question(QStringLiteral("Zamknąć?"), QStringLiteral("WIRTAN"), DialogIcon::Warning));
    EXPECT_TRUE(dialogs.question(QStringLiteral("Zamknąć?"), QStringLiteral("WIRTAN"), DialogIcon::Warning));
    EXPECT_EQ(dialogs.openFile(request), QStringLiteral("/tmp/a.trk"));
    EXPECT_EQ(dialogs.saveFile(request), std::nullopt);
    EXPECT_EQ(dialogs.saveFile(request), QStringLiteral("/tmp/b.trk"));
    EXPECT_EQ(dialogs.openFile(request), std::nullopt);
    EXPECT_FALSE(dialogs.openDocument(QStringLiteral("Pomoc/Pomoc.pdf")));
    EXPECT_TRUE(dialogs.openDocument(QStringLiteral("Pomoc/Pomoc.pdf")));
    EXPECT_EQ(dialogs.errorBox(QStringLiteral("WIRTAN"), QStringLiteral("błąd")), ErrorChoice::EndProgram);
    EXPECT_EQ(dialogs.errorBox(QStringLiteral("WIRTAN"), QStringLiteral("błąd")), ErrorChoice::GoOn);
}

// Every call appends one Shown entry in call order. A message given no caption is recorded with
// the program's caption. File pickers keep their request and its title as text, and openDocument
// keeps the path as text. messages() collects only the texts of message and error-box entries, so
// the question text is not in it.
TEST(ScriptedDialogs, RecordsEveryDialogInOrder)
{
    ScriptedDialogs dialogs;
    const FileDialogRequest request{QStringLiteral("Zapisz projekt"),
                                    QStringLiteral("Projekt (*.trk)"),
                                    QStringLiteral("trk"),
                                    QStringLiteral("projekt.trk"),
                                    {},
                                    false};
    dialogs.message(QStringLiteral("Wprowadź poprawne dane!"));
    dialogs.question(QStringLiteral("Zamknąć program?"), QStringLiteral("WIRTAN"), DialogIcon::Warning);
    dialogs.saveFile(request);
    dialogs.openDocument(QStringLiteral("Pomoc/Pomoc.pdf"));
    dialogs.errorBox(QStringLiteral("WIRTAN"), QStringLiteral("Dzielenie przez zero"));

    ASSERT_EQ(dialogs.shown.size(), 5u);
    EXPECT_EQ(dialogs.shown[0].kind, Kind::Message);
    EXPECT_EQ(dialogs.shown[0].caption, QStringLiteral("WIRTAN"));
    EXPECT_EQ(dialogs.shown[1].kind, Kind::Question);
    EXPECT_EQ(dialogs.shown[1].icon, DialogIcon::Warning);
    EXPECT_EQ(dialogs.shown[1].caption, QStringLiteral("WIRTAN"));
    EXPECT_EQ(dialogs.shown[2].kind, Kind::SaveFile);
    EXPECT_EQ(dialogs.shown[2].text, QStringLiteral("Zapisz projekt"));
    EXPECT_EQ(dialogs.shown[2].request.initialName, QStringLiteral("projekt.trk"));
    EXPECT_FALSE(dialogs.shown[2].request.overwritePrompt);
    EXPECT_EQ(dialogs.shown[3].kind, Kind::OpenDocument);
    EXPECT_EQ(dialogs.shown[3].text, QStringLiteral("Pomoc/Pomoc.pdf"));
    EXPECT_EQ(dialogs.shown[4].kind, Kind::ErrorBox);
    EXPECT_EQ(dialogs.messages(), (QStringList{QStringLiteral("Wprowadź poprawne dane!"),
                                               QStringLiteral("Dzielenie przez zero")}));

    // clear() empties the record, so a test can start counting again on the same object.
    dialogs.clear();
    EXPECT_TRUE(dialogs.shown.empty());
}

} // namespace
