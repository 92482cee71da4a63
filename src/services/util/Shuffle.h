#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Random.h"

#include <algorithm>
#include <vector>

// All of these draw from the engine's one generator, so a seeded run repeats.

namespace mirel::JTUtils {

/// The numbers from `from` to `to`, both included, in random order.
std::vector<int> getShuffleVector(int from, int to);

} // namespace mirel::JTUtils

namespace mirel::GameUtils {

/// Shuffles in place.
template <class T> void MakeRandomVector(std::vector<T>& list)
{
    std::shuffle(list.begin(), list.end(), rng::generator());
}

bool randomBool();
/// Strictly between -`limit` and `limit`.
int randomInt(int limit);
/// Each coordinate is as large as one between `from` and `to`, with a random sign.
Vec2 randomPostion(Vec2 from, Vec2 to);

} // namespace mirel::GameUtils
