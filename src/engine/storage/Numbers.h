#pragma once

#include <cmath>
#include <limits>

namespace mirel {

/// The nearest that T can hold, and 0 for what is no number. A plain cast of a number from a file may be undefined.
template <class T> T saturate(double number)
{
    using Limits = std::numeric_limits<T>;
    if (std::isnan(number))
        return 0;
    if (number <= static_cast<double>(Limits::lowest()))
        return Limits::lowest();
    return number >= static_cast<double>(Limits::max()) ? Limits::max() : static_cast<T>(number);
}

} // namespace mirel
