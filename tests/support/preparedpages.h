#pragma once
// Where an object of a prepared report landed.

#include "platform/report/prepared.h"

#include <QString>

#include <cstddef>
#include <vector>

namespace testsupport {

// The pages (from 0) on which the object of that name prints something.
inline std::vector<int> pagesOf(const platform::report::PreparedReport& prepared, const QString& name)
{
    std::vector<int> found;
    for (int i = 0; i < prepared.pageCount(); ++i) {
        const platform::report::PreparedPage& page = prepared.pages[static_cast<std::size_t>(i)];
        if (page.findText(name) || page.findImage(name))
            found.push_back(i);
    }
    return found;
}

} // namespace testsupport
