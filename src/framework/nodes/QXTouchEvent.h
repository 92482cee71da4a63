#pragma once

#include "engine/input/Events.h"

#include <cstdint>
#include <functional>

namespace mirel {

class QXBase;

/// One step of a touch, as a node's callbacks see it. Good only for the length of the call.
struct QXTouchEvent {
    /// The finger, in the parent's space. In a drag, where the node is going: `onWillMoveTo` may rewrite it.
    float x = 0.f;
    float y = 0.f;
    /// From the start of the touch, in the parent's space.
    float offsetX = 0.f;
    float offsetY = 0.f;
    /// From the start of the touch. These and all that follow are in world space.
    float offsetWorldX = 0.f;
    float offsetWorldY = 0.f;
    /// The farthest that the finger has strayed from its start, either way.
    float maxOffsetWorldX = 0.f;
    float maxOffsetWorldY = 0.f;
    /// From the previous step.
    float deltaX = 0.f;
    float deltaY = 0.f;
    /// From where the drag last changed direction.
    float turnOffsetX = 0.f;
    float turnOffsetY = 0.f;
    /// Milliseconds since the touch began.
    std::int64_t duration = 0;
    Touch touch;
    QXBase* owner = nullptr;

    Vec2 position() const { return {x, y}; }
    void setPosition(Vec2 position)
    {
        x = position.x;
        y = position.y;
    }
    Vec2 delta() const { return {deltaX, deltaY}; }

    // Whether the finger pulls clearly one way: more than `distance` along it, never as far as `across` to the side,
    // and more steeply than `along` to `across`.

    bool isDragOutLeft(float along, float across, float distance) const;
    bool isDragOutRight(float along, float across, float distance) const;
    bool isDragOutLeftRight(float along, float across, float distance) const;
    bool isDragOutUp(float along, float across, float distance) const;
    bool isDragOutDown(float along, float across, float distance) const;
    bool isDragOutUpDown(float along, float across, float distance) const;
    bool isDragOut(float along, float across, float distance) const;

    /// The touch still counts as a click.
    bool isClick() const;
    void setIsClick(bool click);
};

/// The event is null when a key or code made the click.
using TouchCallback = std::function<void(Node*, QXTouchEvent*)>;
/// Answers whether the step may go ahead.
using TouchFilter = std::function<bool(Node*, QXTouchEvent*)>;

} // namespace mirel
