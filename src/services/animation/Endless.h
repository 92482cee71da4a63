#pragma once

namespace mirel {

/// As a number of times: until it is stopped.
inline constexpr unsigned kEndless = 4294967294U;

} // namespace mirel
