/*
 * Supplies random orders, signs, numbers and points. Signs come from randomBool, so they use up a
 * draw from the shared generator as well.
 */
#include "services/util/Shuffle.h"

#include <numeric>

namespace mirel::JTUtils {

std::vector<int> getShuffleVector(int from, int to)
{
    // From 3 to 7 makes five numbers; a `to` below `from` gives an empty list.
    std::vector<int> numbers(std::max(to - from + 1, 0));
    std::iota(numbers.begin(), numbers.end(), from);
    GameUtils::MakeRandomVector(numbers);
    return numbers;
}

} // namespace mirel::JTUtils

namespace mirel::GameUtils {
namespace {

template <class Number> Number withRandomSign(Number number)
{
    return randomBool() ? number : -number;
}

} // namespace

bool randomBool()
{
    return rng::below(2) == 1;
}

int randomInt(int limit)
{
    // A limit of 5 gives -4 to 4, with 0 twice as likely as any other.
    return withRandomSign(rng::below(limit));
}

Vec2 randomPostion(Vec2 from, Vec2 to)
{
    const auto between = [](float low, float high) {
        // From 100 to 200 gives 100 to 199 in whole steps, and the sign may then make it -150.
        return withRandomSign(low + static_cast<float>(rng::below(static_cast<int>(high - low))));
    };
    return {between(from.x, to.x), between(from.y, to.y)};
}

} // namespace mirel::GameUtils
