/*
 * Builds the actions that move, turn, scale, fade and otherwise change a node. The timed ones end
 * in `planned`: when the action starts, its plan reads the node and returns a function, which
 * `seek` then calls with each progress. The instant ones end in `callWithNode`, which runs a
 * callback on the node. As the node is read at the start and not when the action is built, actions
 * in a row each go on from where the last one left it.
 */
#include "engine/actions/Actions.h"

#include "engine/scene/Node.h"

#include <cmath>

namespace mirel {
namespace {

using Apply = std::function<void(Node&, float)>;
/// Looks at the node as the action starts, and says what each progress will then do to it.
using Plan = std::function<Apply(Node&)>;

class PlannedTween final : public Tween {
public:
    PlannedTween(float seconds, Plan plan) : Tween(seconds), plan_(std::move(plan)) {}

    // Copies the plan but not `apply_`, so the copy must be started on its own target before it
    // can seek.
    Action* clone() const override { return make<PlannedTween>(getDuration(), plan_); }

    void startWithTarget(Node* target) override
    {
        Tween::startWithTarget(target);
        // Planned anew at each start, so a `moveBy` that is started again moves on from where the
        // node is by then. The plan takes a reference, so `target` must not be null.
        apply_ = plan_(*target);
    }

    void seek(float progress) override
    {
        if (Node* target = getTarget())
            apply_(*target, progress);
    }

private:
    Plan plan_;
    Apply apply_;
};

class Callback final : public Action {
public:
    explicit Callback(std::function<void(Node&)> callback) : callback_(std::move(callback)) {}

    Action* clone() const override { return make<Callback>(callback_); }

