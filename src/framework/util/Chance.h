#pragma once

#include "engine/core/Random.h"

namespace mirel::QXUtils {

/// Seeds the random numbers from the time.
inline void randomize()
{
    rng::reseed();
}

/// From 0 to `count` - 1; 0 when there is nothing to choose from.
inline int randomInt(int count)
{
    return rng::below(count);
}

} // namespace mirel::QXUtils
