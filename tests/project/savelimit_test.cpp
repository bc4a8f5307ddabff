// A save beyond the process's file-size limit, in a program started as
// WIRTAN starts: the limit is set on it from its start, with the signal for
// such a write at its default as a shell leaves it, so only the program's own
// set-up keeps the write from ending it.

#include "projecttestsupport.h"

#include "project/projectparser.h"
#include "project/projectwriter.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include <csignal>

namespace {

using namespace projecttest;

TEST(SaveUnderAFileSizeLimit, TheSaveFailsAndTheProgramGoesOnWithTheEarlierFileWhole)
{
    const QByteArray earlier = project::projectFileBytes(plainProject());
    const struct {
        const char* name;
        rlim_t limit;
        int titleLines; // 40: a file of some 1.5 KB, still in the save's buffer at the end
        QString printed;
        bool replaced;
    } cases[] = {
        {"beyond the limit", static_cast<rlim_t>(earlier.size()) + 1024, 1000,
         QStringLiteral("Błąd zapisu do pliku!\n"), false},
        {"a small project beyond a 1 KiB limit", 1024, 40, QStringLiteral("Błąd zapisu do pliku!\n"), false},
        {"no limit", RLIM_INFINITY, 1000, QString(), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("projekt.trk"));
        writeBytes(path, earlier);

        QProcess child;
        child.setProgram(QStringLiteral(WIRTAN_SAVE_CHILD));
        child.setArguments({path, QString::number(c.titleLines)});
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        child.setProcessEnvironment(environment);
        const rlim_t limit = c.limit;
        child.setChildProcessModifier([limit] {
            std::signal(SIGXFSZ, SIG_DFL);
            const rlimit fileSize{limit, limit};
            setrlimit(RLIMIT_FSIZE, &fileSize);
        });
        child.start();
        ASSERT_TRUE(child.waitForFinished(120000)) << "the program never ended";
        EXPECT_EQ(child.exitStatus(), QProcess::NormalExit) << "the program was ended from outside";
        EXPECT_EQ(child.exitCode(), 0);
        EXPECT_EQ(QString::fromUtf8(child.readAllStandardOutput()), c.printed);

        const QByteArray saved = readBytes(path);
        if (c.replaced) {
            ASSERT_GT(saved.size(), static_cast<qsizetype>(earlier.size()) + 1024);
            EXPECT_TRUE(std::holds_alternative<project::ProjectData>(project::parseProjectFile(saved)));
        } else {
            EXPECT_TRUE(saved == earlier);
        }
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("projekt.trk")});
    }
}

} // namespace
