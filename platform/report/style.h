#pragma once
// Units and the small value types shared by every report object.
//
// Positions and sizes are in report units of 1/96 inch (at 96 dpi one unit is
// one pixel); paper sizes and margins are in millimetres, as report templates
// store them.

#include <QColor>
#include <QString>

namespace platform::report {

inline constexpr double unitsPerInch = 96.0;
// The report pack converts millimetres with this rounded factor; keeping it
// makes widths computed from margins (633.449228 for A4 less 2 × 21.2 mm)
// match the positions stored in templates to the last digit.
inline constexpr double unitsPerMm = 3.77953;

// Where an object is placed across its band; None keeps its own Left.
enum class BandAlign { None, Left, Right, Center, Width };
enum class HAlign { Left, Right, Center, Block };
enum class VAlign { Top, Center, Bottom };
enum class LineStyle { Solid, Dash, Dot, Double };

struct Font {
    QString name = QStringLiteral("Arial");
    double size = 10.0; // points
    int charset = 1;    // kept for templates; text is Unicode throughout
    QColor color = Qt::black;
    bool bold = false;
    bool italic = false;
    bool underline = false;
};

// The lines drawn along the edges of a text or a table cell.
struct Frame {
    bool left = false;
    bool top = false;
    bool right = false;
    bool bottom = false;
    QColor color = Qt::black;
    double width = 1.0;
    LineStyle style = LineStyle::Solid;

    bool any() const { return left || top || right || bottom; }
    void setAll(bool on) { left = top = right = bottom = on; }
};

} // namespace platform::report
