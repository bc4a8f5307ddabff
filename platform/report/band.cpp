/*
 * The band owns its objects through unique_ptr, in the order they were added. It draws their names
 * from the ObjectNames held by reference, which must outlive the band. Generated names come from
 * unique, and adopted names are reserved.
 */
#include "platform/report/band.h"

#include "platform/report/objectnames.h"

namespace platform::report {

Band::Band(BandKind kind, QString name, ObjectNames& names)
    : kind_(kind), name_(std::move(name)), names_(names)
{
}

Band::~Band() = default;

template <typename T> T& Band::add(const QString& prefix)
{
    auto object = std::make_unique<T>();
    object->name = names_.unique(prefix);
    // The reference stays valid after push_back because the object lives on the heap, not in the
    // vector.
    T& result = *object;
    objects_.push_back(std::move(object));
    return result;
}

MemoObject& Band::addMemo()
{
    return add<MemoObject>(QStringLiteral("Memo"));
}

PictureObject& Band::addPicture()
{
    return add<PictureObject>(QStringLiteral("Picture"));
}

LineObject& Band::addLine()
{
    return add<LineObject>(QStringLiteral("Line"));
}

TableObject& Band::addTable()
{
    return add<TableObject>(QStringLiteral("Table"));
}

ReportObject* Band::findObject(const QString& name) const
{
    // A linear scan where the first match in insertion order wins.
    for (const auto& object : objects_)
        if (object->name.compare(name, Qt::CaseInsensitive) == 0)
            return object.get();
    return nullptr;
}

void Band::adopt(std::unique_ptr<ReportObject> object)
{
    names_.reserve(object->name);
    objects_.push_back(std::move(object));
}

} // namespace platform::report
