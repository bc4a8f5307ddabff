#pragma once
// Helpers shared by the design tests: the two locales every number text is
// tried under, and the comparison of a result with a value quoted to a given
// number of decimals.

#include <QLocale>
#include <QString>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <iomanip>

namespace designtest {

inline QLocale commaLocale()
{
    return QLocale(QLocale::Polish, QLocale::Poland);
}
inline QLocale pointLocale()
{
    return QLocale(QLocale::English, QLocale::UnitedStates);
}

// True when `actual` shows as `expected` with `decimals` decimals.
inline ::testing::AssertionResult matchesToDigits(double actual, double expected, int decimals)
{
    const double halfUnit = 0.5 * std::pow(10.0, -decimals);
    if (std::isfinite(actual) && std::fabs(actual - expected) <= halfUnit * (1 + 1e-9))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << actual << " does not show as " << expected << " with " << decimals << " decimals";
}

// True when `actual` agrees to ten significant digits with a value worked out
// independently with the same constants and order of operations: close
// enough to tell 0.01745329 from pi/180, or 9.81 from 9.80665.
inline ::testing::AssertionResult agreesWith(double actual, double reference)
{
    if (std::isfinite(actual) && std::fabs(actual - reference) <= 1e-10 * std::fabs(reference))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << std::setprecision(17) << actual << " differs from " << reference;
}

// Runs `call`, which must raise E, and returns the message it raised with.
template <typename E> QString messageOf(const std::function<void()>& call)
{
    try {
        call();
    } catch (const E& error) {
        return error.message();
    }
    ADD_FAILURE() << "no error of the expected type was raised";
    return {};
}

} // namespace designtest
