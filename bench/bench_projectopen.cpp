// "Otwórz projekt" on the largest files: the fullest project the window can
// hold (every memo, text and cell at the most its control holds, in
// characters of three bytes, twenty calculation points, the most obstacles
// the list holds), the most obstacles alone, a file filled with obstacles up
// to the size limit, one past the limit, and files within the limit whose
// memo or line no field could hold. Each opens or is refused while the user
// waits, with memory in proportion to the file; a redraw of the bore path
// with the most obstacles stays within a frame.
//
// Beside them, the floor: the file read whole and split into lines, the
// least any reader of it does.

#include "app/mainwindow.h"
#include "app/trajectorytab.h"
#include "design/design.h"
#include "design/przeszkody.h"
#include "platform/dialogs.h"
#include "platform/widgets/memo.h"
#include "platform/widgets/textlimit.h"
#include "project/projectfiles.h"
#include "project/projectwriter.h"
#include "project/windowstate.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QTabWidget>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <sys/resource.h>

namespace {

const QString kOpenError = QStringLiteral("Błąd otwarcia pliku!");
constexpr qsizetype kObstacleBytes = 4 * 26; // four reals of 24 characters and CR LF

enum class Case {
    Fullest,
    MostObstacles,
    ObstaclesToTheLimit,
    PastTheLimit,
    SevenMillionEmptyLines,
    MillionShortLines,
    OneLongLine,
};

bool opens(Case which)
{
    return which == Case::Fullest || which == Case::MostObstacles;
}

template <project::Kind K> project::ValueOf<K>& valueNamed(project::ProjectData& data, const char* name)
{
    const auto item =
        std::find_if(project::kItems.begin(), project::kItems.end(), [name](const project::Item& i) {
            return i.kind == K && std::strcmp(i.name, name) == 0;
        });
    return std::get<static_cast<std::size_t>(K)>(data.values[item - project::kItems.begin()]);
}

std::vector<design::Przeszkoda>& obstaclesOf(project::ProjectData& data)
{
    return valueNamed<project::Kind::Obstacles>(data, "Przeszkody");
}

// Every text at the most its control holds, in characters of three bytes;
// the pipe depth, read as a number when the file is opened, a number as long
// as a field holds.
void fill(project::ProjectData& data)
{
    using project::Kind;
    const QString full(platform::kLongestFieldText, QChar(u'€'));
    for (std::size_t i = 0; i < project::kItems.size(); ++i) {
        project::Value& value = data.values[i];
        switch (project::kItems[i].kind) {
        case Kind::Memo:
            value = project::makeValue<Kind::Memo>({full});
            break;
        case Kind::Text:
            value = project::makeValue<Kind::Text>(full);
            break;
        case Kind::Grid: {
            project::PunktObliczeniowy point;
            point.fill(QString(project::kLongestCellText, QChar(u'€')));
            value = project::makeValue<Kind::Grid>(
                std::vector<project::PunktObliczeniowy>(project::kMaxGridRows - 1, point));
            break;
        }
        default:
            break;
        }
    }
    valueNamed<Kind::Text>(data, "LE_HwybEkspl") =
        QStringLiteral("0,") + QString(platform::kLongestFieldText - 2, QLatin1Char('7'));
}

// A file whose title memo holds the given lines, the rest as the window holds it.
QByteArray titledProject(project::ProjectData data, int lines, const QString& line)
{
    valueNamed<project::Kind::Memo>(data, "RE_Tytul") = QStringList(lines, line);
    return project::projectFileBytes(data);
}

QByteArray fileOf(Case which, const project::ProjectData& start)
{
    project::ProjectData data = start;
    const design::Przeszkoda obstacle{12.5, 1.0 / 3, 1, 0};
    switch (which) {
    case Case::Fullest:
        fill(data);
        obstaclesOf(data).assign(design::NajwiecejPrzeszkod, obstacle);
        return project::projectFileBytes(data);
    case Case::MostObstacles:
        obstaclesOf(data).assign(design::NajwiecejPrzeszkod, obstacle);
        return project::projectFileBytes(data);
    case Case::ObstaclesToTheLimit:
    case Case::PastTheLimit: {
        const qsizetype rest = project::projectFileBytes(data).size();
        obstaclesOf(data).assign((ProjectFiles::kLargestProject - rest) / kObstacleBytes - 1, obstacle);
        const QByteArray bytes = project::projectFileBytes(data);
        return which == Case::PastTheLimit
                   ? bytes + QByteArray(ProjectFiles::kLargestProject - bytes.size() + 1, '\n')
                   : bytes;
    }
    case Case::SevenMillionEmptyLines:
        return titledProject(data, 7000000, QString());
    case Case::MillionShortLines:
        return titledProject(data, 1000000, QStringLiteral("opis 123"));
    case Case::OneLongLine:
        return titledProject(data, 1, QString(15000000, QLatin1Char('a')));
    }
    return {};
}

// The process's peak memory; it never falls, so the growth of one case tells
// only when that case runs alone (--benchmark_filter).
double peakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

// The window shown at its design size, with the file of the case written
// into a folder of its own.
struct Opening {
    platform::ScriptedDialogs dialogs;
    MainWindow window{dialogs};
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("projekt.trk"));
    qsizetype size = 0;

