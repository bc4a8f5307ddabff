#pragma once
// The kind of arithmetic error an operation raises, if any, so that tables of
// failing operations compare one value per row.

#include "platform/errors.h"

#include <functional>
#include <optional>

inline std::optional<platform::ArithmeticError::Kind>
arithmeticFailure(const std::function<void()>& operation)
{
    try {
        operation();
    } catch (const platform::ArithmeticError& error) {
        return error.kind();
    }
    return std::nullopt;
}
