#pragma once

#include "services/Callback.h"

#include <string_view>

// Keeping things from happening too often, or too soon.

namespace mirel {
class Action;
class Node;
} // namespace mirel

namespace mirel::JTUtils {

/// True on a name's first call, and then whenever more than `milliseconds` have passed since it was last true.
bool canClick(std::string_view name, int milliseconds);

/// Narration, one voice at a time: false, and silent, while the last voice is playing, or within `minInterval` seconds
/// of the last attempt that gave one.
bool playVoice(std::string_view soundKey, float delay = 0.f, float minInterval = 0.f);

/// Calls back later, unless the node is gone or its actions are stopped by then. Gives the action, to be tagged.
Action* delayExecuteWithNode(Node* node, float seconds, Callback callback);

} // namespace mirel::JTUtils
