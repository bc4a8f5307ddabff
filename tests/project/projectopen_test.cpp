// Opening on a real main window: files refused with nothing changed, the
// radio-button handlers run on the way and overwritten by the later items, no
// field left while the file is set, the grid, the lists, the pipe depth, and
// the results of the trajectory tab: those of the file's inputs or none.

#include "projectwindowtest.h"

#include "app/trajectorytab.h"
#include "platform/numbers.h"
#include "platform/runtimefolder.h"
#include "platform/widgets/colors.h"
#include "platform/widgets/picturebox.h"
#include "support/testnames.h"

#include <QDir>
#include <QSignalSpy>

#include <ostream>

#include <sys/stat.h>

namespace {

using namespace projecttest;

// Opens project files on a real main window and checks what the window holds afterwards, through
// state(), beyond(), the text of named controls and the messages recorded by dialogs. Most tests
// take state() as a ProjectData, edit its items by name with at<Kind>, write it with file() or
// writeBytes and call openProject. A refused file must leave state() and beyond() as they were,
// while SciezkaProjektu still takes the chosen path. The OpenedPath suite saves a project under
// kComma, opens it in freshWindow over a computed path and compares the trajectory tab's results,
// status line, colour and drawing with each case.
TEST_F(ProjectFilesTest, ARefusedFileChangesNothingButThePath)
{
    ProjectData damagedGrid = state();
    // Twenty-one points in Tab_S: the file made from this data is the case below that expects
    // kOpenError for its grid.
    at<Kind::Grid>(damagedGrid, "Tab_S").resize(21);
    // whole is the file of the window's current project; most cases below are this file cut short
    // or with a few bytes replaced.
    const QByteArray whole = project::projectFileBytes(state());
    // The file with the title memo's block replaced; within the size limit.
    ProjectData untitled = state();
    at<Kind::Memo>(untitled, "RE_Tytul") = {};
    // afterTitle is everything after RE_Tytul's block. The 5 bytes skipped past the header are the
    // line end, the count 0 of the emptied memo and its line end, which titled writes back with
    // another count.
    const QByteArray afterTitle = project::projectFileBytes(untitled).sliced(project::kHeader.size() + 5);
    // titled(3, "ab") gives the header, a line "3", three lines "ab" and then afterTitle, so only
    // the size of RE_Tytul's block differs between the cases that use it.
    const auto titled = [&](int lines, const QByteArray& line) {
        return project::kHeader.toUtf8() + "\r\n" + QByteArray::number(lines) + "\r\n" +
               (line + "\r\n").repeated(lines) + afterTitle;
    };
    const QString folder = dir.filePath(QStringLiteral("folder.trk"));
    // A folder named like a project, opened in the second loop below, where it must give
    // kOpenError like a missing file.
    QDir().mkpath(folder);
    // Each case names its file, gives its bytes and the one message expected. The first bytes
    // decide between the two messages: a file that does not start with the header gets
    // kWrongVersion even at 17 MiB, while a file with the header that is broken, cut short or too
    // big further on gets kOpenError.
    const struct {
        const char* name;
        QByteArray bytes;
        QString message;
    } cases[] = {
        {"obcy.trk", QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), kWrongVersion},
        {"pusty.trk", QByteArray(), kWrongVersion},
        {"wersja.trk", QByteArray(whole).replace("3.0", "2.5"), kWrongVersion},
        {"bom.trk", "\xEF\xBB\xBF" + whole, kWrongVersion},
        {"urwany.trk", whole.first(whole.size() / 2), kOpenError},
        {"sam_naglowek.trk", project::kHeader.toUtf8(), kOpenError},
        {"bez_siatki.trk", whole.first(whole.lastIndexOf("\r\n2\r\n") + 2), kOpenError},
        {"za_duza_siatka.trk", project::projectFileBytes(damagedGrid), kOpenError},
        {"przecinek.trk", QByteArray(whole).replace(" 0.0000000000000000E+000", " 0,0000000000000000E+000"),
         kOpenError},
        {"film.trk", QByteArray(17 * 1024 * 1024, 'x'), kWrongVersion},
        {"ogromny.trk", whole + QByteArray(17 * 1024 * 1024, '\n'), kOpenError},
        {"7mln_wierszy.trk", titled(7000000, QByteArray()), kOpenError},
        {"mln_wierszy.trk", titled(1000000, "abcdefghij"), kOpenError},
        {"dlugi_wiersz.trk", titled(1, QByteArray(15000000, 'a')), kOpenError},
    };

