#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace mirel::QXUtils {

/// The wall clock.
std::int64_t millisecond();

/// Whether more than `ms` have passed since that time of the wall clock. A clock that was set back counts as yes, or
/// the wait could last for years.
bool hasExpired(std::int64_t sinceMs, std::int64_t ms);

/// Lets one thing through, then nothing for a while.
class Throttle {
public:
    /// True the first time, and whenever more than `ms` have passed since it was last true.
    bool pass(std::int64_t ms);

private:
    std::optional<std::int64_t> lastMs_;
};

/// One throttle for each key.
bool canClick(std::string_view key, std::int64_t ms);

} // namespace mirel::QXUtils
