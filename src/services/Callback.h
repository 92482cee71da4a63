#pragma once

#include <functional>

namespace mirel {

/// What to do next. Wherever the services take one, an empty one is skipped.
using Callback = std::function<void()>;

} // namespace mirel
