#pragma once

// What the tips have in common.

namespace mirel {

class QXBase;
class QXSkeletonAnimation;

/// While the node is visible, no touch anywhere in the window gets past it.
void takeEveryTouch(QXBase& node);

/// Pops the bubble open with its sound, and leaves it floating.
void openThoughtBubble(QXSkeletonAnimation& bubble);
/// The seconds that it takes to open.
float getOpeningTime(const QXSkeletonAnimation& bubble);

} // namespace mirel
