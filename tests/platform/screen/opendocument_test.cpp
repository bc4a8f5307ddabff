// A file that is not there is never handed to the system's launcher, which on
// a real desktop starts all the same and reports success, so that the user
// would be told nothing.

#include "platform/dialogs.h"

#include <QGuiApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(QtDialogs, DoNotOpenADocumentThatIsNotThere)
{
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    QTemporaryDir folder;
    platform::QtDialogs dialogs;
    EXPECT_FALSE(dialogs.openDocument(folder.filePath(QStringLiteral("Pomoc/Pomoc.pdf"))));
    EXPECT_FALSE(dialogs.openDocument(folder.path())) << "a folder is no document";
}

} // namespace
