/*
 * Gives the tips one way to block touches and one way to open a thought bubble.
 */
#include "components/tips/Overlay.h"

#include "engine/scene/View.h"
#include "framework/nodes/QXSkeletonAnimation.h"
#include "services/Common.h"

namespace mirel {

void takeEveryTouch(QXBase& node)
{
    node.setClickAble(true);
    node.noClickMoveEffect();
    node.setTouchSwallowsTouches(true);
    node.setCustomizeTouchRect({Vec2{}, view().getDesignSize()}, false);
}

void openThoughtBubble(QXSkeletonAnimation& bubble)
{
    Common::sound.play("Common:014", 0.f, 0.3f);
    bubble.playAnimation("aniStart");
    // Queued behind the opening, so the idle loop starts once that has played out.
    bubble.addAnimation("aniIdle", true);
}

float getOpeningTime(const QXSkeletonAnimation& bubble)
{
    // Measures the animation that `openThoughtBubble` plays, so the two must change together.
    return bubble.getAnimationDuration("aniStart");
}

} // namespace mirel
