#pragma once

#include "services/GameNumber.h"

#include <string_view>

namespace mirel {

/// Tells the host's analytics of a moment in an activity, as "gameIn_free" or "gameIn_pack" for "gameIn". Silent for a
/// scene that is not the start of an activity.
void reportActivity(std::string_view moment, GameNumber game);

} // namespace mirel