    // changeEverything moves the window away from its start, and the made-up earlier path lets
    // each round see that the path, and only the path, is replaced.
    changeEverything();
    window->design().SciezkaProjektu = QStringLiteral("poprzedni.trk");
    const ProjectData before = state();
    const Beyond beyondBefore = beyond();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = dir.filePath(QString::fromUtf8(c.name));
        writeBytes(path, c.bytes);
        // Cleared each round so that the messages compared are those of this open alone.
        dialogs.clear();
        openProject(path);
        EXPECT_EQ(dialogs.messages(), QStringList{c.message});
        EXPECT_EQ(state(), before);
        // beyond() covers what ProjectData does not hold; a refused file must leave that untouched
        // too.
        EXPECT_EQ(beyond(), beyondBefore);
        EXPECT_EQ(window->design().SciezkaProjektu, path) << "set as soon as the dialog closed";
    }
    // A pipe no program writes to would keep a reader waiting for ever.
    const QString pipe = dir.filePath(QStringLiteral("potok.trk"));
    ASSERT_EQ(mkfifo(pipe.toLocal8Bit().constData(), 0600), 0);
    // Four paths that hold no project at all: one that does not exist, the folder made above, the
    // pipe and /dev/zero, which never ends. The test finishing shows that neither the pipe nor
    // /dev/zero is read for ever.
    for (const QString& path :
         {dir.filePath(QStringLiteral("nie_ma.trk")), folder, pipe, QStringLiteral("/dev/zero")}) {
        SCOPED_TRACE(path.toStdString());
        dialogs.clear();
        openProject(path);
        EXPECT_EQ(dialogs.messages(), QStringList{kOpenError});
        EXPECT_EQ(state(), before);
        EXPECT_EQ(window->design().SciezkaProjektu, path);
    }
}

TEST_F(ProjectFilesTest, TheMethodButtonRunsItsHandlerAndTheLaterItemsWin)
{
    // RB_ASTM checked at the start is what makes RB_PRCI in the file a change, so the open toggles
    // it and runs its handler.
    ASSERT_TRUE(control<QRadioButton>("RB_ASTM")->isChecked());
    ProjectData prci = state();
    at<Kind::Checked>(prci, "RB_ASTM") = false;
    at<Kind::Checked>(prci, "RB_PRCI") = true;
    // One straight with a decimal comma and one with a point: both must come back exactly as
    // written.
    at<Kind::Text>(prci, "LE_prostyL5") = QStringLiteral("25,5");
    at<Kind::Text>(prci, "LE_prostyL1") = QStringLiteral("7.0");
    at<Kind::Enabled>(prci, "LE_prostyL5") = true;
    at<Kind::Enabled>(prci, "LE_prostyL1") = false; // a hand-edited file: the file wins over the handler
    const QString path = file(prci);

    // Counts every toggled signal of RB_PRCI during both opens below, in either direction.
    QSignalSpy prciChecked(control<QRadioButton>("RB_PRCI"), &QAbstractButton::toggled);
    openProject(path);
    EXPECT_TRUE(dialogs.messages().isEmpty()) << dialogs.messages().join(u'|').toStdString();
    // One toggle, from unchecked to checked, shows the handler ran exactly once.
    EXPECT_EQ(prciChecked.count(), 1);
    EXPECT_EQ(text("LE_prostyL5"), QStringLiteral("25,5"));
    EXPECT_EQ(text("LE_prostyL1"), QStringLiteral("7.0"));
    EXPECT_TRUE(control<QWidget>("LE_prostyL5")->isEnabled());
    EXPECT_FALSE(control<QWidget>("LE_prostyL1")->isEnabled());
    EXPECT_FALSE(control<QRadioButton>("RB_ASTM")->isChecked());
    // What stays of the handler: the drawing of the restored method.
    platform::PictureBox prciDrawing;
    // The expected picture is loaded the same way from the runtime folder, so both sides hold the
    // same image.
    prciDrawing.loadFromFile(platform::runtimePath(QStringLiteral("Rysunki/plaski_ekspl.jpg")));
    EXPECT_EQ(control<platform::PictureBox>("ImgWybEkspl")->picture(), prciDrawing.picture());

    // The second open of the same file finds RB_PRCI already checked.
    openProject(path);
    EXPECT_EQ(prciChecked.count(), 1) << "a button that is checked already runs nothing";
}

