/*
 * Measures and breaks report text against a fixed reference image instead of the target device.
 * layoutText builds an unhinted font at measureScale times fontPixels, splits the text into
 * paragraphs and lets QTextLayout break each one. It then divides every measure back by
 * measureScale. paintFont later picks the point size that yields the same pixel height on a real
 * device.
 */
#include "platform/report/textlayout.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPaintDevice>
#include <QRegularExpression>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace platform::report {

namespace {

// Fonts are measured this many times larger, and widths and the ascent are divided back; a 13-unit
// font is measured at 130 pixels.
constexpr int measureScale = 10;
constexpr double pointsPerInch = 72.0;

QFont baseFont(const Font& font)
{
    QFont result(font.name);
    result.setBold(font.bold);
    result.setItalic(font.italic);
    result.setUnderline(font.underline);
    result.setHintingPreference(QFont::PreferNoHinting);
    return result;
}

const QImage& referenceDevice()
{
    // Built once on first use. Its dots per meter come from unitsPerInch, so metrics taken against
    // it are in report units.
    static const QImage device = [] {
        QImage image(1, 1, QImage::Format_RGB32);
        const int dotsPerMeter = qRound(unitsPerInch / 0.0254);
        image.setDotsPerMeterX(dotsPerMeter);
        image.setDotsPerMeterY(dotsPerMeter);
        return image;
    }();
    return device;
}

QStringList paragraphs(const QString& text)
{
    // \r\n is listed before \r so that a Windows line end counts as one break, not two breaks with
    // an empty paragraph between them.
    static const QRegularExpression breaks(QStringLiteral("\r\n|\r|\n|\u2028|\u2029"));
    return text.split(breaks);
}

// Letters, none of them small.
bool writtenInCapitals(const QString& paragraph)
{
    // True only when there is at least one letter and no lower-case character: "INWESTOR:"
    // qualifies, while "123" and "Dane" do not.
    bool letter = false;
    for (const QChar c : paragraph) {
        if (c.isLower())
            return false;
        letter = letter || c.isLetter();
    }
    return letter;
}

} // namespace

double TextLines::widest() const
{
    return widths.empty() ? 0.0 : *std::max_element(widths.begin(), widths.end());
}

TextLines layoutText(const QString& text, const Font& font, double width, bool wrap, double lineSpacing)
{
    QFont measured = baseFont(font);
    measured.setPixelSize(fontPixels(font) * measureScale);
    const QFontMetricsF metrics(measured, &referenceDevice());
    TextLines result;
    // The pitch uses the rounded pixel height, not the font's metric height. A 10-point font with
    // spacing 2 gives 13 + 2 = 15.
    result.pitch = fontPixels(font) + lineSpacing;
    result.ascent = metrics.ascent() / measureScale;

    QTextOption option;
    option.setWrapMode(wrap && width > 0 ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    for (const QString& paragraph : paragraphs(text)) {
        // An empty paragraph still takes a line of zero width, so blank lines keep their height.
        if (paragraph.isEmpty()) {
            result.lines.emplace_back();
            result.widths.push_back(0);
            result.capitals.push_back(false);
            continue;
        }
        const std::size_t first = result.lines.size();
        QTextLayout layout(paragraph, measured, &referenceDevice());
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            // Without a width, the limit is effectively unbounded.
            line.setLineWidth(width > 0 ? width * measureScale : 1e9);
            QString part = paragraph.mid(line.textStart(), line.textLength());
            // Trailing blanks are dropped from the stored text, but the width still comes from
            // naturalTextWidth.
            while (!part.isEmpty() && part.back().isSpace())
                part.chop(1);
            result.lines.push_back(part);
            result.widths.push_back(line.naturalTextWidth() / measureScale);
        }
        layout.endLayout();
        // A line is marked as capitals only when its paragraph fits on one line; every line of a
        // wrapped paragraph gets false.
        const bool oneLine = result.lines.size() == first + 1;
        for (std::size_t i = first; i < result.lines.size(); ++i)
            result.capitals.push_back(oneLine && writtenInCapitals(paragraph));
    }
    return result;
}

int fontPixels(const Font& font)
{
    // 10 points × 96 / 72 = 13.33, which rounds to 13; the result is never below one pixel.
    return std::max(1, static_cast<int>(std::lround(font.size * unitsPerInch / pointsPerInch)));
}

QFont paintFont(const Font& font, const QPaintDevice& device)
{
    QFont result = baseFont(font);
    // On a 96-dpi device a 13-pixel font becomes 13 × 72 / 96 = 9.75 points. The max guards
    // against a device reporting zero dpi.
    result.setPointSizeF(fontPixels(font) * pointsPerInch / std::max(device.logicalDpiY(), 1));
    return result;
}

} // namespace platform::report
