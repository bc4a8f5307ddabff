#pragma once
// A band of a report page: the page header and footer repeat on every page;
// the master-data band carries the report body and flows over as many pages
// as its objects need.

#include "platform/report/objects.h"

#include <QString>

#include <memory>
#include <vector>

namespace platform::report {

class ObjectNames;

enum class BandKind { PageHeader, MasterData, PageFooter };

class Band {
public:
    Band(BandKind kind, QString name, ObjectNames& names);
    Band(const Band&) = delete;
    Band& operator=(const Band&) = delete;
    ~Band();

    BandKind kind() const { return kind_; }
    const QString& name() const { return name_; }

    double height = 0;     // design height; a master-data band grows beyond it
    bool stretched = true; // its texts and table rows grow to hold their text
    bool startNewPage = false;
    bool visible = true;

    // Each new object belongs to the band and gets a name unique within the
    // report ("Memo1", "Picture2", ...); it is added after the band's others.
    MemoObject& addMemo();
    PictureObject& addPicture();
    LineObject& addLine();
    TableObject& addTable();

    const std::vector<std::unique_ptr<ReportObject>>& objects() const { return objects_; }
    // Matched without regard to case; nullptr when absent.
    ReportObject* findObject(const QString& name) const;

    // Takes an object read from a template; its name is kept as it stands.
    void adopt(std::unique_ptr<ReportObject> object);

private:
    template <typename T> T& add(const QString& prefix);

    BandKind kind_;
    QString name_;
    ObjectNames& names_;
    std::vector<std::unique_ptr<ReportObject>> objects_;
};

} // namespace platform::report
