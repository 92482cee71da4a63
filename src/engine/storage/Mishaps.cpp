/*
 * Logs storage trouble without flooding the log, and finds free names for damaged files. What was
 * already said is remembered until the process ends.
 */
#include "engine/storage/Mishaps.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"

#include <fmt/format.h>
#include <unistd.h>

#include <atomic>
#include <mutex>
#include <set>

namespace mirel::mishaps {
namespace {

constexpr std::string_view kTag = "storage";

struct Reported {
    std::mutex mutex;
    std::set<std::string> paths;
};

} // namespace

void reportUnsaved(const std::string& path, const std::string& reason)
{
    static std::atomic_flag said;
    // The flag is tested and set in one step, so of several threads failing at once only one logs.
    if (!said.test_and_set())
        logWarning(kTag, fmt::format("Cannot save {} ({}); the game goes on without saving it.", path, reason));
}

void reportDamaged(const std::string& path)
{
    auto& reported = immortal<Reported>();
    const std::scoped_lock lock(reported.mutex);
    if (reported.paths.insert(path).second)
        logWarning(kTag, fmt::format("{} is damaged; it is kept, and the game goes on without it.", path));
}

void reportAbsurd(std::string_view what)
{
    static std::atomic_flag said;
    if (!said.test_and_set())
        logWarning(kTag, fmt::format("What was saved as {} makes no sense; the game goes on without it.", what));
}

std::string asideName(const std::string& path)
{
    std::string name = path + ".damaged";
    // The names run a.db.damaged, a.db.damaged2, a.db.damaged3. Nothing is reserved, so the caller
    // must use the name before something else takes it.
    for (int number = 2; access(name.c_str(), F_OK) == 0; ++number)
        name = fmt::format("{}.damaged{}", path, number);
    return name;
}

} // namespace mirel::mishaps
