/*
 * Parses the attribute texts of report templates into typed values. Every parser trims the text
 * and matches names without regard to case through lookup(). A text it cannot read gives nullopt,
 * which the template reader turns into a damaged-template error. Bit-flag attributes accept either
 * a number or a comma-separated list of names through flags(). Colours, whether named or numeric,
 * go through colorFromNumber into QColor.
 */
#include "platform/report/templatevalues.h"

#include <QStringList>

#include <array>
#include <cmath>
#include <utility>

namespace platform::report {

namespace {

// A linear scan in table order where the first matching name wins, so "true" and "TRUE" both match
// True.
template <typename T, std::size_t N>
std::optional<T> lookup(const QString& text, const std::array<std::pair<const char*, T>, N>& names)
{
    for (const auto& [name, value] : names)
        if (text.compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
            return value;
    return std::nullopt;
}

// A number, or a comma-separated list of names, read as bit flags.
std::optional<int> flags(const QString& text, const std::array<std::pair<const char*, int>, 4>& names)
{
    // A plain number is returned as the bits as it is, unknown bits included.
    bool ok = false;
    const int number = text.trimmed().toInt(&ok);
    if (ok)
        return number;
    int result = 0;
    // Empty parts are dropped, so "ftLeft,,ftTop" gives 1 | 4 = 5; a single unknown name rejects
    // the whole text.
    for (const QString& part : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const auto bit = lookup(part.trimmed(), names);
        if (!bit)
            return std::nullopt;
        result |= *bit;
    }
    return result;
}

// The pack's colour numbers: 0x00BBGGRR, system colours with the high bit set.
std::optional<QColor> colorFromNumber(qint64 number)
{
    // The number is cut to 32 bits so that a negative one keeps its bit pattern: -2147483640
    // becomes 0x80000008.
    const quint32 value = static_cast<quint32>(number);
    if (value == 0x1FFFFFFFu || value == 0x20000000u)
        return QColor(); // clNone, clDefault
    // System colours are told apart by their low byte alone. 0x80000008 has index 8 and falls to
    // the default case, black.
    if ((value & 0xFF000000u) == 0x80000000u) {
        switch (value & 0xFFu) {
        case 5:  // clWindow
        case 14: // clHighlightText
            return QColor(Qt::white);
        case 15: // clBtnFace
            return QColor(0xF0, 0xF0, 0xF0);
        case 16: // clBtnShadow
        case 17: // clGrayText
            return QColor(0xA0, 0xA0, 0xA0);
        default:
            return QColor(Qt::black); // clWindowText and the other text colours
        }
    }
    // Any other value above 24 bits is not a colour.
    if (value > 0xFFFFFFu)
        return std::nullopt;
    // Red is the low byte, so 0x0000FF gives pure red and 0xFF0000 gives pure blue.
    return QColor(static_cast<int>(value & 0xFF), static_cast<int>((value >> 8) & 0xFF),
                  static_cast<int>((value >> 16) & 0xFF));
}

} // namespace

std::optional<double> templateNumber(const QString& text)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<bool> templateBoolean(const QString& text)
{
    static constexpr std::array<std::pair<const char*, bool>, 4> names{
        {{"True", true}, {"False", false}, {"1", true}, {"0", false}}};
    return lookup(text.trimmed(), names);
}

std::optional<QColor> templateColor(const QString& text)
{
    // Each name maps to the number a numeric attribute would carry, so named and numeric colours
    // share colorFromNumber.
    static constexpr std::array<std::pair<const char*, qint64>, 21> names{{
        {"clBlack", 0x000000},        {"clMaroon", 0x000080},   {"clGreen", 0x008000},
        {"clOlive", 0x008080},        {"clNavy", 0x800000},     {"clPurple", 0x800080},
        {"clTeal", 0x808000},         {"clGray", 0x808080},     {"clSilver", 0xC0C0C0},
        {"clRed", 0x0000FF},          {"clLime", 0x00FF00},     {"clYellow", 0x00FFFF},
        {"clBlue", 0xFF0000},         {"clFuchsia", 0xFF00FF},  {"clAqua", 0xFFFF00},
        {"clWhite", 0xFFFFFF},        {"clNone", 0x1FFFFFFF},   {"clDefault", 0x20000000},
        {"clWindowText", 0x80000008}, {"clWindow", 0x80000005}, {"clBtnFace", 0x8000000F},
    }};
    const QString trimmed = text.trimmed();
    if (const auto named = lookup(trimmed, names))
        return colorFromNumber(*named);
    bool ok = false;
    const qint64 number = trimmed.toLongLong(&ok);
    // The range admits both the signed and the unsigned form of a 32-bit colour number.
    if (!ok || number < -0x80000000LL || number > 0xFFFFFFFFLL)
        return std::nullopt;
    return colorFromNumber(number);
}

std::optional<BandAlign> templateBandAlign(const QString& text)
{
    static constexpr std::array<std::pair<const char*, BandAlign>, 5> names{{{"baNone", BandAlign::None},
                                                                             {"baLeft", BandAlign::Left},
                                                                             {"baRight", BandAlign::Right},
                                                                             {"baCenter", BandAlign::Center},
                                                                             {"baWidth", BandAlign::Width}}};
    return lookup(text.trimmed(), names);
}

std::optional<HAlign> templateHAlign(const QString& text)
{
    static constexpr std::array<std::pair<const char*, HAlign>, 4> names{{{"haLeft", HAlign::Left},
                                                                          {"haRight", HAlign::Right},
                                                                          {"haCenter", HAlign::Center},
                                                                          {"haBlock", HAlign::Block}}};
    return lookup(text.trimmed(), names);
}

std::optional<VAlign> templateVAlign(const QString& text)
{
    static constexpr std::array<std::pair<const char*, VAlign>, 3> names{
        {{"vaTop", VAlign::Top}, {"vaCenter", VAlign::Center}, {"vaBottom", VAlign::Bottom}}};
    return lookup(text.trimmed(), names);
}

std::optional<LineStyle> templateLineStyle(const QString& text)
{
    static constexpr std::array<std::pair<const char*, LineStyle>, 4> names{
        {{"fsSolid", LineStyle::Solid},
         {"fsDash", LineStyle::Dash},
         {"fsDot", LineStyle::Dot},
         {"fsDouble", LineStyle::Double}}};
    return lookup(text.trimmed(), names);
}

std::optional<Frame> templateFrameEdges(const QString& text)
{
    static constexpr std::array<std::pair<const char*, int>, 4> names{
        {{"ftLeft", 1}, {"ftRight", 2}, {"ftTop", 4}, {"ftBottom", 8}}};
    const auto bits = flags(text, names);
    if (!bits)
        return std::nullopt;
    Frame frame;
    // Bits above 8 are ignored.
    frame.left = (*bits & 1) != 0;
    frame.right = (*bits & 2) != 0;
    frame.top = (*bits & 4) != 0;
    frame.bottom = (*bits & 8) != 0;
    return frame;
}

bool applyTemplateFontStyle(const QString& text, Font& font)
{
    static constexpr std::array<std::pair<const char*, int>, 4> names{
        {{"fsBold", 1}, {"fsItalic", 2}, {"fsUnderline", 4}, {"fsStrikeOut", 8}}};
    const auto bits = flags(text, names);
    if (!bits)
        return false;
    // fsStrikeOut (bit 8) is accepted, so a style containing it still parses, but only bold,
    // italic and underline reach the font. Each of the three is set or cleared.
    font.bold = (*bits & 1) != 0;
    font.italic = (*bits & 2) != 0;
    font.underline = (*bits & 4) != 0;
    return true;
}

} // namespace platform::report
