// One full bore-path recomputation on a 4K-wide window, with the repaint of
// the trajectory tab that shows it: it runs on every edit of the path and
// must stay well under a frame (16 ms).
//
// Beside it, its floor: a bare QPainter drawing as many wide strokes, thin
// lines and texts as the picture of the default path holds, into an image of
// the picture's size. The ratio of the two is what the recomputation, the
// layout and the repaint cost above the drawing itself.

#include "app/mainwindow.h"
#include "app/trajectorytab.h"
#include "platform/dialogs.h"
#include "platform/widgets/picturebox.h"

#include <QApplication>
#include <QEvent>
#include <QImage>
#include <QPainter>
#include <QTabWidget>
#include <QTest>
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

namespace {

constexpr int windowWidth = 3840;
constexpr int windowHeight = 2160;
constexpr int trajectoryPage = 2;

// Counts the paints of one widget.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* widget) : QObject(widget) { widget->installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

// The window on a 4K screen, active, with the trajectory tab in front: the
// first activation brings "Parametry wyjściowe" to the front, so the tab is
// chosen after it, as the user does.
struct TrajectoryWindow {
    platform::ScriptedDialogs dialogs;
    MainWindow window{dialogs};
    platform::PictureBox* picture = nullptr;

    bool open()
    {
        window.resize(windowWidth, windowHeight);
        window.show();
        QApplication::setActiveWindow(&window);
        if (!QTest::qWaitForWindowActive(&window))
            return false;
        window.pageControl()->setCurrentIndex(trajectoryPage);
        QApplication::processEvents();
        picture = window.findChild<platform::PictureBox*>(QStringLiteral("Image1"));
        return picture && picture->isVisible() && !picture->picture().isNull();
    }
};

void RysujTrajOn4K(benchmark::State& state)
{
    TrajectoryWindow shown;
    if (!shown.open()) {
        state.SkipWithError("the trajectory tab with its picture is not in front");
        return;
    }
    auto* counter = new PaintCounter(shown.picture);
    for (auto _ : state) {
        shown.window.trajectoryTab().RysujTraj();
        QApplication::processEvents();
    }
    if (counter->paints < state.iterations())
        state.SkipWithError("the picture was not repainted after every recomputation");
    if (!shown.dialogs.shown.empty())
        state.SkipWithError("the recomputation showed a dialog");
    if (shown.window.pageControl()->currentIndex() != trajectoryPage)
        state.SkipWithError("the trajectory tab left the front");
}

BENCHMARK(RysujTrajOn4K)->Unit(benchmark::kMillisecond);

// What the picture of the default path holds at this size: the two arcs
// drawn as runs of wide strokes, DC in two pieces and the two straights; the
// dimension, extension, ground and break lines, two obstacle strokes and the
// cursor line; the point letters, segment names, captions and depth names.
constexpr int wideStrokes = 975;
constexpr int thinLines = 31;

QSize pictureSize()
{
    TrajectoryWindow shown;
    return shown.open() ? shown.picture->picture().size() : QSize();
}

// Wide strokes along two circular arcs that fall from the end levels to the
// bottom, one point per stroke, as the arcs of the picture run.
void drawArcs(QPainter& painter, QSize size)
{
    painter.setPen(QPen(QColor(227, 135, 71), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    const int perArc = wideStrokes / 2;
    const double span = (size.width() - 144) / 2.0;
    const double drop = size.height() - 170.0;
    for (int arc = 0; arc < 2; ++arc) {
        const double left = 42 + arc * span;
        QPointF from(left + 0.5, 25.5 + (arc == 0 ? 0 : drop));
        const int strokes = arc == 0 ? perArc : wideStrokes - perArc;
        for (int i = 1; i <= strokes; ++i) {
            const double f = double(i) / strokes;
            const double fall = arc == 0 ? 1 - std::cos(f * M_PI / 2) : std::cos((1 - f) * M_PI / 2);
            const QPointF to(std::round(left + f * span) + 0.5, std::round(25 + fall * drop) + 0.5);
            painter.drawLine(from, to);
            from = to;
        }
    }
}

void drawLines(QPainter& painter, QSize size)
{
    painter.setPen(QPen(Qt::black, 1));
    const int bottom = size.height() - 1;
    for (int i = 0; i < thinLines; ++i) {
        if (i % 2 == 0)
            painter.drawLine(0, 25 + i, size.width() - 1, 25 + i);
        else
            painter.drawLine(42 + i * 100, 25, 42 + i * 100, bottom);
    }
}

void drawTexts(QPainter& painter, QSize size)
{
    const char* const letters[] = {"F", "A", "B", "D", "E", "C"};
    const char* const captions[] = {"L4",
                                    "L2",
                                    "L3",
                                    "L",
                                    "Punkt wejścia",
                                    "Punkt wyjścia",
                                    "Poziom wejścia",
                                    "Kierunek przewiertu --->",
                                    "<--- Kierunek wciągania rury",
                                    "Poziom wyjścia",
                                    "HC",
                                    "HD"};
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(13);
    font.setBold(true);
    auto write = [&](const char* text, int i) {
        painter.setFont(font);
        const QFontMetrics metrics = painter.fontMetrics();
        const QString shown = QString::fromUtf8(text);
        const QPoint at(40 + i * (size.width() - 300) / 18, size.height() - 60);
        painter.fillRect(QRect(at, QSize(metrics.horizontalAdvance(shown), metrics.height())), Qt::white);
        painter.setPen(Qt::black);
        painter.drawText(at.x(), at.y() + metrics.ascent(), shown);
    };
    int i = 0;
    for (const char* letter : letters)
        write(letter, i++);
    font.setPixelSize(11);
    font.setBold(false);
    for (const char* caption : captions)
        write(caption, i++);
}

void BarePainterFloorOn4K(benchmark::State& state)
{
    const QSize size = pictureSize();
    if (size.isEmpty()) {
        state.SkipWithError("no picture to take the size from");
        return;
    }
    QImage image;
    for (auto _ : state) {
        image = QImage(size, QImage::Format_RGB32);
        QPainter painter(&image);
        painter.fillRect(image.rect(), Qt::white);
        drawLines(painter, size);
        drawTexts(painter, size);
        drawArcs(painter, size);
    }
    if (image.pixel(42, 25) == qRgb(255, 255, 255))
        state.SkipWithError("the floor drew nothing");
    state.counters["width"] = size.width();
    state.counters["height"] = size.height();
}

BENCHMARK(BarePainterFloorOn4K)->Unit(benchmark::kMillisecond);

} // namespace
