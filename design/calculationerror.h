#pragma once
// Raised when the entered design makes a formula undefined (a zero radius, a
// pull force that is not positive, a zero pressure). The message says in
// Polish what is wrong and what to change, so the error box is all the user
// needs; nothing is computed from such input.

#include "platform/errors.h"

namespace design {

class CalculationError : public platform::Error {
public:
    using platform::Error::Error;
};

} // namespace design
