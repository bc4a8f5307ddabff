#pragma once
// A prepared report: pages of positioned, evaluated items in report units
// (1/96 inch) from the paper's top-left corner, ready to be drawn at any
// resolution.

#include "platform/report/style.h"

#include <QImage>
#include <QLineF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <vector>

namespace platform::report {

struct PreparedText {
    QString objectName;
    QRectF frame; // the part of the object on this page
    Font font;
    QColor fill; // invalid: transparent
    struct Line {
        QString text;
        QPointF baseline; // start of the line's baseline
    };
    std::vector<Line> lines;

    QString text() const; // the lines joined by line breaks
};

struct PreparedImage {
    QString objectName;
    QRectF frame;  // clip
    QRectF target; // where the whole picture is drawn
    QImage image;
    bool smooth = false;
};

struct PreparedLine {
    QLineF line;
    QColor color;
    double width = 1.0;
    LineStyle style = LineStyle::Solid;
};

struct PreparedPage {
    QSizeF size; // paper size in report units
    std::vector<PreparedText> texts;
    std::vector<PreparedImage> images;
    std::vector<PreparedLine> lines;

    // All texts of the page in drawing order, one line each.
    QStringList textLines() const;
    // The text or image of that object on this page; nullptr when absent.
    const PreparedText* findText(const QString& objectName) const;
    const PreparedImage* findImage(const QString& objectName) const;
    // Moves everything on the page by offset.
    void translate(QPointF offset);
};

struct PreparedReport {
    std::vector<PreparedPage> pages;
    // Expressions that named no variable; they are printed as written.
    QStringList unresolved;

    int pageCount() const { return static_cast<int>(pages.size()); }
};

} // namespace platform::report
