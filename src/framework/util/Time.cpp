/*
 * Measures waits on the wall clock and uses them to limit how often something may happen, such as
 * a click with a given key.
 */
#include "framework/util/Time.h"

#include "engine/core/Clock.h"
#include "engine/core/Object.h"

#include <map>
#include <string>

namespace mirel::QXUtils {

std::int64_t millisecond()
{
    return clock::nowMs();
}

bool hasExpired(std::int64_t sinceMs, std::int64_t ms)
{
    const std::int64_t elapsed = millisecond() - sinceMs;
    return elapsed > ms || elapsed < 0;
}

bool Throttle::pass(std::int64_t ms)
{
    // A refused call leaves the time as it was, so repeated tries do not prolong the wait.
    if (lastMs_ && !hasExpired(*lastMs_, ms))
        return false;
    lastMs_ = millisecond();
    return true;
}

bool canClick(std::string_view key, std::int64_t ms)
{
    struct Throttles : std::map<std::string, Throttle> {};
    return immortal<Throttles>()[std::string(key)].pass(ms);
}

} // namespace mirel::QXUtils