TEST_F(ProjectFilesTest, TheWatercourseButtonLeavesTheWaterLevelFieldOpen)
{
    // These asserts fix the start: RB_TerenPlaski checked and LE_HCieku disabled, so an enabled
    // field after the open comes from the RB_CiekWodny handler.
    ASSERT_TRUE(control<QRadioButton>("RB_TerenPlaski")->isChecked());
    ASSERT_FALSE(control<QWidget>("LE_HCieku")->isEnabled());
    ProjectData watercourse = state();
    at<Kind::Checked>(watercourse, "RB_TerenPlaski") = false;
    at<Kind::Checked>(watercourse, "RB_CiekWodny") = true;
    at<Kind::ItemIndex>(watercourse, "CB_Pojazdy") = 2; // the handler's 0 is overwritten
    // Typed after the snapshot, so the file still holds the earlier text; the open must replace
    // 3,5 with the file's 0,0.
    control<platform::Edit>("LE_HCieku")->setText(QStringLiteral("3,5"));

    openProject(file(watercourse));
    EXPECT_TRUE(dialogs.messages().isEmpty()) << dialogs.messages().join(u'|').toStdString();
    EXPECT_TRUE(control<QWidget>("LE_HCieku")->isEnabled());
    EXPECT_EQ(text("LE_HCieku"), QStringLiteral("0,0"));
    EXPECT_EQ(state(), watercourse);
}

TEST_F(ProjectFilesTest, NoFieldIsLeftWhileTheFileIsSet)
{
    // The method handler disables the straight that has the focus; were the
    // focus handed on, the straight's exit handler would recompute the bore
    // path from the half-restored window and fail on the path length, which
    // the file restores only later.
    const ProjectData startState = state();
    // Checked after the snapshot, so the file's RB_ASTM is a change and the method handler runs
    // during the open.
    control<QRadioButton>("RB_PRCI")->setChecked(true);
    const QString path = file(startState);
    window->pageControl()->setCurrentIndex(2);
    // A path length that is no number: any recompute of the bore path before the file restores
    // LE_Traj_L would stop on it with a message, which the check of the messages rules out.
    control<platform::Edit>("LE_Traj_L")->setText(QStringLiteral("x"));
    auto* straight = control<platform::Edit>("LE_prostyL5");
    // The focus sits on LE_prostyL5 when the open starts, the field the method handler disables.
    straight->setFocus(Qt::MouseFocusReason);
    ASSERT_TRUE(straight->hasFocus());

    openProject(path);
    EXPECT_TRUE(dialogs.messages().isEmpty()) << dialogs.messages().join(u'|').toStdString();
    EXPECT_EQ(state(), startState);
    // The open ends on page 1, although page 2 was shown before it.
    EXPECT_EQ(window->pageControl()->currentIndex(), 1);
}