    // Runs the callback at each call and hands back the whole of `dt`. An empty callback is
    // allowed and does nothing.
    std::optional<float> advance(float dt) override
    {
        if (Node* target = getTarget(); target && callback_)
            callback_(*target);
        return dt;
    }

private:
    std::function<void(Node&)> callback_;
};

Action* planned(float seconds, Plan plan)
{
    return make<PlannedTween>(seconds, std::move(plan));
}

/// Moves along `offsetAt(start, progress)`. Whatever else moves the node meanwhile shifts the whole path.
template <class Path> Action* travel(float seconds, Path offsetAt)
{
    return planned(seconds, [offsetAt](Node& node) -> Apply {
        const Vec2 start = node.getPosition();
        // `base` and `last` live from call to call, hence `mutable`. With an offset of (100, 0)
        // from (0, 0), the node is at (50, 0) halfway; if something then pushes it to (50, 10),
        // `base` becomes (0, 10) and the path ends at (100, 10). This is how two moves at once add
        // up. The offset is still worked out from the first `start`.
        return [offsetAt, start, base = start, last = start](Node& node, float t) mutable {
            base += node.getPosition() - last;
            last = base + offsetAt(start, t);
            node.setPosition(last);
        };
    });
}

Vec2 hop(float t, float height, int jumps)
{
    // Each jump is one parabola over its share of the time: with 2 jumps of height 40, t = 0.125
    // gives phase 0.25 and 4 * 40 * 0.25 * 0.75 = 30. From 1 on the node stays down, or an ease
    // that overshoots would begin another jump.
    const float phase = t >= 1.f ? 0.f : std::fmod(t * static_cast<float>(jumps), 1.f);
    return {0.f, 4.f * height * phase * (1.f - phase)};
}

/// Blends one two-part property from what the node has to `goal(that)`.
template <class Goal> Action* blend(float seconds, Vec2 (Node::*get)() const, void (Node::*set)(Vec2), Goal goal)
{
    return planned(seconds, [=](Node& node) -> Apply {
        // The goal is worked out once, from the same value that the blend starts at. `glm::mix`
        // does not clamp, so an ease that goes past 1 goes past the goal too.
        const Vec2 from = (node.*get)();
        return [set, from, to = goal(from)](Node& node, float t) { (node.*set)(glm::mix(from, to, t)); };
    });
}

float foldOnce(float degrees)
{
    // From 350 to 10 the difference is -340, which becomes +20, the short way. Only one turn is
    // taken off, so a difference of 720 still leaves a full turn.
    if (degrees > 180.f)
        return degrees - 360.f;
    return degrees < -180.f ? degrees + 360.f : degrees;
}

} // namespace

Action* moveTo(float seconds, Vec2 position)
{
    return travel(seconds, [position](Vec2 start, float t) { return (position - start) * t; });
}

Action* moveBy(float seconds, Vec2 offset)
{
    return travel(seconds, [offset](Vec2, float t) { return offset * t; });
}

Action* jumpTo(float seconds, Vec2 position, float height, int jumps)
{
    return travel(seconds, [=](Vec2 start, float t) { return (position - start) * t + hop(t, height, jumps); });
}

Action* jumpBy(float seconds, Vec2 offset, float height, int jumps)
{
    return travel(seconds, [=](Vec2, float t) { return offset * t + hop(t, height, jumps); });
}

Action* bezierTo(float seconds, const BezierPath& path)
{
    return travel(seconds, [path](Vec2 start, float t) {
        return cubicBezier(start, path.control1, path.control2, path.end, t) - start;
    });
}

Action* bezierBy(float seconds, const BezierPath& path)
{
    return travel(seconds,
                  [path](Vec2, float t) { return cubicBezier({}, path.control1, path.control2, path.end, t); });
}

Action* rotateTo(float seconds, float degrees)
{
    return rotateTo(seconds, degrees, degrees);
}

Action* rotateTo(float seconds, float degreesX, float degreesY)
{
    return planned(seconds, [=](Node& node) -> Apply {
        // Whole turns that the node has gathered are dropped first. From 730 to 350, it starts at
        // 10 and 340 folds to -20, so it ends at -10, which looks the same as 350.
        const Vec2 from{std::fmod(node.getRotationSkewX(), 360.f), std::fmod(node.getRotationSkewY(), 360.f)};
        const Vec2 turn{foldOnce(degreesX - from.x), foldOnce(degreesY - from.y)};
        return [=](Node& node, float t) { node.setRotationXY(from + turn * t); };
    });
}

Action* rotateBy(float seconds, float degrees)
{
    // The angle is not folded here, so 720 makes two full turns.
    return blend(seconds, &Node::getRotationXY, &Node::setRotationXY, [=](Vec2 from) { return from + degrees; });
}

Action* scaleTo(float seconds, float scale)
{
    return scaleTo(seconds, scale, scale);
}

Action* scaleTo(float seconds, float x, float y)
{
    return blend(seconds, &Node::getScaleXY, &Node::setScale, [=](Vec2) { return Vec2{x, y}; });
}

Action* scaleBy(float seconds, float factor)
{
    return scaleBy(seconds, factor, factor);
}

Action* scaleBy(float seconds, float x, float y)
{
    // A factor on the scale at the start: 1.5 scaled by 2 ends at 3, and running it again ends at
    // 6.
    return blend(seconds, &Node::getScaleXY, &Node::setScale, [=](Vec2 from) { return from * Vec2{x, y}; });
}

Action* fadeTo(float seconds, std::uint8_t opacity)
{
    return planned(seconds, [opacity](Node& node) -> Apply {
        return
            [opacity, from = node.getOpacity()](Node& node, float t) { node.setOpacity(mixChannel(from, opacity, t)); };
    });
}

Action* fadeIn(float seconds)
{
    // Starts from the opacity that the node has, so an opaque node shows no change.
    return fadeTo(seconds, kOpaque);
}

Action* fadeOut(float seconds)
{
    return fadeTo(seconds, 0);
}

Action* tintTo(float seconds, Rgb color)
{
    return planned(seconds, [color](Node& node) -> Apply {
        return [color, from = node.getColor()](Node& node, float t) { node.setColor(mixColor(from, color, t)); };
    });
}

Action* blink(float seconds, int times)
{
    return planned(seconds, [times](Node& node) -> Apply {
        return [times, wasVisible = node.isVisible()](Node& node, float t) {
            // Each blink is hidden for its first half and shown for its second: with 2 blinks the
            // node is hidden up to t = 0.25, then shown until 0.5. The end restores what was found
            // at the start, so a hidden node ends hidden.
            node.setVisible(t >= 1.f ? wasVisible : std::fmod(t * static_cast<float>(times), 1.f) > 0.5f);
        };
    });
}

Action* delay(float seconds)
{
    return tween(seconds, [](Node&, float) {});
}

Action* tween(float seconds, std::function<void(Node&, float)> apply)
{
    // The plan ignores the node and returns the same function at every start.
    return planned(seconds, [apply = std::move(apply)](Node&) { return apply; });
}

Action* call(std::function<void()> callback)
{
    return callWithNode([callback = std::move(callback)](Node&) {
        // Checked here because the wrapping lambda is never empty, so the check in `Callback`
        // would not catch it.
        if (callback)
            callback();
    });
}

Action* callWithNode(std::function<void(Node&)> callback)
{
    return make<Callback>(std::move(callback));
}

Action* placeAt(Vec2 position)
{
    return callWithNode([position](Node& node) { node.setPosition(position); });
}

Action* showSelf()
{
    return callWithNode([](Node& node) { node.setVisible(true); });
}

Action* hideSelf()
{
    return callWithNode([](Node& node) { node.setVisible(false); });
}

Action* removeSelf(bool withCleanup)
{
    // The node may not outlive this, so `Callback::advance` must not touch it after the callback.
    return callWithNode([withCleanup](Node& node) { node.removeFromParent(withCleanup); });
}

} // namespace mirel
