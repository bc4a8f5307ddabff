/*
 * A fixture for project-file tests built on MainWindowTest. It can read the window through
 * project::readWindow, collect what a file restores beyond the stored controls, write project
 * bytes straight into a temporary folder, rebuild the window and move every stored control away
 * from its start. A round-trip test typically calls changeEverything, saves or writes a file, then
 * compares state() and beyond() against a reopened window. The window and dir are the state shared
 * by every helper.
 */
#pragma once
// A real main window with scripted dialogs for the project commands: saving
// and opening through the menu items, files in a temporary folder, and the
// window's state read the way the writer reads it.

#include "../app/mainwindow_fixture.h"
#include "projecttestsupport.h"

#include "design/design.h"
#include "platform/widgets/combobox.h"
#include "platform/widgets/edit.h"
#include "platform/widgets/memo.h"
#include "platform/widgets/stringgrid.h"
#include "platform/widgets/updown.h"
#include "project/projectwriter.h"
#include "project/windowstate.h"

#include <QAction>
#include <QLocale>
#include <QRadioButton>
#include <QTemporaryDir>

namespace projecttest {

using project::Kind;
using project::ProjectData;

// Messages compared exactly against what the scripted dialogs record, so any change to the
// program's wording must be made here as well.
inline const QString kWriteError = QStringLiteral("Błąd zapisu do pliku!");
inline const QString kOpenError = QStringLiteral("Błąd otwarcia pliku!");
inline const QString kWrongVersion =
    QStringLiteral("Ten plik nie został zapisany w wersji 3.0 programu WIRTAN!");
inline const QString kFilter = QStringLiteral("Projekty programu \"WIRTAN\" (*.trk)");

// Two locales that differ in decimal separator: Polish writes a comma and US English a point.
inline const QLocale kComma(QLocale::Polish, QLocale::Poland);
inline const QLocale kPoint(QLocale::English, QLocale::UnitedStates);

// What a file restores beyond the stored controls: the grid's width and
// point list, the emptied results, the tab in front and Hr.
struct Beyond {
    // The Tab_S widget's width.
    int width;
    // Items of CB_PunktObl, with its current index kept next to them.
    QStringList points;
    int selectedPoint;
    QStringList clearedTexts;
    int tab;
    // Taken from the design rather than from any control.
    double Hr;
    std::vector<design::Przeszkoda> obstacles;
    int LiczbaWierszy;

    // The defaulted comparison checks every member in order, so one EXPECT_EQ covers all of them,
    // including the obstacle list element by element.
    bool operator==(const Beyond&) const = default;
};

class ProjectFilesTest : public MainWindowTest {
protected:
    // Reads the window just as the writer does, so comparing the states before and after a save
    // and reopen tests the whole round trip.
    ProjectData state() const { return project::readWindow(*window, window->design()); }

    Beyond beyond() const
    {
        QStringList cleared;
        // clearedTexts is compared as a list, so these names must keep the same order on both
        // sides of a comparison.
        for (const char* name :
             {"LE_CiezarGruntu", "LE_ObcWodaGrunt", "LE_ObcPojazdy", "LE_ObcPodcisn", "LE_SumaObc",
              "LE_WspKoncentr", "LE_UgiecieEkspl", "LE_WspUgiecEkspl", "LE_CisnWybEkspl", "LE_WspBezpEkspl",
              "LE_OdlOdWejscia", "LE_HwodyGrunt", "LE_HCieku"})
            cleared << text(name);
        const auto* points = control<platform::ComboBox>("CB_PunktObl");
        const design::Design& d = window->design();
        // The braces fill Beyond member by member, so a member added to Beyond needs a value in
        // the same position here.
        return {
            control<QWidget>("Tab_S")->width(),    itemsOf(*points), points->currentIndex(), cleared,
            window->pageControl()->currentIndex(), d.przykrycie.Hr,  d.przeszkody.lista,     d.LiczbaWierszy};
    }

    QString text(const char* name) const { return control<platform::Edit>(name)->text(); }

    // A file of the given project; returns its path.
    QString file(const ProjectData& data, const char* name = "projekt.trk")
    {
        const QString path = dir.filePath(QString::fromUtf8(name));
        // These are the writer's own bytes for data, so a test that opens a file does not first
        // have to save it through the menu.
        writeBytes(path, project::projectFileBytes(data));
        return path;
    }

    void freshWindow()
    {
        // Only the window is rebuilt; dir and the files already in it survive, which lets a loop
        // start each case from a fresh window while keeping an earlier file.
        window.reset();
        MainWindowTest::SetUp();
    }

    // Every stored control away from its start: the radio buttons first,
    // since their handlers rewrite fields that come later.
    void changeEverything()
    {
        control<QRadioButton>("RB_PRCI")->setChecked(true);
        control<QRadioButton>("RB_Nasyp")->setChecked(true);
        // Numbers items from 1, giving each control its own value; for example, item 3 of kind
        // Text gets "3,25".
        int n = 0;
        for (const project::Item& item : project::kItems) {
            ++n;
            switch (item.kind) {
            case Kind::Memo:
                control<platform::Memo>(item.name)->setLines(
                    {QString::fromUtf8(item.name), QString(), QStringLiteral("Zażółć gęślą jaźń %1").arg(n)});
                break;
            case Kind::ItemIndex: {
                auto* list = control<platform::ComboBox>(item.name);
                // Moves to the next entry and wraps around: with a count of 3, index 2 becomes 0.
                list->setItemIndex((list->currentIndex() + 1) % list->count());
                break;
            }
            case Kind::Text:
                control<platform::Edit>(item.name)->setText(QStringLiteral("%1,25").arg(n));
                break;
            case Kind::Position: {
                auto* upDown = control<platform::UpDown>(item.name);
                // Goes to max unless the position is already there, in which case it goes to min.
                upDown->setPosition(upDown->position() == upDown->max() ? upDown->min() : upDown->max());
                break;
            }
            case Kind::Enabled: {
                auto* widget = control<QWidget>(item.name);
                widget->setEnabled(!widget->isEnabled());
                break;
            }
            // These kinds are left alone in the loop; the radio buttons set above and the
            // obstacles and grid set below change them instead.
            case Kind::Checked:
            case Kind::Obstacles:
            case Kind::Grid:
                break;
            }
        }
        // Values such as 1/3 and 7e-5, which no short decimal gives exactly, test full-precision
        // reals through a save.
        window->design().przeszkody.lista = {
            {0.1, 1.0 / 3, 1, 0}, {2.5, 120, 0, 1}, {12.345678901234567, 7e-5, 1, 0}};
        auto* grid = control<platform::StringGrid>("Tab_S");
        // Row 0 is left as it is; rows 1 to 10 get "row.column" text, for example "3.2" for row 3,
        // column 2.
        grid->setRowCount(11);
        for (int row = 1; row < 11; ++row) {
            for (int column = 0; column < project::kGridColumns; ++column)
                grid->setCell(column, row, QStringLiteral("%1.%2").arg(row).arg(column));
        }
        // Puts a page other than the start one in front, so beyond().tab shows whether the file
        // restores it.
        window->pageControl()->setCurrentIndex(3);
    }

    // Deleted together with its files when the fixture is destroyed.
    QTemporaryDir dir;
};

} // namespace projecttest
