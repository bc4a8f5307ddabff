#pragma once
// The drawing surface of a picture: a bitmap the canvas owns, a current pen
// position, moveTo and lineTo (the end point itself is not painted), textOut
// at a top-left corner on the current brush, fillRect with the brush; pen
// colour, width and style, brush colour, font size and bold. The program's
// drawings are built from pixel positions it computes and rounds itself, so
// nothing is antialiased: pixels land where the coordinates say, the same on
// every screen.
//
// Lines one pixel wide are rasterised here, pixel by pixel, so that the end
// point stays out exactly and a line drawn on from where the last one ended
// paints the corner once; wider lines are round-ended strokes centred on the
// pixels, so that a wide line covers the same pixels on both sides of its
// path. Fonts are Arial at 96 pixels per inch whatever the screen, so a text
// takes the same pixels everywhere.
//
// A picture of many operations draws inside a Batch: one painter stays open
// on the bitmap for the whole batch instead of one per stroke or text, and the
// change is reported once, when the batch ends, for one repaint of the view.
// The pixels are the same either way. The canvas is the only owner of its bitmap and can be neither
// copied nor moved: a new picture is started through clear() or setImage(),
// which close the batch's painter before the bitmap changes and open it again
// on the new one, so a batch stays whole whatever is drawn or started inside it.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>

#include <functional>
#include <memory>

class QPainter;

namespace platform {

enum class PenStyle { Solid, Dash };

class Canvas {
public:
    // `changed`, when given, is called after each drawing operation and each
    // clear() (inside a batch once, when the batch ends): the view repaints
    // from it.
    explicit Canvas(std::function<void()> changed = {});
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    // Keeps one painter open on the bitmap from its construction to its end;
    // batches nest, the outermost one closes the painter and reports the
    // change.
    class Batch {
    public:
        explicit Batch(Canvas& canvas);
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        Canvas& canvas_;
    };

    const QImage& image() const { return image_; }
    // A new picture of the size, filled with the colour, and the pen, brush
    // and font back at their defaults. While the size stays the same the
    // bitmap's memory is filled again rather than made anew.
    void clear(QSize size, const QColor& fill);
    // Draws from now on over a copy of the picture, in 32-bit colour (with
    // its alpha channel when it has one); a null picture leaves nothing to
    // draw on. The pen, brush and font stay as they are, and the change is not
    // reported: the owner that hands over a picture shows it itself.
    void setImage(const QImage& picture);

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
    // outside a batch; nothing is drawn on a null bitmap.
    template <typename Draw> void paint(Draw&& draw);
    void plotLine(QPoint from, QPoint to);
    void strokeLine(QPoint from, QPoint to);
    void replaceImage(QImage image);
    void openBatchPainter();
    void resetTools();
    void changed();

    QImage image_;
    std::function<void()> changed_;
    QPoint pen_;
    QColor penColor_;
    int penWidth_ = 1;
    PenStyle penStyle_ = PenStyle::Solid;
    QColor brushColor_;
    QFont font_;
    std::unique_ptr<QPainter> batchPainter_;
    int batchDepth_ = 0;
    bool changePending_ = false;
};

} // namespace platform
