#include "combobox.h"

#include "fieldsupport.h"
#include "platform/activecontrol.h"

namespace platform {

ComboBox::ComboBox(QWidget* parent) : QComboBox(parent)
{
    setEditable(false);
    connect(this, &QComboBox::activated, this, &ComboBox::changed);
    followActiveControls();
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

bool ComboBox::focusNextPrevChild(bool next)
{
    if (!isEnabled())
        return detail::focusContainerOfDisabledField(*this);
    return QComboBox::focusNextPrevChild(next);
}

} // namespace platform
