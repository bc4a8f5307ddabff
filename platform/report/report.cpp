/*
 * Keeps a report's pages, its shared ObjectNames object and its variables, and answers name
 * lookups across them. Each Page is built with a reference to that ObjectNames object, which is
 * why clear empties the names along with the pages. prepare passes the pages and variables to
 * prepareReport.
 */
#include "platform/report/report.h"

#include "platform/errors.h"
#include "platform/report/objectnames.h"
#include "platform/report/preparation.h"
#include "platform/report/templatereader.h"

namespace platform::report {

Report::Report() : names_(std::make_unique<ObjectNames>()) {}

Report::~Report() = default;

void Report::loadTemplate(const QString& path)
{
    // The report is emptied before reading, and emptied again if reading throws, so a failed load
    // never leaves part of a template behind. The exception is rethrown unchanged.
    clear();
    try {
        readTemplate(path, *this);
    } catch (...) {
        clear();
        throw;
    }
}

void Report::clear()
{
    pages_.clear();
    names_->clear();
    variables_.clear();
}

Page& Report::page(int index) const
{
    if (index < 0 || index >= pageCount())
        throw Error(
            QStringLiteral("Raport nie ma strony o numerze %1 (stron: %2)").arg(index).arg(pageCount()));
    return *pages_[static_cast<std::size_t>(index)];
}

Page& Report::addPage(const QString& name, bool dataPage)
{
    names_->reserve(name);
    // The name is passed to names_ before the Page that refers to names_ is created.
    pages_.push_back(std::make_unique<Page>(name, dataPage, *names_));
    return *pages_.back();
}

// Lookups ignore case and return the first match in template order.
Page* Report::findPage(const QString& name) const
{
    for (const auto& page : pages_)
        if (page->name().compare(name, Qt::CaseInsensitive) == 0)
            return page.get();
    return nullptr;
}

Band* Report::findBand(const QString& name) const
{
    for (const auto& page : pages_)
        if (Band* band = page->findBand(name))
            return band;
    return nullptr;
}

ReportObject* Report::findObject(const QString& name) const
{
    for (const auto& page : pages_)
        for (const auto& band : page->bands())
            if (ReportObject* object = band->findObject(name))
                return object;
    return nullptr;
}

Band& Report::masterData(const QString& name) const
{
    Band* band = findBand(name);
    if (!band) {
        // The messages tell two cases apart. A name that belongs to an object, a page or a band of
        // another kind gets the "not a data band" message; a name found nowhere gets the "missing"
        // message.
        if (findObject(name) || findPage(name))
            throw Error(QStringLiteral("Obiekt „%1” szablonu raportu nie jest pasmem danych").arg(name));
        throw Error(QStringLiteral("W szablonie raportu brak pasma danych „%1”").arg(name));
    }
    if (band->kind() != BandKind::MasterData)
        throw Error(QStringLiteral("Obiekt „%1” szablonu raportu nie jest pasmem danych").arg(name));
    return *band;
}

PreparedReport Report::prepare() const
{
    return prepareReport(pages_, variables_);
}

} // namespace platform::report