TEST_F(ProjectFilesTest, TheGridOfTheFileSetsItsWidthAndThePointList)
{
    // rows counts the grid's rows with its first row, one more than the points: rows 4 means three
    // points and the list "1", "2", "3". Up to 9 rows the grid is 547 wide, at 11 it is 565; the
    // last case goes back to 3 rows and must narrow the grid and shorten the list again.
    const struct {
        int rows;
        int width;
        QStringList points;
    } cases[] = {
        {2, 547, {"1"}},
        {4, 547, {"1", "2", "3"}},
        {9, 547, {"1", "2", "3", "4", "5", "6", "7", "8"}},
        {11, 565, {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}},
        {3, 547, {"1", "2"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rows);
        ProjectData data = state();
        auto& points = at<Kind::Grid>(data, "Tab_S");
        points.resize(c.rows - 1);
        // The last point gets a marked cell in column 13, read back below from row rows - 1, so
        // the last point must land in the grid's last row.
        points.back()[13] = QStringLiteral("wynik %1").arg(c.rows);
        openProject(file(data));
        auto* grid = control<platform::StringGrid>("Tab_S");
        EXPECT_EQ(grid->rowCount(), c.rows);
        EXPECT_EQ(grid->width(), c.width);
        EXPECT_EQ(grid->cell(13, c.rows - 1), QStringLiteral("wynik %1").arg(c.rows));
        EXPECT_EQ(window->design().LiczbaWierszy, c.rows);
        EXPECT_EQ(itemsOf(*control<platform::ComboBox>("CB_PunktObl")), c.points);
        // The last point is selected: index rows - 2, e.g. index 2 of "1", "2", "3" for rows 4.
        EXPECT_EQ(control<platform::ComboBox>("CB_PunktObl")->currentIndex(), c.rows - 2);
    }
    EXPECT_TRUE(dialogs.messages().isEmpty());
}

TEST_F(ProjectFilesTest, AListIndexBeyondTheListKeepsTheSelection)
{
    // Set before the snapshot; the file's 4 for CB_Pojazdy is not taken and this 2 stays, while
    // CB_RodzajRuroc takes its 1.
    control<platform::ComboBox>("CB_Pojazdy")->setItemIndex(2);
    ProjectData data = state();
    at<Kind::ItemIndex>(data, "CB_Pojazdy") = 4;
    at<Kind::ItemIndex>(data, "CB_RodzajRuroc") = 1;
    openProject(file(data));
    EXPECT_EQ(control<platform::ComboBox>("CB_Pojazdy")->currentIndex(), 2);
    EXPECT_EQ(control<platform::ComboBox>("CB_RodzajRuroc")->currentIndex(), 1);
    EXPECT_TRUE(dialogs.messages().isEmpty());
}

TEST_F(ProjectFilesTest, ADepthThatIsNoNumberStopsOnlyTheLastStep)
{
    // A null character can come only from a file; the message goes on past it.
    for (const QString& depth : {QStringLiteral("abc"), QString::fromLatin1("12\0abc", 6)}) {
        SCOPED_TRACE(depth.toStdString());
        // Set straight into the design: still 3.25 after the open shows the failed last step set
        // nothing.
        window->design().przykrycie.Hr = 3.25;
        window->pageControl()->setCurrentIndex(4);
        // Filled on page 4 before the open; after it the field reads empty, so a refused depth
        // does not stop that clearing.
        control<platform::Edit>("LE_WspBezpEkspl")->setText(QStringLiteral("1,80"));
        ProjectData data = state();
        at<Kind::Text>(data, "LE_HwybEkspl") = depth;
        at<Kind::Text>(data, "LE_Hwe") = QStringLiteral("2,50");
        dialogs.clear();
        openProject(file(data));
        // The message quotes the whole text, for "12\0abc" the characters past the null included.
        EXPECT_EQ(dialogs.messages(),
                  QStringList{QStringLiteral("\"%1\" nie jest poprawną liczbą").arg(depth)});
        EXPECT_EQ(dialogs.shown.back().kind, platform::ScriptedDialogs::Shown::Kind::ErrorBox);
        // Every item is restored, the depth text included; only the step that reads it as a number
        // stops.
        EXPECT_EQ(state(), data);
        EXPECT_EQ(text("LE_WspBezpEkspl"), QString());
        EXPECT_EQ(window->pageControl()->currentIndex(), 1);
        EXPECT_EQ(window->design().przykrycie.Hr, 3.25);
    }
}

} // namespace

