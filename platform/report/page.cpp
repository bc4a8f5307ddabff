/*
 * Holds a page's paper geometry and its bands, and converts millimetres into report units. The
 * page owns its bands, which share the report's ObjectNames. The body height is the space left
 * between the first page header and the first page footer.
 */
#include "platform/report/page.h"

#include "platform/report/objectnames.h"

namespace platform::report {

Page::Page(QString name, bool dataPage, ObjectNames& names)
    : name_(std::move(name)), dataPage_(dataPage), names_(names)
{
}

Page::~Page() = default;

double Page::bandWidth() const
{
    // Millimetres to units. With the defaults it is 190 mm times unitsPerMm.
    return (paperWidth - leftMargin - rightMargin) * unitsPerMm;
}

double Page::bodyHeight() const
{
    // Only the first header and footer of each kind count, and only while visible.
    const auto visibleHeight = [](const Band* band) { return band && band->visible ? band->height : 0.0; };
    return (paperHeight - topMargin - bottomMargin) * unitsPerMm - visibleHeight(pageHeader()) -
           visibleHeight(pageFooter());
}

Band& Page::addBand(BandKind kind, const QString& name)
{
    // The band's name is reserved so no object is later given the same name.
    names_.reserve(name);
    bands_.push_back(std::make_unique<Band>(kind, name, names_));
    return *bands_.back();
}

Band* Page::findBand(const QString& name) const
{
    // Case-insensitive; the first match wins when names repeat.
    for (const auto& band : bands_)
        if (band->name().compare(name, Qt::CaseInsensitive) == 0)
            return band.get();
    return nullptr;
}

Band* Page::firstOf(BandKind kind) const
{
    for (const auto& band : bands_)
        if (band->kind() == kind)
            return band.get();
    return nullptr;
}

Band* Page::pageHeader() const
{
    return firstOf(BandKind::PageHeader);
}

Band* Page::pageFooter() const
{
    return firstOf(BandKind::PageFooter);
}

} // namespace platform::report
