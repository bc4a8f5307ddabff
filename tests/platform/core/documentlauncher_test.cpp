// A document handed to the system's launcher: what the launcher says when it
// ends is heard. The launcher here is a stand-in for xdg-open, first on the
// search path, that ends as xdg-open does: 0 once a viewer took the
// document (and was closed), 3 when no viewer takes it, or not yet while the
// viewer is open.

#include "platform/dialogs.h"
#include "platform/documentlauncher.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

class DocumentLauncherTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(bin.isValid());
        ASSERT_TRUE(files.isValid());
        savedPath = qgetenv("PATH");
        qputenv("PATH", QFile::encodeName(bin.path()) + ':' + savedPath);
        document = files.filePath(QStringLiteral("Pomoc ze spacją.pdf"));
        QFile file(document);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("%PDF-1.4\n");
    }
    void TearDown() override { qputenv("PATH", savedPath); }

    // The stand-in launcher: it notes the document it was given, then runs
    // the shell commands given.
    void launcherThat(const QByteArray& commands)
    {
        QFile script(bin.filePath(QStringLiteral("xdg-open")));
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\nprintf '%s' \"$1\" > '" + QFile::encodeName(given()) + "'\n" + commands + "\n");
        script.close();
        ASSERT_TRUE(script.setPermissions(script.permissions() | QFileDevice::ExeOwner));
    }
    QString given() const { return files.filePath(QStringLiteral("given")); }
    QString documentGiven() const
    {
        QFile file(given());
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    QTemporaryDir bin;
    QTemporaryDir files;
    QByteArray savedPath;
    QString document;
};

TEST_F(DocumentLauncherTest, ALauncherThatFindsNoViewerIsHeard)
{
    launcherThat("exit 3");
    platform::DocumentLauncher launcher;
    int failures = 0;
    EXPECT_TRUE(launcher.open(document, [&failures] { ++failures; }));
    EXPECT_TRUE(QTest::qWaitFor([&failures] { return failures > 0; }, 10000));
    EXPECT_EQ(documentGiven(), document);
    QTest::qWait(50);
    EXPECT_EQ(failures, 1);
}

TEST_F(DocumentLauncherTest, AViewerThatTookTheDocumentIsNoFailure)
{
    launcherThat("exit 0");
    platform::DocumentLauncher launcher;
    bool failed = false;
    EXPECT_TRUE(launcher.open(document, [&failed] { failed = true; }));
    EXPECT_TRUE(QTest::qWaitFor([this] { return !documentGiven().isEmpty(); }, 10000));
    QTest::qWait(200);
    EXPECT_FALSE(failed);
}

TEST_F(DocumentLauncherTest, ALauncherStillWaitingForItsViewerAtTheEndReportsNothing)
{
    launcherThat("sleep 20 >/dev/null 2>&1");
    bool failed = false;
    {
        platform::DocumentLauncher launcher;
        EXPECT_TRUE(launcher.open(document, [&failed] { failed = true; }));
        EXPECT_TRUE(QTest::qWaitFor([this] { return !documentGiven().isEmpty(); }, 10000));
    }
    QTest::qWait(50);
    EXPECT_FALSE(failed);
}

TEST_F(DocumentLauncherTest, NothingIsHandedOverThatIsNoFile)
{
    launcherThat("exit 0");
    platform::DocumentLauncher launcher;
    EXPECT_FALSE(launcher.open(files.filePath(QStringLiteral("Pomoc/Pomoc.pdf")), [] {}));
    EXPECT_FALSE(launcher.open(files.path(), [] {}));
    QTest::qWait(50);
    EXPECT_EQ(documentGiven(), QString());
}

// Through the program's own dialogs: the box names the file once the
// launcher has said that no viewer takes it.
TEST_F(DocumentLauncherTest, TheDialogsNameTheDocumentNoViewerTakes)
{
    launcherThat("exit 3");
    platform::QtDialogs dialogs;
    QString shown;
    QTimer watcher;
    QObject::connect(&watcher, &QTimer::timeout, &watcher, [&shown] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            shown = box->text();
            box->accept();
        }
    });
    watcher.start(10);
    EXPECT_TRUE(dialogs.openDocument(document));
    EXPECT_TRUE(QTest::qWaitFor([&shown] { return !shown.isEmpty(); }, 10000));
    EXPECT_EQ(shown, QStringLiteral("Nie można otworzyć pliku „%1”.").arg(QDir::toNativeSeparators(document)));
}

} // namespace
