#pragma once
// What a rendered drawing must show to be more than a blank or a broken page.

#include <QColor>
#include <QImage>

namespace datatests {

// Pixels within a JPEG's colour noise of the given colour.
int pixelsNear(const QImage& image, QColor colour);
// Share of dark pixels (lines and texts), from 0 to 1.
double inkShare(const QImage& image);

} // namespace datatests
