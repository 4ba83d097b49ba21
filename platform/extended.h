// Narrowing of an 80-bit extended value to a double, with the platform's overflow fault.
#pragma once

#include <cmath>

#include "platform/exceptions.h"

namespace platform {

// The double nearest to Value (infinities and NaN pass unchanged). Throws EOverflow when Value
// is finite but its magnitude rounds beyond the largest double.
inline double ExtendedToDouble(long double Value)
{
    const double result = static_cast<double>(Value);
    if (std::isinf(result) && std::isfinite(Value))
        throw EOverflow();
    return result;
}

} // namespace platform
