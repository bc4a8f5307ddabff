// Saving on a real main window: the file's lines, the dialog and the path it
// offers, the round trip of the whole window under either locale, and a failed
// save that keeps the earlier file.

#include "projectwindowtest.h"

#include "platform/numbers.h"
#include "platform/widgets/textlimit.h"
#include "project/projectparser.h"

#include <QClipboard>
#include <QDir>
#include <QFile>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using namespace projecttest;

TEST_F(ProjectFilesTest, OpeningASavedProjectRestoresEveryStoredControl)
{
    for (const auto& [saving, opening] : {std::pair{kComma, kPoint}, std::pair{kPoint, kComma}}) {
        SCOPED_TRACE(saving.name().toStdString());
        changeEverything();
        const ProjectData saved = state();
        {
            platform::LocaleOverride scope(saving);
            save(dir.filePath(QStringLiteral("pelny.trk")));
        }
        const std::vector<design::Przeszkoda> obstacles = window->design().przeszkody.lista;
        freshWindow();
        ASSERT_NE(state(), saved);

        platform::LocaleOverride scope(opening);
        open(dir.filePath(QStringLiteral("pelny.trk")));
        EXPECT_TRUE(dialogs.messages().isEmpty()) << dialogs.messages().join(u'|').toStdString();
        const ProjectData opened = state();
        for (std::size_t i = 0; i < project::kItems.size(); ++i)
            EXPECT_EQ(opened.values[i], saved.values[i]) << project::kItems[i].name;

        const Beyond expected{
            .width = 565,
            .points = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"},
            .selectedPoint = 9,
            .clearedTexts = QStringList(12, QString()) << QStringLiteral("0,0"),
            .tab = 1,
            .Hr = 51.25, // the text "51,25" of the pipe depth
            .obstacles = obstacles,
            .LiczbaWierszy = 11,
        };
        EXPECT_EQ(beyond(), expected);
        EXPECT_EQ(window->design().SciezkaProjektu, dir.filePath(QStringLiteral("pelny.trk")));
        freshWindow();
    }
}

TEST_F(ProjectFilesTest, TheFullestMemosAUserCanFillSaveAndOpenWhole)
{
    const struct {
        const char* memo;
        QString pasted;
    } memos[] = {
        {"RE_Tytul", QString(100000, QLatin1Char('\n'))},
        {"RE_Inwestycja", QString(100000, QChar(u'ą'))},
        {"RE_Inwestor", QStringLiteral("Gmina Wiślica\n").repeated(10000)},
    };
    for (const auto& m : memos) {
        auto* memo = control<platform::Memo>(m.memo);
        memo->clear();
        QApplication::clipboard()->setText(m.pasted);
        memo->paste();
        EXPECT_TRUE(memo->text() == m.pasted.left(platform::kLongestFieldText)) << m.memo;
    }
    const ProjectData saved = state();
    save(dir.filePath(QStringLiteral("pelne_opisy.trk")));
    freshWindow();
    open(dir.filePath(QStringLiteral("pelne_opisy.trk")));
    EXPECT_TRUE(dialogs.messages().isEmpty()) << dialogs.messages().join(u'|').toStdString();
    EXPECT_TRUE(state() == saved);
    EXPECT_EQ(control<platform::Memo>("RE_Tytul")->lines().size(), platform::kLongestFieldText + 1);
}

