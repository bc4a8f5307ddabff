#include "combobox.h"

#include "fieldsupport.h"
#include "platform/activecontrol.h"
#include "wheel.h"

namespace platform {

ComboBox::ComboBox(QWidget* parent) : QComboBox(parent)
{
    setEditable(false);
    // Qt's default would also give the list the focus when the wheel turns
    // over it; the list takes the focus by a click or the keyboard only.
    setFocusPolicy(Qt::StrongFocus);
    connect(this, &QComboBox::activated, this, &ComboBox::changed);
    connect(this, &QComboBox::activated, this, [this] { noteEdited(*this); });
}

void ComboBox::setItemIndex(int index)
{
    if (index < -1 || index >= count())
        return;
    QComboBox::setCurrentIndex(index);
}

void ComboBox::customEvent(QEvent* event)
{
    if (event->type() == ExitEvent::type())
        Q_EMIT exited();
}

void ComboBox::wheelEvent(QWheelEvent* event)
{
    if (detail::takesWheel(*this, *event))
        QComboBox::wheelEvent(event);
}

bool ComboBox::focusNextPrevChild(bool next)
{
    if (detail::takenAway(*this))
        return detail::focusContainerOf(*this);
    return QComboBox::focusNextPrevChild(next);
}

} // namespace platform
