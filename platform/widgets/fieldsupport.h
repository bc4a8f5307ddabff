#pragma once
// What the field widgets share: where the focus of a field disabled or hidden
// under it goes, and how a field's colour lands in its palette.

#include <QColor>
#include <QGroupBox>
#include <QPalette>
#include <QWidget>

namespace platform::detail {

// Whether the program disabled or hid the field: when Qt then asks it for the
// next control, its focus goes to a container instead.
inline bool takenAway(const QWidget& field)
{
    return !field.isEnabled() || field.isHidden();
}

// Qt gives the focus of a field disabled or hidden while it holds it to the
// next control of the tab chain, selecting the text of a field there, so that
// the next key typed would replace a value the user never touched. Our fields
// give it to the nearest enabled container around them instead, which takes
// no keys; a group box is passed over, as it hands a focus it receives on to
// its first field. Returns false when no container can take it (Qt then
// clears the focus).
inline bool focusContainerOf(QWidget& field)
{
    for (QWidget* container = field.parentWidget(); container; container = container->parentWidget()) {
        if (container->isEnabled() && qobject_cast<QGroupBox*>(container) == nullptr) {
            container->setFocus(Qt::OtherFocusReason);
            return true;
        }
    }
    return false;
}

// Sets the colour in every colour group, so that a disabled or inactive field
// keeps the colour the program gave it.
inline void setPaletteColor(QWidget& widget, QPalette::ColorRole role, const QColor& color)
{
    QPalette palette = widget.palette();
    palette.setColor(role, color);
    widget.setPalette(palette);
}

} // namespace platform::detail
