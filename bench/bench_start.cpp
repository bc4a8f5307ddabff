// From constructing the main window to the end of its first paint, shown
// maximised, beside its floor: a window built from the program's own forms
// with no logic, taken through the same steps. The floor has the same menus,
// the same five pages made from their forms in a plain tab widget, the page
// "Parametry wyjściowe" in front, and the two overlay panels made from their
// forms and hidden; nothing is bound, filled or computed. The ratio is what
// the program's own start-up (its controllers, tables, bindings, the first
// recomputation and the widgets' own logic) costs above building and showing
// its forms.
//
// Both are timed until the page in front has received its first paint and
// that paint has been processed. In one process the libraries, the font
// database and the plugins are loaded once, so this times the building,
// laying out and painting of the window; the whole process adds the loading
// on top of both. The window's size is reported beside the times: without a
// window manager a maximised window keeps the size it was given.

#include "app/forms.h"
#include "app/mainwindow.h"
#include "platform/dialogs.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QFrame>
#include <QMainWindow>
#include <QMenuBar>
#include <QTabWidget>
#include <QVBoxLayout>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

// Notes the first paint of one widget.
class FirstPaint : public QObject {
public:
    explicit FirstPaint(QWidget* widget) : QObject(widget) { widget->installEventFilter(this); }
    bool seen = false;

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            seen = true;
        return false;
    }
};

// Shows the window maximised and runs the event loop until the page in front
// has been painted: the loop call that delivered the paint returns when the
// paint is done. False when it has not within a second.
bool showUntilPainted(QMainWindow& window, QTabWidget& pages)
{
    const FirstPaint paint(pages.currentWidget());
    window.showMaximized();
    QElapsedTimer waited;
    waited.start();
    while (!paint.seen && waited.elapsed() < 1000)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    return paint.seen;
}

template <typename MakeWindow> void timeToFirstPaint(benchmark::State& state, MakeWindow makeWindow)
{
    QSize shown;
    for (auto _ : state) {
        auto window = makeWindow();
        const bool painted = showUntilPainted(*window, *window->pages());
        state.PauseTiming();
        shown = window->size();
        window.reset();
        QApplication::processEvents();
        state.ResumeTiming();
        if (!painted) {
            state.SkipWithError("the page in front was not painted");
            return;
        }
    }
    state.counters["width"] = shown.width();
    state.counters["height"] = shown.height();
}

// The main window with the dialogs it is built with.
struct ProgramWindow : MainWindow {
    explicit ProgramWindow(std::unique_ptr<platform::ScriptedDialogs> d)
        : MainWindow(*d), dialogs(std::move(d))
    {
    }
    QTabWidget* pages() const { return pageControl(); }
    std::unique_ptr<platform::ScriptedDialogs> dialogs;
};

// The program's forms in a main window of the same structure, with no logic.
class FormsWindow : public QMainWindow {
public:
    FormsWindow()
    {
        setWindowTitle(QStringLiteral("WIRTAN 3.0"));
        setFont(QFont(QStringLiteral("Arial"), 9));
        auto* client = new QWidget(this);
        setCentralWidget(client);
        addMenus();
        pages_ = new QTabWidget(client);
        auto* fill = new QVBoxLayout(client);
        fill->setContentsMargins(0, 0, 0, 0);
        fill->addWidget(pages_);
        addPage(forms_.daneProj, QStringLiteral("Dane projektu"));
        addPage(forms_.daneWyj, QStringLiteral("Parametry wyjściowe"));
        addPage(forms_.trajektoria, QStringLiteral("Trajektoria przewiertu"));
        addPage(forms_.wybEkspl, QStringLiteral("Wyboczenie eksploatacyjne"));
        addPage(forms_.szczelin, QStringLiteral("Krytyczne ciśnienie płuczki"));
        pages_->setCurrentIndex(1);
        addHiddenPanel(forms_.skladRaport, client);
        addHiddenPanel(forms_.oprogramie, client);
        resize(1230, 694);
    }

    QTabWidget* pages() const { return pages_; }

private:
    void addMenus()
    {
        QMenu* pliki = menuBar()->addMenu(QStringLiteral("Pliki"));
        pliki->addAction(QStringLiteral("Otwórz projekt"));
        pliki->addAction(QStringLiteral("Zapisz projekt"));
        pliki->addAction(QStringLiteral("Zakończ program"));
        QMenu* raport = menuBar()->addMenu(QStringLiteral("Raport"));
        raport->addAction(QStringLiteral("Generuj raport"));
        raport->addAction(QStringLiteral("Konfiguracja raportu"));
        QMenu* pomoc = menuBar()->addMenu(QStringLiteral("Pomoc"));
        pomoc->addAction(QStringLiteral("Obsługa programu"));
        pomoc->addAction(QStringLiteral("O programie"));
    }

    template <typename Form> void addPage(Form& form, const QString& caption)
    {
        auto* page = new QWidget(pages_);
        form.setupUi(page);
        pages_->addTab(page, caption);
    }

    template <typename Form> static void addHiddenPanel(Form& form, QWidget* client)
    {
        auto* panel = new QFrame(client);
        form.setupUi(panel);
        panel->hide();
    }

    Forms forms_;
    QTabWidget* pages_ = nullptr;
};

void MainWindowToFirstPaint(benchmark::State& state)
{
    timeToFirstPaint(
        state, [] { return std::make_unique<ProgramWindow>(std::make_unique<platform::ScriptedDialogs>()); });
}

void FormsWindowToFirstPaint(benchmark::State& state)
{
    timeToFirstPaint(state, [] { return std::make_unique<FormsWindow>(); });
}

BENCHMARK(MainWindowToFirstPaint)->Unit(benchmark::kMillisecond);
BENCHMARK(FormsWindowToFirstPaint)->Unit(benchmark::kMillisecond);

} // namespace
