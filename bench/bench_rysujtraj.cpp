// One full bore-path recomputation on a 4K-wide window, with the repaint of
// the trajectory tab that shows it: it runs on every edit of the path and
// must stay well under a frame (16 ms).
//
// Beside it, its floor: bare Qt filling an image of the picture's size white
// once, drawing into it the wide strokes of the path exactly as the picture
// has them and as many thin lines and texts of the picture's kinds, then
// showing it in a plain widget at the picture's place in a window of the
// same size, until that repaint is done too. The ratio of the two is what
// the recomputation, the layout and the program's widgets cost above drawing
// and showing the picture itself.
//
// Both run in one process on the same platform (offscreen by default, or an
// X server through QT_QPA_PLATFORM=xcb), in windows resized to 3840 x 2160.

#include "app/mainwindow.h"
#include "app/trajectorytab.h"
#include "design/design.h"
#include "design/rysunektrajektorii.h"
#include "design/ukladrysunku.h"
#include "platform/dialogs.h"
#include "platform/widgets/picturebox.h"

#include <QApplication>
#include <QEvent>
#include <QImage>
#include <QLine>
#include <QPainter>
#include <QTabWidget>
#include <QTest>
#include <benchmark/benchmark.h>

#include <utility>
#include <vector>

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
        if (!QTest::qWaitForWindowExposed(&window))
            return false;
        window.activateWindow();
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
    if (shown.picture->picture().pixel(42, 25) == qRgb(255, 255, 255))
        state.SkipWithError("the recomputation drew no path");
    if (!shown.dialogs.shown.empty())
        state.SkipWithError("the recomputation showed a dialog");
    if (shown.window.pageControl()->currentIndex() != trajectoryPage)
        state.SkipWithError("the trajectory tab left the front");
}

BENCHMARK(RysujTrajOn4K)->Unit(benchmark::kMillisecond);

// The picture the floor draws: its place in the program's window and the
// wide strokes of the path exactly as the program draws them (DC in two
// pieces, the two straights, the arcs as runs along the rows).
struct PathPicture {
    QRect place;
    std::vector<QLine> wideStrokes;
};

PathPicture pathPicture()
{
    TrajectoryWindow shown;
    if (!shown.open())
        return {};
    const design::Design& d = shown.window.design();
    const design::UkladWspolrzednych w(d.trajektoria, d.uklad);
    PathPicture picture{
        QRect(shown.picture->mapTo(&shown.window, QPoint(0, 0)), shown.picture->picture().size()),
        {{w.xD, w.yDno, w.xD + 26, w.yDno},
         {w.xD + 34, w.yDno, w.xCp, w.yDno},
         {w.xF, w.yWejscie, w.xE, w.yE},
         {w.xA, w.yWyjscie, w.xB, w.yB}}};
    for (const design::DrogaPiora& arc : {design::LukED(w), design::LukCB(w)}) {
        QPoint from = arc.Poczatek;
        for (const QPoint& to : arc.Punkty)
            picture.wideStrokes.emplace_back(std::exchange(from, to), to);
    }
    return picture;
}

// Round-ended strokes three pixels wide centred on the pixels, as the
// program draws every wide line.
void drawWideStrokes(QPainter& painter, const std::vector<QLine>& strokes)
{
    painter.setPen(QPen(QColor(227, 135, 71), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    const QPointF centre(0.5, 0.5);
    for (const QLine& stroke : strokes)
        painter.drawLine(QPointF(stroke.p1()) + centre, QPointF(stroke.p2()) + centre);
}

// As many thin lines as the picture of the default path has, of its kinds:
// four across the width (the ground in two pieces and the two dimension
// lines), eight down the depth of the path (the extension lines and the
// break marks) and nineteen short ones (the ticks, the depth dimensions, the
// two strokes of an obstacle's cross and the cursor line's own).
void drawLines(QPainter& painter, QSize size)
{
    painter.setPen(QPen(Qt::black, 1));
    for (int i = 0; i < 4; ++i)
        painter.drawLine(0, 25 + i * 60, size.width() - 1, 25 + i * 60);
    for (int i = 0; i < 8; ++i)
        painter.drawLine(42 + i * 450, 25, 42 + i * 450, 175);
    for (int i = 0; i < 19; ++i)
        painter.drawLine(60 + i * 180, 300, 67 + i * 180, 293);
}

// As many texts as the picture of the default path has, of the same fonts
// and lengths, each on the white brush.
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

// A plain widget that shows its image at its top-left corner, every pixel of
// it, in a window of the program's size.
class PictureView : public QWidget {
public:
    PictureView(QWidget* parent, QSize size) : QWidget(parent), image(size, QImage::Format_RGB32)
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

    QImage image;

protected:
    void paintEvent(QPaintEvent* /*event*/) override { QPainter(this).drawImage(0, 0, image); }
};

void BareDrawAndShowFloorOn4K(benchmark::State& state)
{
    const PathPicture picture = pathPicture();
    if (picture.place.isEmpty()) {
        state.SkipWithError("no picture to take the size from");
        return;
    }
    QWidget window;
    window.resize(windowWidth, windowHeight);
    const QSize size = picture.place.size();
    auto* view = new PictureView(&window, size);
    view->setGeometry(picture.place);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        state.SkipWithError("the window was not shown");
        return;
    }
    auto* counter = new PaintCounter(view);
    for (auto _ : state) {
        view->image.fill(Qt::white);
        {
            QPainter painter(&view->image);
            drawLines(painter, size);
            drawTexts(painter, size);
            drawWideStrokes(painter, picture.wideStrokes);
        }
        view->update();
        QApplication::processEvents();
    }
    if (counter->paints < state.iterations())
        state.SkipWithError("the picture was not repainted after every drawing");
    if (view->image.pixel(42, 25) == qRgb(255, 255, 255))
        state.SkipWithError("the floor drew nothing");
    state.counters["width"] = size.width();
    state.counters["height"] = size.height();
    state.counters["wide strokes"] = double(picture.wideStrokes.size());
}

BENCHMARK(BareDrawAndShowFloorOn4K)->Unit(benchmark::kMillisecond);

} // namespace
