// A document opened for the user to read: one that cannot be opened is named
// in a message.

#include "platform/dialogs.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

using Kind = platform::ScriptedDialogs::Shown::Kind;

TEST(ShowDocument, NamesTheDocumentThatCannotBeOpened)
{
    const QString path = QStringLiteral("/opt/wirtan/Pomoc/Pomoc.pdf");
    for (const bool opens : {true, false}) {
        SCOPED_TRACE(opens);
        platform::ScriptedDialogs dialogs;
        dialogs.documentAnswers = {opens};
        platform::showDocument(dialogs, path);
        ASSERT_FALSE(dialogs.shown.empty());
        EXPECT_EQ(dialogs.shown.front().kind, Kind::OpenDocument);
        EXPECT_EQ(dialogs.shown.front().text, path);
        EXPECT_EQ(dialogs.messages(), opens ? QStringList()
                                            : QStringList{QStringLiteral("Nie można otworzyć pliku „%1”.")
                                                              .arg(QDir::toNativeSeparators(path))});
    }
}

} // namespace
