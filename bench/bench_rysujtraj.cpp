// One full bore-path recomputation, drawing included, on a 4K-wide window:
// it runs on every edit of the path and must stay well under a frame (16 ms).

#include "app/mainwindow.h"
#include "app/trajectorytab.h"
#include "platform/dialogs.h"

#include <QApplication>
#include <QTabWidget>
#include <benchmark/benchmark.h>

namespace {

void RysujTrajOn4K(benchmark::State& state)
{
    platform::ScriptedDialogs dialogs;
    MainWindow window(dialogs);
    window.resize(3840, 2160);
    window.show();
    window.pageControl()->setCurrentIndex(2);
    QApplication::processEvents();
    for (auto _ : state) {
        window.trajectoryTab().RysujTraj();
        QApplication::processEvents();
    }
    if (!dialogs.shown.empty())
        state.SkipWithError("the recomputation showed a dialog");
}

BENCHMARK(RysujTrajOn4K)->Unit(benchmark::kMillisecond);

} // namespace