TEST_F(ProjectFilesTest, SaveAsksForTheFileOfferingTheLastPath)
{
    control<QAction>("P_Zapisz")->trigger();
    ASSERT_EQ(dialogs.shown.size(), 1u);
    const platform::FileDialogRequest& first = dialogs.shown[0].request;
    EXPECT_EQ(dialogs.shown[0].kind, platform::ScriptedDialogs::Shown::Kind::SaveFile);
    EXPECT_EQ(first.title, QStringLiteral("Zapisz projekt jako ..."));
    EXPECT_EQ(first.filter, kFilter);
    EXPECT_EQ(first.defaultSuffix, QStringLiteral("trk"));
    EXPECT_EQ(first.initialName, QString());
    EXPECT_TRUE(first.overwritePrompt);
    EXPECT_TRUE(QDir(dir.path()).isEmpty()) << "cancelled: nothing written";
    EXPECT_EQ(window->design().SciezkaProjektu, QString());

    const QString path = dir.filePath(QStringLiteral("pierwszy.trk"));
    save(path);
    save(dir.filePath(QStringLiteral("drugi.trk")));
    EXPECT_EQ(dialogs.shown[2].request.initialName, path);
    EXPECT_EQ(window->design().SciezkaProjektu, dir.filePath(QStringLiteral("drugi.trk")));

    control<QAction>("P_Otworz")->trigger();
    const platform::FileDialogRequest& opening = dialogs.shown.back().request;
    EXPECT_EQ(dialogs.shown.back().kind, platform::ScriptedDialogs::Shown::Kind::OpenFile);
    EXPECT_EQ(opening.title, QStringLiteral("Otwórz projekt"));
    EXPECT_EQ(opening.filter, kFilter);
    EXPECT_EQ(opening.defaultSuffix, QStringLiteral("trk"));
    EXPECT_EQ(opening.initialName, QString());
    EXPECT_EQ(window->design().SciezkaProjektu, dir.filePath(QStringLiteral("drugi.trk"))) << "cancelled";
    EXPECT_TRUE(dialogs.messages().isEmpty());
}

TEST_F(ProjectFilesTest, TheStartWindowMakesAFileOf118Lines)
{
    const QString path = dir.filePath(QStringLiteral("start.trk"));
    save(path);
    const QByteArray bytes = readBytes(path);
    const QStringList lines = QString::fromUtf8(bytes).split(QStringLiteral("\r\n"));
    EXPECT_EQ(lines.size(), 119) << "118 lines and nothing after the last line end";
    EXPECT_EQ(lines.first(), QStringLiteral("WIRTAN wersja 3.0"));
    EXPECT_EQ(lines.last(), QString());
    const ProjectData parsed = std::get<ProjectData>(project::parseProjectFile(bytes));
    EXPECT_EQ(parsed, state());
}

TEST_F(ProjectFilesTest, AHandWrittenProjectOpensAndSavesBackLineForLine)
{
    open(fixture("przewiert_prci.trk"));
    ASSERT_TRUE(dialogs.messages().isEmpty()) << dialogs.messages().join(u'|').toStdString();
    EXPECT_TRUE(control<QRadioButton>("RB_PRCI")->isChecked());
    EXPECT_TRUE(control<QRadioButton>("RB_Nasyp")->isChecked());
    EXPECT_EQ(
        control<platform::Memo>("RE_Inwestycja")->lines(),
        (QStringList{QStringLiteral("Przewiert pod rzeką Wartą"), QString(), QStringLiteral("w km 12+300")}));
    EXPECT_TRUE(control<platform::Memo>("RE_Data")->lines().isEmpty());
    EXPECT_EQ(text("LE_prostyL5"), QStringLiteral("15,0"));
    EXPECT_EQ(text("LE_Traj_L"), QStringLiteral("250.5"));
    EXPECT_EQ(control<platform::UpDown>("UD_Traj_KatWe")->position(), 24);
    const std::vector<design::Przeszkoda> obstacles{{0, 0, 0, 0}, {3.5, 120.25, 1, 0}, {2, 80, 0, 1}};
    EXPECT_EQ(window->design().przeszkody.lista, obstacles);
    EXPECT_EQ(control<platform::StringGrid>("Tab_S")->cell(5, 2), QStringLiteral("Gπ"));
    EXPECT_DOUBLE_EQ(window->design().przykrycie.Hr, 4.2);

    const QString path = dir.filePath(QStringLiteral("zapisany.trk"));
    save(path);
    const QStringList expected = QString::fromUtf8(readBytes(fixture("przewiert_prci.trk"))).split(u'\n');
    const QStringList written = QString::fromUtf8(readBytes(path)).split(u'\n');
    ASSERT_EQ(written.size(), expected.size());
    for (qsizetype line = 0; line < expected.size(); ++line)
        EXPECT_EQ(written[line], expected[line]) << "line " << line + 1;
}

