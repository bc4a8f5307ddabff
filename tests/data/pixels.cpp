/*
 * Measures rendered pictures for the data tests: pixelsNear counts pixels whose red, green and
 * blue each lie within 40 levels of a colour, and inkShare gives the fraction of pixels whose grey
 * level is below 110.
 */
#include "pixels.h"

#include <cstdlib>

namespace datatests {
namespace {

// JPEG compression moves thin coloured lines by a few tens of levels per channel.
constexpr int colourTolerance = 40;
// Grey levels run 0 to 255; a pixel under 110 counts as ink.
constexpr int darkLevel = 110;

} // namespace

int pixelsNear(const QImage& image, QColor colour)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    int count = 0;
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x) {
            // With the bore path colour (227, 135, 71), a pixel (250, 110, 90) counts: its
            // differences 23, 25 and 19 are all within 40.
            if (std::abs(qRed(line[x]) - colour.red()) <= colourTolerance &&
                std::abs(qGreen(line[x]) - colour.green()) <= colourTolerance &&
                std::abs(qBlue(line[x]) - colour.blue()) <= colourTolerance)
                ++count;
        }
    }
    return count;
}

double inkShare(const QImage& image)
{
    const QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
    long dark = 0;
    for (int y = 0; y < grey.height(); ++y) {
        const uchar* line = grey.constScanLine(y);
        for (int x = 0; x < grey.width(); ++x)
            dark += line[x] < darkLevel ? 1 : 0;
    }
    // An image with no pixels gives 0 divided by 0, which is NaN.
    return double(dark) / (double(grey.width()) * grey.height());
}

} // namespace datatests
