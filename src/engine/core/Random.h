#pragma once

#include <cstdint>
#include <random>

/// The one source of chance. Main thread only.
namespace mirel::rng {

/// Seeds from the wall clock, unless the seed was fixed.
void reseed();
/// Makes the run repeatable: seeds now, and turns `reseed` off.
void fixSeed(std::uint32_t seed);

/// For std::shuffle and the like.
std::mt19937& generator();

/// A whole number from 0 to `count` - 1; 0 when `count` is below 1.
int below(int count);
/// A number in [0, 1).
float unit();
/// A number in [low, high).
float between(float low, float high);

} // namespace mirel::rng
