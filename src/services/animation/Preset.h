#pragma once

#include "engine/actions/Actions.h"
#include "engine/scene/Node.h"

#include <span>

/// What the stock animations are built from.
namespace mirel::preset {

/// The pose that an animation plays around.
struct Pose {
    Vec2 position;
    Vec2 scale{1.f, 1.f};
    float rotation = 0.f;
};

/// A framework node's saved pose; a plain node rests where it is, upright and at scale 1.
Pose restPoseOf(Node* node);

/// A scale to reach, as a factor of the resting one, and the time to take.
struct ScaleKey {
    float seconds;
    float x;
    float y = x;
};

/// Scales through the keys in turn. `pace` stretches their times.
Action* scaleThrough(std::span<const ScaleKey> keys, Vec2 rest, float pace = 1.f, Ease ease = Ease::Linear);

/// Runs the action in place of whatever has the tag. Null for a null node.
Action* restart(Node* node, int tag, Action* action);

} // namespace mirel::preset
