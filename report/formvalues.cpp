/*
 * Answers the report's questions about the window by finding each control by object name through
 * widget and reading it: texts and item indices through Qt properties, ticks through
 * QAbstractButton, and a string grid cell by cell.
 */
#include "report/formvalues.h"

#include "platform/findcontrol.h"
#include "platform/widgets/stringgrid.h"

#include <QAbstractButton>
#include <QVariant>
#include <QWidget>

#include <stdexcept>
#include <string>

namespace report {

QWidget& WindowValues::widget(const char* name) const
{
    return platform::control<QWidget>(window_, name);
}

QString WindowValues::text(const char* name) const
{
    // A control without a "text" property gives an invalid QVariant, which reads as an empty
    // string rather than failing.
    return widget(name).property("text").toString();
}

int WindowValues::itemIndex(const char* name) const
{
    // An invalid QVariant here reads as 0, the first item.
    return widget(name).property("currentIndex").toInt();
}

bool WindowValues::checked(const char* name) const
{
    QWidget& found = widget(name);
    auto* button = qobject_cast<QAbstractButton*>(&found);
    if (button == nullptr)
        throw std::logic_error(std::string("not a check box or radio button: ") + name);
    return button->isChecked();
}

bool WindowValues::enabled(const char* name) const
{
    QWidget& found = widget(name);
    // Asking relative to the direct parent ignores every ancestor's state and reflects only this
    // control's own flag.
    return found.isEnabledTo(found.parentWidget());
}

std::vector<QStringList> WindowValues::grid(const char* name) const
{
    auto* found = qobject_cast<platform::StringGrid*>(&widget(name));
    if (found == nullptr)
        throw std::logic_error(std::string("not a string grid: ") + name);
    std::vector<QStringList> rows;
    // Row 0 is included, so the title row comes first.
    for (int row = 0; row < found->rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < found->columnCount(); ++column)
            cells << found->cell(column, row);
        rows.push_back(cells);
    }
    return rows;
}

} // namespace report
