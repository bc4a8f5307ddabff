/*
 * Names are stored case-folded; unique counts up from 1 until prefix plus number is unused, then
 * reserves it. Example: with Memo1 and memo2 taken, it returns Memo3.
 */
#include "platform/report/objectnames.h"

namespace platform::report {

QString ObjectNames::unique(const QString& prefix)
{
    for (int n = 1;; ++n) {
        const QString candidate = prefix + QString::number(n);
        if (!used_.contains(candidate.toCaseFolded())) {
            reserve(candidate);
            return candidate;
        }
    }
}

} // namespace platform::report
