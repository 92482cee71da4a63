#pragma once

#include "engine/actions/Action.h"
#include "engine/actions/Easing.h"
#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

#include <concepts>
#include <functional>
#include <vector>

// Every function here gives a new autoreleased action:
//
//     node->runAction(sequence(eased(Ease::BackOut, scaleTo(0.3f, 1.f)), delay(2.f), fadeOut(0.2f), removeSelf()));

namespace mirel {

// Moving. Moves that run together add up.

struct BezierPath {
    Vec2 end;
    Vec2 control1;
    Vec2 control2;
};

Action* moveTo(float seconds, Vec2 position);
Action* moveBy(float seconds, Vec2 offset);
Action* jumpTo(float seconds, Vec2 position, float height, int jumps = 1);
Action* jumpBy(float seconds, Vec2 offset, float height, int jumps = 1);
Action* bezierTo(float seconds, const BezierPath& path);
/// The path's points are measured from where the node starts.
Action* bezierBy(float seconds, const BezierPath& path);

// Turning and scaling

/// Folds the difference by 360 once only: near angles go the short way, a target of several turns spins.
Action* rotateTo(float seconds, float degrees);
Action* rotateTo(float seconds, float degreesX, float degreesY);
Action* rotateBy(float seconds, float degrees);
Action* scaleTo(float seconds, float scale);
Action* scaleTo(float seconds, float x, float y);
Action* scaleBy(float seconds, float factor);
Action* scaleBy(float seconds, float x, float y);

// Fading and tinting, from whatever the node has at the start

Action* fadeTo(float seconds, std::uint8_t opacity);
Action* fadeIn(float seconds);
Action* fadeOut(float seconds);
Action* tintTo(float seconds, Rgb color);
/// Hides and shows the node `times` times and leaves it as it was.
Action* blink(float seconds, int times);

Action* delay(float seconds);
/// Calls back in every frame with the progress from 0 to 1.
Action* tween(float seconds, std::function<void(Node&, float)> apply);

// In no time

/// An empty callback is skipped.
Action* call(std::function<void()> callback);
Action* callWithNode(std::function<void(Node&)> callback);
Action* placeAt(Vec2 position);
Action* showSelf();
Action* hideSelf();
Action* removeSelf(bool withCleanup = true);

// Combining. Null parts are skipped.

Action* sequence(const std::vector<Action*>& steps);
template <std::convertible_to<Action*>... Steps> Action* sequence(Steps... steps)
{
    return sequence(std::vector<Action*>{steps...});
}

/// Side by side, until the longest has ended.
Action* together(const std::vector<Action*>& parts);
template <std::convertible_to<Action*>... Parts> Action* together(Parts... parts)
{
    return together(std::vector<Action*>{parts...});
}

Action* repeat(Action* action, unsigned times);
Action* forever(Action* action);

/// `callback` after `seconds`.
Action* after(float seconds, std::function<void()> callback);

Action* eased(Ease ease, Action* action);
Action* eased(std::function<float(float)> curve, Action* action);
/// Progress to the power of `rate`.
Action* easeIn(Action* action, float rate);
/// Progress to the power of 1 / `rate`.
Action* easeOut(Action* action, float rate);
Action* easeInOut(Action* action, float rate);

} // namespace mirel