TEST_F(ProjectFilesTest, AFailedSaveKeepsTheEarlierFile)
{
    const QString path = dir.filePath(QStringLiteral("projekt.trk"));
    save(path);
    const QByteArray earlier = readBytes(path);
    ASSERT_FALSE(earlier.isEmpty());

    QStringList many;
    for (int line = 0; line < 1300; ++line)
        many << QStringLiteral("Wiersz opisu numer %1").arg(line);
    control<platform::Memo>("RE_Tytul")->setLines(many);
    {
        FileSizeLimit full(16 * 1024);
        save(path);
    }
    EXPECT_EQ(dialogs.messages(), QStringList{kWriteError});
    EXPECT_EQ(readBytes(path), earlier);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("projekt.trk")})
        << "no half-written file is left behind";

    dialogs.clear();
    const QString nowhere = dir.filePath(QStringLiteral("brak/projekt.trk"));
    save(nowhere);
    EXPECT_EQ(dialogs.messages(), QStringList{kWriteError});
    EXPECT_FALSE(QFile::exists(nowhere));
    EXPECT_EQ(window->design().SciezkaProjektu, nowhere);

    dialogs.clear();
    save(path);
    EXPECT_TRUE(dialogs.messages().isEmpty());
    EXPECT_EQ(std::get<ProjectData>(project::parseProjectFile(readBytes(path))), state());
}

// A folder in which no new file can be made while the files already in it
// stay writable: read-only for a user, immutable for root, whom permissions
// do not stop.
class ClosedFolder {
public:
    explicit ClosedFolder(const QString& path) : path_(path.toLocal8Bit())
    {
        if (geteuid() != 0) {
            chmod(path_.constData(), 0555);
            return;
        }
        const int fd = open(path_.constData(), O_RDONLY | O_DIRECTORY);
        int flags = 0;
        if (fd >= 0 && ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
            flags |= FS_IMMUTABLE_FL;
            ioctl(fd, FS_IOC_SETFLAGS, &flags);
        }
        if (fd >= 0)
            close(fd);
    }
    ~ClosedFolder()
    {
        chmod(path_.constData(), 0755);
        const int fd = open(path_.constData(), O_RDONLY | O_DIRECTORY);
        int flags = 0;
        if (fd >= 0 && ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0 && (flags & FS_IMMUTABLE_FL) != 0) {
            flags &= ~FS_IMMUTABLE_FL;
            ioctl(fd, FS_IOC_SETFLAGS, &flags);
        }
        if (fd >= 0)
            close(fd);
    }
    ClosedFolder(const ClosedFolder&) = delete;
    ClosedFolder& operator=(const ClosedFolder&) = delete;

    bool closed() const
    {
        QFile probe(QString::fromLocal8Bit(path_) + QStringLiteral("/proba"));
        return !probe.open(QIODevice::WriteOnly);
    }

private:
    QByteArray path_;
};

TEST_F(ProjectFilesTest, AProjectInAClosedFolderIsRewrittenWholeOrKeptWhole)
{
    const QString folder = dir.filePath(QStringLiteral("zamkniety"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString path = folder + QStringLiteral("/projekt.trk");
    save(path);
    const ClosedFolder closed(folder);
    if (!closed.closed())
        GTEST_SKIP() << "this file system lets every folder take new files";

    control<platform::Memo>("RE_Tytul")->setLines({QStringLiteral("Przewiert pod Wisłą")});
    save(path);
    EXPECT_TRUE(dialogs.messages().isEmpty()) << dialogs.messages().join(u'|').toStdString();
    EXPECT_EQ(std::get<ProjectData>(project::parseProjectFile(readBytes(path))), state());
    const QByteArray earlier = readBytes(path);

    control<platform::Memo>("RE_Tytul")->setLines(QStringList(1000, QStringLiteral("Przewiert pod Wisłą")));
    {
        FileSizeLimit full(earlier.size() + 1000);
        save(path);
    }
    EXPECT_EQ(dialogs.messages(), QStringList{kWriteError});
    EXPECT_TRUE(readBytes(path) == earlier);
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{QStringLiteral("projekt.trk")});
}

} // namespace
