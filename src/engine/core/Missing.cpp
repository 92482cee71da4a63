/*
 * Collects failed lookups in one sorted set behind a lock, and logs each when it is first added.
 */
#include "engine/core/Missing.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"

#include <fmt/core.h>

#include <mutex>
#include <set>

namespace mirel::missing {
namespace {

struct Misses {
    std::mutex lock;
    std::set<std::string> entries;
};

} // namespace

void note(std::string_view kind, std::string_view name)
{
    Misses& misses = immortal<Misses>();
    const std::scoped_lock guard(misses.lock);
    // A repeated miss is not logged again until `clear`. The log runs under this lock, so a log
    // sink must not call these functions.
    if (const auto [entry, isNew] = misses.entries.insert(fmt::format("{} {}", kind, name)); isNew)
        logDebug("missing", *entry);
}

std::vector<std::string> list()
{
    Misses& misses = immortal<Misses>();
    const std::scoped_lock guard(misses.lock);
    return {misses.entries.begin(), misses.entries.end()};
}

void clear()
{
    Misses& misses = immortal<Misses>();
    const std::scoped_lock guard(misses.lock);
    misses.entries.clear();
}

} // namespace mirel::missing
