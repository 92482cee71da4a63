#include "engine/core/Random.h"

#include "engine/core/Clock.h"

namespace mirel::rng {
namespace {
bool seedIsFixed = false;
} // namespace

std::mt19937& generator()
{
    static std::mt19937 instance{std::random_device{}()};
    return instance;
}

void reseed()
{
    if (!seedIsFixed)
        generator().seed(static_cast<std::uint32_t>(clock::nowMs()));
}

void fixSeed(std::uint32_t seed)
{
    seedIsFixed = true;
    generator().seed(seed);
}

int below(int count)
{
    return count < 1 ? 0 : std::uniform_int_distribution(0, count - 1)(generator());
}

float unit()
{
    // 24 bits are all that a float holds; more could round up to 1.
    return static_cast<float>(generator()() >> 8) * 0x1p-24f;
}

float between(float low, float high)
{
    return low + (high - low) * unit();
}

} // namespace mirel::rng
