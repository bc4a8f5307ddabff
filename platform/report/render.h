#pragma once
// Draws a prepared page with QPainter on any device and at any resolution.

#include "platform/report/prepared.h"

#include <QImage>

class QPainter;

namespace platform::report {

// Draws the page scaled uniformly to fit target (device coordinates of the
// painter) and centred in it; the painter's state is kept.
void renderPage(const PreparedPage& page, QPainter& painter, const QRectF& target);

// The page on white at the given resolution (96 dpi: one pixel per unit).
QImage renderPageImage(const PreparedPage& page, double dpi);

} // namespace platform::report
