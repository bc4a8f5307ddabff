#pragma once
// A GDI-like drawing surface over a QImage: a current pen position, MoveTo and
// LineTo (the end point itself is not painted), TextOut at a top-left corner
// on the current brush, FillRect with the brush; pen colour, width and style,
// brush colour, font size and bold. No antialiasing: pixels land where the
// coordinates say.
//
// Lines one pixel wide are rasterised here, pixel by pixel, so that the end
// point stays out exactly; wider lines are round-ended strokes centred on the
// pixels, so that a wide line covers the same pixels on both sides of its
// path. Fonts are Arial at 96 pixels per inch whatever the screen, so a text
// takes the same pixels everywhere.
//
// A picture of many operations draws inside a Batch: one painter stays open
// on the image for the whole batch instead of one per stroke or text, and the
// view is asked for one repaint when the batch ends. The pixels are the same
// either way.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>

#include <memory>

class QPainter;
class QWidget;

namespace platform {

enum class PenStyle { Solid, Dash };

class Canvas {
public:
    // The image must be of Format_RGB32 or Format_ARGB32; the view, when given,
    // is repainted after each drawing operation.
    explicit Canvas(QImage* image, QWidget* view = nullptr);
    ~Canvas();
    Canvas(Canvas&&) noexcept;
    Canvas& operator=(Canvas&&) noexcept;

    // Keeps one painter open on the image from its construction to its end;
    // batches nest, the outermost one ends the painter and asks the view for
    // its repaint. The image is neither replaced, read nor shown meanwhile.
    class Batch {
    public:
        explicit Batch(Canvas& canvas);
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        Canvas& canvas_;
    };

    void setPenColor(const QColor& color) { penColor_ = color; }
    void setPenWidth(int width) { penWidth_ = width; }
    void setPenStyle(PenStyle style) { penStyle_ = style; }
    void setBrushColor(const QColor& color) { brushColor_ = color; }
    void setFontSize(int points);
    void setFontBold(bool bold) { font_.setBold(bold); }

    void moveTo(int x, int y);
    void lineTo(int x, int y);
    void textOut(int x, int y, const QString& text);
    // Fills the pixels of the rectangle (QRect's width and height, so a
    // rectangle from (left, top) to (right, bottom) exclusive is
    // QRect(left, top, right - left, bottom - top)).
    void fillRect(const QRect& rect);
    QPoint penPos() const { return pen_; }

private:
    // Runs the drawing with the batch's painter, or with a painter of its own
    // outside a batch; nothing is drawn on a null image.
    template <typename Draw> void paint(Draw&& draw);
    void plotLine(QPoint from, QPoint to);
    void strokeLine(QPoint from, QPoint to);
    void changed();

    QImage* image_;
    QWidget* view_;
    QPoint pen_;
    QColor penColor_ = Qt::black;
    int penWidth_ = 1;
    PenStyle penStyle_ = PenStyle::Solid;
    QColor brushColor_ = Qt::white;
    QFont font_;
    std::unique_ptr<QPainter> batchPainter_;
    int batchDepth_ = 0;
    bool repaintPending_ = false;
};

} // namespace platform
