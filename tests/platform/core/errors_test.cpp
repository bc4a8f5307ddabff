// Guarded arithmetic fails exactly where plain floating point would give an
// infinity or nan, with the kind of failure the user is told about.

#include "arithmetic_failure.h"
#include "platform/errors.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <numbers>

namespace {

using platform::ArithmeticError;
using Kind = ArithmeticError::Kind;

// Quiet NaN and infinity are the operands that must be refused; NaN also seeds each row's result,
// so a row whose operation never assigned it cannot pass EXPECT_NEAR, since NaN is near nothing.
constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double infinity = std::numeric_limits<double>::infinity();

// One table row: failure holds the kind expected, or nullopt when the call must return a value.
// Only nullopt rows have their result checked; rows that fail leave result at its 0.0 default.
struct CheckedCase {
    const char* name;
    std::function<double()> operation;
    std::optional<Kind> failure;
    double result = 0.0; // when it does not fail
};

TEST(CheckedArithmetic, FailsWhereFloatingPointWouldGiveInfinityOrNan)
{
    // Each guarded call is paired with the outcome plain IEEE math would give. 1/0 and -1/-0 are
    // DivisionByZero whatever the signs, and 0/0 counts as division by zero rather than NaN.
    // 1e308/1e-10 passes the largest double and overflows, while 1e-300/1e300 underflows towards 0
    // and is accepted. pow 10^-400 likewise gives 0, but 10^400 overflows. A zero base or a
    // negative base is refused even with a whole exponent, and asin of 1.0000000000000002 fails,
    // so there is no tolerance at the domain edge.
    const CheckedCase cases[] = {
        {"6 / 3", [] { return platform::checkedDivide(6.0, 3.0); }, std::nullopt, 2.0},
        {"0 / 5", [] { return platform::checkedDivide(0.0, 5.0); }, std::nullopt, 0.0},
        {"1 / 0", [] { return platform::checkedDivide(1.0, 0.0); }, Kind::DivisionByZero},
        {"-1 / -0", [] { return platform::checkedDivide(-1.0, -0.0); }, Kind::DivisionByZero},
        {"0 / 0", [] { return platform::checkedDivide(0.0, 0.0); }, Kind::DivisionByZero},
        {"1e308 / 1e-10", [] { return platform::checkedDivide(1e308, 1e-10); }, Kind::Overflow},
        {"nan / 1", [] { return platform::checkedDivide(nan, 1.0); }, Kind::InvalidOperation},
        {"inf / inf", [] { return platform::checkedDivide(infinity, infinity); }, Kind::InvalidOperation},
        {"1e-300 / 1e300", [] { return platform::checkedDivide(1e-300, 1e300); }, std::nullopt, 0.0},
        {"sqrt 6.25", [] { return platform::checkedSqrt(6.25); }, std::nullopt, 2.5},
        {"sqrt 0", [] { return platform::checkedSqrt(0.0); }, std::nullopt, 0.0},
        {"sqrt -1e-300", [] { return platform::checkedSqrt(-1e-300); }, Kind::InvalidOperation},
        {"sqrt nan", [] { return platform::checkedSqrt(nan); }, Kind::InvalidOperation},
        {"asin 1", [] { return platform::checkedAsin(1.0); }, std::nullopt, std::numbers::pi / 2},
        {"asin -0.5", [] { return platform::checkedAsin(-0.5); }, std::nullopt, -std::numbers::pi / 6},
        {"asin 1.0000000000000002", [] { return platform::checkedAsin(1.0000000000000002); },
         Kind::InvalidOperation},
        {"asin -1.5", [] { return platform::checkedAsin(-1.5); }, Kind::InvalidOperation},
        {"log e", [] { return platform::checkedLog(std::numbers::e); }, std::nullopt, 1.0},
        {"log 0", [] { return platform::checkedLog(0.0); }, Kind::DivisionByZero},
        {"log -0", [] { return platform::checkedLog(-0.0); }, Kind::DivisionByZero},
        {"log -1", [] { return platform::checkedLog(-1.0); }, Kind::InvalidOperation},
        {"log inf", [] { return platform::checkedLog(infinity); }, Kind::Overflow},
        {"pow 4^0.5", [] { return platform::checkedPow(4.0, 0.5); }, std::nullopt, 2.0},
        {"pow 10^-400", [] { return platform::checkedPow(10.0, -400.0); }, std::nullopt, 0.0},
        {"pow 0^2", [] { return platform::checkedPow(0.0, 2.0); }, Kind::DivisionByZero},
        {"pow (-8)^3", [] { return platform::checkedPow(-8.0, 3.0); }, Kind::InvalidOperation},
        {"pow 10^400", [] { return platform::checkedPow(10.0, 400.0); }, Kind::Overflow},
        {"pow 2^nan", [] { return platform::checkedPow(2.0, nan); }, Kind::InvalidOperation},
        {"finite 1.5", [] { return platform::checkedFinite(1.5); }, std::nullopt, 1.5},
        {"finite -inf", [] { return platform::checkedFinite(-infinity); }, Kind::Overflow},
        {"finite nan", [] { return platform::checkedFinite(nan); }, Kind::InvalidOperation},
    };
    // arithmeticFailure catches only ArithmeticError and turns it into its kind; any other
    // exception leaves the test. SCOPED_TRACE adds the row's name to each failure message.
    for (const CheckedCase& c : cases) {
        SCOPED_TRACE(c.name);
        double result = nan;
        EXPECT_EQ(arithmeticFailure([&] { result = c.operation(); }), c.failure);
        if (!c.failure) {
            // The absolute bound 1e-15 allows a few units in the last place on results near 1,
            // such as pi/2 or log e. It is still tight enough to reject a tiny nonzero leak on
            // rows that must give exactly 0.
            EXPECT_NEAR(result, c.result, 1e-15);
        }
    }
}

// Each kind carries one fixed Polish message, the text the user is told when guarded arithmetic
// fails.
TEST(ArithmeticError, TellsEachKindInPolish)
{
    EXPECT_EQ(ArithmeticError(Kind::DivisionByZero).message(), QStringLiteral("Dzielenie przez zero"));
    EXPECT_EQ(ArithmeticError(Kind::InvalidOperation).message(),
              QStringLiteral("Nieprawidłowa operacja zmiennoprzecinkowa"));
    EXPECT_EQ(ArithmeticError(Kind::Overflow).message(), QStringLiteral("Przepełnienie zmiennoprzecinkowe"));
}

TEST(Error, CarriesItsMessageAsUtf8)
{
    const platform::Error error(QStringLiteral("Zażółć gęślą jaźń"));
    EXPECT_EQ(error.message(), QStringLiteral("Zażółć gęślą jaźń"));
    // what() serves std::exception callers as a narrow char string, so it is compared byte for
    // byte with escaped bytes rather than through QString.
    EXPECT_STREQ(error.what(),
                 "Za\xc5\xbc\xc3\xb3\xc5\x82\xc4\x87 g\xc4\x99\xc5\x9bl\xc4\x85 ja\xc5\xba\xc5\x84");
}

} // namespace
