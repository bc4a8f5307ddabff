#pragma once
// A report: pages with bands and objects, loaded from a template and extended
// from code, plus its variables. prepare() evaluates the texts and flows the
// master-data band over pages; the result is drawn, printed or exported.
//
//   Report report;
//   report.loadTemplate(path);                    // platform::Error on failure
//   report.variables().set("peco", quoted("PE100"));
//   Band& body = report.masterData("MasterData1");
//   MemoObject& memo = body.addMemo();            // then set its properties
//   PreviewDialog preview(report.prepare(), dialogs, pdfSettings, parent);

#include "platform/report/page.h"
#include "platform/report/prepared.h"
#include "platform/report/variables.h"

#include <QString>

#include <memory>
#include <vector>

namespace platform::report {

class Report {
public:
    Report();
    Report(const Report&) = delete;
    Report& operator=(const Report&) = delete;
    ~Report();

    // Discards the whole report (pages, objects, variables) and reads the
    // template. A missing, unreadable or damaged template raises
    // platform::Error with a Polish message; the report is then left empty.
    void loadTemplate(const QString& path);
    // Empties the report: no pages, no variables.
    void clear();

    Variables& variables() { return variables_; }
    const Variables& variables() const { return variables_; }

    // Pages in template order, data pages included (a template's data page
    // is index 0, its first report page index 1).
    int pageCount() const { return static_cast<int>(pages_.size()); }
    // Raises platform::Error when there is no page at that index.
    Page& page(int index) const;
    Page& addPage(const QString& name, bool dataPage = false);

    // Lookups by name, without regard to case; nullptr when absent.
    Page* findPage(const QString& name) const;
    Band* findBand(const QString& name) const;
    ReportObject* findObject(const QString& name) const;
    // The band of that name, which must be a master-data band; raises
    // platform::Error when it is missing or of another kind.
    Band& masterData(const QString& name) const;

    // Evaluates variables and expressions and flows the bands over pages.
    PreparedReport prepare() const;

private:
    std::unique_ptr<ObjectNames> names_;
    std::vector<std::unique_ptr<Page>> pages_;
    Variables variables_;
};

} // namespace platform::report
