// From constructing the main window to its first paint, maximised, beside a
// bare Qt Widgets window taken through the same steps: the ratio is what the
// program's own start-up costs above the window itself. In one process the
// libraries, the font database and the plugins are loaded once, so this
// times the building, laying out and painting of the window; the whole
// process adds the loading on top of both.

#include "app/mainwindow.h"
#include "platform/dialogs.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QMainWindow>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

// Notes the first paint of any widget of the application.
class FirstPaint : public QObject {
public:
    FirstPaint() { qApp->installEventFilter(this); }
    ~FirstPaint() override { qApp->removeEventFilter(this); }
    bool seen = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType())
            seen = true;
        return false;
    }
};

// Shows the window maximised and runs the event loop until it has painted;
// false when it has not within a second.
bool showUntilPainted(QWidget& window)
{
    FirstPaint paint;
    window.showMaximized();
    QElapsedTimer waited;
    waited.start();
    while (!paint.seen && waited.elapsed() < 1000)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    return paint.seen;
}

template <typename MakeWindow> void timeToFirstPaint(benchmark::State& state, MakeWindow makeWindow)
{
    for (auto _ : state) {
        auto window = makeWindow();
        const bool painted = showUntilPainted(*window);
        state.PauseTiming();
        window.reset();
        QApplication::processEvents();
        state.ResumeTiming();
        if (!painted) {
            state.SkipWithError("the window did not paint");
            return;
        }
    }
}

// The main window with the dialogs it is built with.
struct ProgramWindow : MainWindow {
    explicit ProgramWindow(std::unique_ptr<platform::ScriptedDialogs> d)
        : MainWindow(*d), dialogs(std::move(d))
    {
    }
    std::unique_ptr<platform::ScriptedDialogs> dialogs;
};

void MainWindowToFirstPaint(benchmark::State& state)
{
    timeToFirstPaint(
        state, [] { return std::make_unique<ProgramWindow>(std::make_unique<platform::ScriptedDialogs>()); });
}

void BareWindowToFirstPaint(benchmark::State& state)
{
    timeToFirstPaint(state, [] { return std::make_unique<QMainWindow>(); });
}

BENCHMARK(MainWindowToFirstPaint)->Unit(benchmark::kMillisecond);
BENCHMARK(BareWindowToFirstPaint)->Unit(benchmark::kMillisecond);

} // namespace
