#pragma once
// A page of a report. A data page only holds data sources and is never
// printed; a report page prints its bands on paper of its size.

#include "platform/report/band.h"

#include <QString>

#include <memory>
#include <vector>

namespace platform::report {

class Page {
public:
    Page(QString name, bool dataPage, ObjectNames& names);
    Page(const Page&) = delete;
    Page& operator=(const Page&) = delete;
    ~Page();

    const QString& name() const { return name_; }
    bool isDataPage() const { return dataPage_; }

    bool visible = true;
    // Paper and margins in millimetres; A4 by default.
    double paperWidth = 210;
    double paperHeight = 297;
    double leftMargin = 10;
    double rightMargin = 10;
    double topMargin = 10;
    double bottomMargin = 10;
    // Left and right margins swap on even pages.
    bool mirrorMargins = false;

    // The width between the margins, in report units.
    double bandWidth() const;
    // The height between the page header and the page footer, in report
    // units: one sheet's share of a master-data band.
    double bodyHeight() const;

    Band& addBand(BandKind kind, const QString& name);
    const std::vector<std::unique_ptr<Band>>& bands() const { return bands_; }
    // Matched without regard to case; nullptr when absent.
    Band* findBand(const QString& name) const;
    Band* pageHeader() const;
    Band* pageFooter() const;

private:
    Band* firstOf(BandKind kind) const;

    QString name_;
    bool dataPage_;
    ObjectNames& names_;
    std::vector<std::unique_ptr<Band>> bands_;
};

} // namespace platform::report
