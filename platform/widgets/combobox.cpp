#include "combobox.h"

#include "fieldsupport.h"

namespace platform {

ComboBox::ComboBox(QWidget* parent) : QComboBox(parent)
{
    setEditable(false);
    connect(this, &QComboBox::activated, this, &ComboBox::changed);
}

void ComboBox::setItemIndex(int index)
{
    if (index < -1 || index >= count())
        return;
    QComboBox::setCurrentIndex(index);
}

void ComboBox::focusOutEvent(QFocusEvent* event)
{
    QComboBox::focusOutEvent(event);
    if (detail::fieldWasLeft(*this, *event))
        Q_EMIT exited();
}

bool ComboBox::focusNextPrevChild(bool next)
{
    if (!isEnabled())
        return detail::focusContainerOfDisabledField(*this);
    return QComboBox::focusNextPrevChild(next);
}

} // namespace platform
