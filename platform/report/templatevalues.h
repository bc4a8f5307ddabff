#pragma once
// Attribute values of report templates: numbers, booleans, colours and the
// pack's enumerations. Each reader returns nullopt for a text it cannot read.

#include "platform/report/style.h"

#include <QColor>
#include <QString>

#include <optional>

namespace platform::report {

std::optional<double> templateNumber(const QString& text);
std::optional<bool> templateBoolean(const QString& text);
// An invalid QColor stands for "no colour" (clNone).
std::optional<QColor> templateColor(const QString& text);
std::optional<BandAlign> templateBandAlign(const QString& text);
std::optional<HAlign> templateHAlign(const QString& text);
std::optional<VAlign> templateVAlign(const QString& text);
std::optional<LineStyle> templateLineStyle(const QString& text);
// The edges of Frame.Typ; the other members of the result are left default.
std::optional<Frame> templateFrameEdges(const QString& text);
// Font.Style bits into the font.
bool applyTemplateFontStyle(const QString& text, Font& font);

} // namespace platform::report
