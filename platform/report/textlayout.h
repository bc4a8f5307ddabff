#pragma once
// Measuring and breaking report text in report units, independent of the
// device it is later drawn on: fonts are measured unhinted at ten times their
// size on a 96-dpi reference, so a line breaks at the same word on screen, on
// paper and in the PDF.
//
// A font of s points is drawn s × 96/72 pixels high rounded to whole pixels
// (10 points: 13 units), and
// the lines of a text follow each other by that height plus the line spacing;
// templates were laid out for exactly these heights.

#include "platform/report/style.h"

#include <QFont>
#include <QString>

#include <vector>

class QPaintDevice;

namespace platform::report {

struct TextLines {
    std::vector<QString> lines;
    std::vector<double> widths; // natural width of each line
    // The line is a whole paragraph written in capitals ("DANE WYJŚCIOWE",
    // "INWESTOR:"), as a heading or a label is.
    std::vector<bool> capitals;
    double pitch = 0;  // distance between baselines: font height + line spacing
    double ascent = 0; // baseline below a line's top
    double widest() const;
    double height() const { return pitch * static_cast<double>(lines.size()); }
};

// Breaks text at its line breaks and, when wrap is set and width > 0, between
// words (inside a word only when the word alone is too wide).
TextLines layoutText(const QString& text, const Font& font, double width, bool wrap, double lineSpacing);

// The font's height in units (whole pixels at 96 dpi).
int fontPixels(const Font& font);

// The font to draw with on that device so that it is fontPixels() units high
// under a painter that maps report units to device pixels.
QFont paintFont(const Font& font, const QPaintDevice& device);

} // namespace platform::report
