// "Otwórz projekt" on files at the size limit: the fullest project the
// window can hold (every memo and text at the most a field holds, twenty
// calculation points of such texts, obstacles up to the limit), and files of
// that size whose memo or line no field could hold. Either opens or is
// refused while the user waits, well under a second, with memory in
// proportion to the file.

#include "app/mainwindow.h"
#include "platform/dialogs.h"
#include "platform/widgets/memo.h"
#include "platform/widgets/textlimit.h"
#include "project/projectfiles.h"
#include "project/projectwriter.h"
#include "project/windowstate.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <sys/resource.h>

namespace {

const QString kOpenError = QStringLiteral("Błąd otwarcia pliku!");

// The fullest project: every memo as long as a memo holds, every text and
// every cell of twenty calculation points a number as long as a field holds,
// then obstacles up to the size limit.
QByteArray fullestProject(MainWindow& window)
{
    using project::Kind;
    project::ProjectData data = project::readWindow(window, window.design());
    const QString full(platform::kLongestFieldText, QChar(u'ż'));
    // The pipe depth is read as a number when the file is opened.
    const QString number = QStringLiteral("0,") + QString(platform::kLongestFieldText - 2, QLatin1Char('7'));
    for (std::size_t i = 0; i < project::kItems.size(); ++i) {
        project::Value& value = data.values[i];
        switch (project::kItems[i].kind) {
        case Kind::Memo:
            value = project::makeValue<Kind::Memo>(
                i % 2 == 0 ? QStringList(platform::kLongestFieldText + 1, QString()) : QStringList{full});
            break;
        case Kind::Text:
            value = project::makeValue<Kind::Text>(number);
            break;
        case Kind::Grid: {
            project::PunktObliczeniowy point;
            point.fill(number);
            value = project::makeValue<Kind::Grid>(std::vector<project::PunktObliczeniowy>(20, point));
            break;
        }
        default:
            break;
        }
    }
    const qsizetype withoutObstacles = project::projectFileBytes(data).size();
    const qsizetype obstacleBytes = 4 * 26; // four reals of 24 characters and CR LF
    auto& obstacles = std::get<static_cast<std::size_t>(Kind::Obstacles)>(
        data.values[std::find_if(project::kItems.begin(), project::kItems.end(),
                                 [](const project::Item& item) { return item.kind == Kind::Obstacles; }) -
                    project::kItems.begin()]);
    obstacles.assign((ProjectFiles::kLargestProject - withoutObstacles) / obstacleBytes - 1,
                     design::Przeszkoda{12.5, 1.0 / 3, 1, 0});
    return project::projectFileBytes(data);
}

// A file whose title memo holds the given lines, the rest as the window holds it.
QByteArray titledProject(MainWindow& window, int lines, const QByteArray& line)
{
    const QByteArray rest = project::projectFileBytes(project::readWindow(window, window.design()));
    const qsizetype titleCount = rest.indexOf("\r\n") + 2;
    const qsizetype titleLines = rest.sliced(titleCount).toInt();
    qsizetype afterTitle = titleCount;
    for (qsizetype n = 0; n <= titleLines; ++n)
        afterTitle = rest.indexOf("\r\n", afterTitle) + 2;
    return rest.first(titleCount) + QByteArray::number(lines) + "\r\n" + (line + "\r\n").repeated(lines) +
           rest.sliced(afterTitle);
}

// The process's peak memory; it never falls, so the growth of one case tells
// only when that case runs alone (--benchmark_filter).
double peakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

enum class Case { Fullest, SevenMillionEmptyLines, MillionShortLines, OneLongLine };

void OtworzProjekt(benchmark::State& state)
{
    platform::ScriptedDialogs dialogs;
    MainWindow window(dialogs);
    window.resize(1230, 694);
    window.show();
    QApplication::processEvents();

    const auto which = static_cast<Case>(state.range(0));
    QByteArray bytes;
    switch (which) {
    case Case::Fullest:
        bytes = fullestProject(window);
        break;
    case Case::SevenMillionEmptyLines:
        bytes = titledProject(window, 7000000, QByteArray());
        break;
    case Case::MillionShortLines:
        bytes = titledProject(window, 1000000, "opis 123");
        break;
    case Case::OneLongLine:
        bytes = titledProject(window, 1, QByteArray(15000000, 'a'));
        break;
    }
    if (bytes.size() > ProjectFiles::kLargestProject) {
        state.SkipWithError("the file is beyond the size limit");
        return;
    }
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("projekt.trk"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
            state.SkipWithError("the file could not be written");
            return;
        }
    }
    auto* otworz = window.findChild<QAction*>(QStringLiteral("P_Otworz"));
    auto* tytul = window.findChild<platform::Memo*>(QStringLiteral("RE_Tytul"));
    const double before = peakMegabytes();

    for (auto _ : state) {
        dialogs.clear();
        tytul->setLines({QStringLiteral("przed otwarciem")});
        dialogs.fileAnswers.push_back(path);
        otworz->trigger();
        QApplication::processEvents();
    }

    const bool opened =
        tytul->lines().size() == platform::kLongestFieldText + 1 && dialogs.messages().isEmpty();
    const bool refused = tytul->lines() == QStringList{QStringLiteral("przed otwarciem")} &&
                         dialogs.messages() == QStringList{kOpenError};
    if (which == Case::Fullest ? !opened : !refused)
        state.SkipWithError("the file was not opened or refused as it should be");
    state.counters["file_MB"] = static_cast<double>(bytes.size()) / (1024 * 1024);
    state.counters["peak_growth_MB"] = peakMegabytes() - before;
}

BENCHMARK(OtworzProjekt)
    ->ArgName("plik")
    ->Arg(static_cast<int>(Case::Fullest))
    ->Arg(static_cast<int>(Case::SevenMillionEmptyLines))
    ->Arg(static_cast<int>(Case::MillionShortLines))
    ->Arg(static_cast<int>(Case::OneLongLine))
    ->Unit(benchmark::kMillisecond);

} // namespace
