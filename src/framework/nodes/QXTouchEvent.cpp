/*
 * Judges from a touch's world offsets whether the finger is dragging along one axis. The one-way
 * tests check the sign and leave the rest to the two-way tests, which share isSteeper. The click
 * state is kept by the owner, so the owner must be set before it is read or changed.
 */
#include "framework/nodes/QXTouchEvent.h"

#include "framework/nodes/QXBase.h"

#include <cmath>

namespace mirel {

namespace {

// Signs do not matter. With a ratio of 2, 30 along and 10 across passes, but 30 and 20 does not.
// With nothing across, any movement along is enough.
bool isSteeper(float along, float across, float ratio)
{
    return across == 0.f ? along != 0.f : std::abs(along / across) > ratio;
}

} // namespace

bool QXTouchEvent::isDragOutLeft(float along, float across, float distance) const
{
    return offsetWorldX < -distance && isDragOutLeftRight(along, across, distance);
}

bool QXTouchEvent::isDragOutRight(float along, float across, float distance) const
{
    return offsetWorldX > distance && isDragOutLeftRight(along, across, distance);
}

bool QXTouchEvent::isDragOutLeftRight(float along, float across, float distance) const
{
    // The sideways limit uses the farthest stray of the whole touch, so a finger that wandered off
    // and came back still fails.
    return std::abs(offsetWorldX) > distance && maxOffsetWorldY < across &&
           isSteeper(offsetWorldX, offsetWorldY, along / across);
}

bool QXTouchEvent::isDragOutUp(float along, float across, float distance) const
{
    return offsetWorldY > distance && isDragOutUpDown(along, across, distance);
}

bool QXTouchEvent::isDragOutDown(float along, float across, float distance) const
{
    return offsetWorldY < -distance && isDragOutUpDown(along, across, distance);
}

bool QXTouchEvent::isDragOutUpDown(float along, float across, float distance) const
{
    return std::abs(offsetWorldY) > distance && maxOffsetWorldX < across &&
           isSteeper(offsetWorldY, offsetWorldX, along / across);
}

bool QXTouchEvent::isDragOut(float along, float across, float distance) const
{
    return isDragOutLeftRight(along, across, distance) || isDragOutUpDown(along, across, distance);
}

bool QXTouchEvent::isClick() const
{
    return owner->isClick();
}

void QXTouchEvent::setIsClick(bool click)
{
    owner->setIsClick(click);
}

} // namespace mirel