    bool prepare(Case which)
    {
        window.resize(1230, 694);
        window.show();
        QApplication::processEvents();
        const QByteArray bytes = fileOf(which, project::readWindow(window, window.design()));
        size = bytes.size();
        QFile file(path);
        return (which == Case::PastTheLimit) == (size > ProjectFiles::kLargestProject) &&
               file.open(QIODevice::WriteOnly) && file.write(bytes) == size;
    }

    void open()
    {
        dialogs.fileAnswers.push_back(path);
        window.findChild<QAction*>(QStringLiteral("P_Otworz"))->trigger();
        QApplication::processEvents();
    }
};

void OtworzProjekt(benchmark::State& state)
{
    const auto which = static_cast<Case>(state.range(0));
    Opening opening;
    if (!opening.prepare(which)) {
        state.SkipWithError("the file could not be written at its size");
        return;
    }
    auto* tytul = opening.window.findChild<platform::Memo*>(QStringLiteral("RE_Tytul"));
    const double before = peakMegabytes();

    for (auto _ : state) {
        opening.dialogs.clear();
        tytul->setLines({QStringLiteral("przed otwarciem")});
        opening.open();
    }

    const bool unchanged = tytul->lines() == QStringList{QStringLiteral("przed otwarciem")};
    const bool opened = !unchanged && opening.dialogs.messages().isEmpty();
    const bool refused = unchanged && opening.dialogs.messages() == QStringList{kOpenError};
    if (opens(which) ? !opened : !refused)
        state.SkipWithError("the file was not opened or refused as it should be");
    state.counters["file_MB"] = static_cast<double>(opening.size) / (1024 * 1024);
    state.counters["peak_growth_MB"] = peakMegabytes() - before;
}

BENCHMARK(OtworzProjekt)
    ->ArgName("plik")
    ->Arg(static_cast<int>(Case::Fullest))
    ->Arg(static_cast<int>(Case::MostObstacles))
    ->Arg(static_cast<int>(Case::ObstaclesToTheLimit))
    ->Arg(static_cast<int>(Case::PastTheLimit))
    ->Arg(static_cast<int>(Case::SevenMillionEmptyLines))
    ->Arg(static_cast<int>(Case::MillionShortLines))
    ->Arg(static_cast<int>(Case::OneLongLine))
    ->Unit(benchmark::kMillisecond);

// The floor of a case: its file read whole, decoded and split into lines.
void OdczytPliku(benchmark::State& state)
{
    Opening opening;
    if (!opening.prepare(static_cast<Case>(state.range(0)))) {
        state.SkipWithError("the file could not be written at its size");
        return;
    }
    for (auto _ : state) {
        QFile file(opening.path);
        if (!file.open(QIODevice::ReadOnly)) {
            state.SkipWithError("the file could not be read");
            return;
        }
        const QStringList lines = QString::fromUtf8(file.readAll()).split(QStringLiteral("\r\n"));
        benchmark::DoNotOptimize(lines.size());
    }
}

BENCHMARK(OdczytPliku)
    ->ArgName("plik")
    ->Arg(static_cast<int>(Case::Fullest))
    ->Arg(static_cast<int>(Case::MostObstacles))
    ->Unit(benchmark::kMillisecond);

// One bore-path recomputation, on the trajectory tab, of a window that holds
// the most obstacles the list holds.
void RysujTrajZNajwiekszaLiczbaPrzeszkod(benchmark::State& state)
{
    Opening opening;
    if (!opening.prepare(Case::MostObstacles)) {
        state.SkipWithError("the file could not be written at its size");
        return;
    }
    opening.open();
    if (opening.window.design().przeszkody.lista.size() != design::NajwiecejPrzeszkod) {
        state.SkipWithError("the file was not opened");
        return;
    }
    opening.window.pageControl()->setCurrentIndex(2);
    QApplication::processEvents();
    for (auto _ : state) {
        opening.window.trajectoryTab().RysujTraj();
        QApplication::processEvents();
    }
}

BENCHMARK(RysujTrajZNajwiekszaLiczbaPrzeszkod)->Unit(benchmark::kMillisecond);

} // namespace