namespace {

using namespace projecttest;

// A project saved with HC 8,5 and L 260 and opened in a fresh window whose
// path is the default one with L 80 (L3 negative and yellow), then the
// trajectory tab shown: the tab shows the results of the file's inputs, or,
// when one of them holds no number, none, with that field named on the
// status line; never a result, a warning colour or a drawing of the path
// before.
struct OpenedPathCase {
    // Names the instance and is all PrintTo shows of a case.
    const char* name;
    const char* minWsp; // LE_MinWspBWybInst as saved
    // Expected texts of kResultFields in their order; each case holds ten.
    QStringList results;
    // Expected text of LE_Traj_Status after the open.
    const char* status;
    // Whether Image_Kreska must be visible after the open.
    bool drawn;
};

// Lets gtest print a case by its name in failure messages instead of its raw contents.
void PrintTo(const OpenedPathCase& c, std::ostream* os)
{
    *os << c.name;
}

// The ten fields results() reads, in the order the cases list their texts.
const QStringList kResultFields = {
    "LE_Traj_L2",   "LE_Traj_L3",      "LE_Traj_L4",       "LE_Traj_Rwe",          "LE_Traj_Rwy",
    "LE_SilaCiagn", "LE_DopSilaCiagn", "LE_MaxCisnInstal", "LE_KrytCisnWybInstal", "LE_WspBezpInst"};

// "Numbers" saves a safety factor of 2,00 and must show all ten results; "NoNumber" saves "," and
// must show ten empty fields and a status naming the field.
const OpenedPathCase kOpenedPathCases[] = {
    {"Numbers",
     "2,00",
     {"64,2", "150,5", "45,3", "248,0", "175,1", "30,54", "45,50", "195,04", "777,41", "3,99"},
     "Trajektoria prawidłowa!",
     true},
    {"NoNumber", ",", QStringList(kResultFields.size(), QString()),
     "Trajektoria przewiertu: pole „Min. wsp. bezpieczeństwa [-]” nie zawiera liczby („,”). Wpisz w nie "
     "liczbę.",
     false},
};

class OpenedPath : public ProjectFilesTest, public ::testing::WithParamInterface<OpenedPathCase> {
protected:
    // Reads the shown text of each field in kResultFields, so a case's results compare as one
    // list.
    QStringList results() const
    {
        QStringList shown;
        for (const QString& name : kResultFields)
            shown << text(name.toUtf8().constData());
        return shown;
    }

    // Holds kComma for the whole test, the save and the open included, so the texts compared carry
    // the decimal comma.
    platform::LocaleOverride comma_{kComma};
};

TEST_P(OpenedPath, ShowsTheResultsOfTheFilesInputsOrNone)
{
    const OpenedPathCase& c = GetParam();
    const QString path = dir.filePath(QStringLiteral("projekt.trk"));
    // Inputs of the saved project: HC 8,5, L 260 and the case's safety factor.
    control<platform::Edit>("LE_Traj_Hwe")->setText(QStringLiteral("8,5"));
    control<platform::Edit>("LE_Traj_L")->setText(QStringLiteral("260"));
    control<platform::Edit>("LE_MinWspBWybInst")->setText(QString::fromUtf8(c.minWsp));
    saveProject(path);

    // A fresh window whose path is then computed with L 80, giving L3 -10,6 in the warning colour;
    // the asserts make sure there is an earlier result for the open to drop.
    freshWindow();
    control<platform::Edit>("LE_Traj_L")->setText(QStringLiteral("80"));
    window->trajectoryTab().RysujTraj();
    ASSERT_EQ(text("LE_Traj_L3"), QStringLiteral("-10,6"));
    ASSERT_EQ(control<platform::Edit>("LE_Traj_L3")->color(), platform::colors::warning);

    openProject(path);
    // The trajectory tab is shown only after the open; what it shows must come from the file's
    // inputs.
    window->pageControl()->setCurrentIndex(2);
    EXPECT_EQ(text("LE_Traj_Hwe"), QStringLiteral("8,5"));
    // Saved as 260, shown as 260,0.
    EXPECT_EQ(text("LE_Traj_L"), QStringLiteral("260,0"));
    EXPECT_EQ(results(), c.results);
    EXPECT_EQ(text("LE_Traj_Status"), QString::fromUtf8(c.status));
    // The warning colour of the earlier L3 is gone in both cases, with or without results.
    EXPECT_EQ(control<platform::Edit>("LE_Traj_L3")->color(), platform::colors::menu);
    EXPECT_EQ(control<QWidget>("Image_Kreska")->isVisible(), c.drawn);
    EXPECT_TRUE(dialogs.messages().isEmpty()) << dialogs.messages().join(u'\n').toStdString();
}

// testnames::ByName names each instance after its case's name field.
INSTANTIATE_TEST_SUITE_P(Saved, OpenedPath, ::testing::ValuesIn(kOpenedPathCases), testnames::ByName());

} // namespace
