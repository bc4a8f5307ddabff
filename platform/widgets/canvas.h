#pragma once
// A GDI-like drawing surface over a QImage: a current pen position, MoveTo and
// LineTo (the end point itself is not painted), TextOut at a top-left corner
// on the current brush, FillRect with the brush; pen colour, width and style,
// brush colour, font size and bold. No antialiasing: pixels land where the
// coordinates say.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>

namespace platform {

enum class PenStyle { Solid, Dash };

class Canvas {
public:
    explicit Canvas(QImage* image);

    void setPenColor(const QColor& color) { penColor_ = color; }
    void setPenWidth(int width) { penWidth_ = width; }
    void setPenStyle(PenStyle style) { penStyle_ = style; }
    void setBrushColor(const QColor& color) { brushColor_ = color; }
    void setFontSize(int points) { font_.setPointSize(points); }
    void setFontBold(bool bold) { font_.setBold(bold); }

    void moveTo(int x, int y);
    void lineTo(int x, int y);
    void textOut(int x, int y, const QString& text);
    void fillRect(const QRect& rect);
    QPoint penPos() const { return pen_; }

private:
    QImage* image_;
    QPoint pen_;
    QColor penColor_ = Qt::black;
    int penWidth_ = 1;
    PenStyle penStyle_ = PenStyle::Solid;
    QColor brushColor_ = Qt::white;
    QFont font_;
};

} // namespace platform
