#pragma once

#include "engine/scene/Node.h"
#include "services/Callback.h"

#include <string_view>

/// How what is won gets to its badge: one piece after another hops out, flies in and sparkles.
namespace mirel::RewardFlight {

inline constexpr int kZOrder = 100;

/// Sends `count` pictures from a point of the badge's space to its origin. `onArrival` comes with each, and `done`
/// after the last.
void launch(Node& badge, std::string_view file, Vec2 start, int count, const Callback& onArrival, const Callback& done);
/// Sends a child of the badge straight there, as the piece numbered `turn` from 0.
void send(Node& piece, int turn, const Callback& onArrival, const Callback& done);

} // namespace mirel::RewardFlight
