#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace mirel {
class QXSkeletonAnimation;
class QXSprite;
class Texture;
} // namespace mirel

namespace mirel::JTUtils {

/// Whether the point lies in the bounding polygon that the slot shows.
bool isPointInSkeletonBoundbox(Vec2 worldPoint, QXSkeletonAnimation* skeleton, std::string_view slot);

/// Plays the animations one after another on track 0, and gives their summed seconds. Empty names are skipped.
float playSkeletonAnimationQueue(QXSkeletonAnimation* skeleton, bool loopLast,
                                 std::initializer_list<std::string_view> names);

/// Hangs a picture, chosen at random, on each of `count` bones, chosen at random too.
std::vector<Ref<QXSprite>> bindSpriteToSkeleton(QXSkeletonAnimation* skeleton, const std::vector<std::string>& pictures,
                                                std::vector<std::string> bones, int count, Vec2 offset = {});

} // namespace mirel::JTUtils

namespace mirel::GameUtils {

/// Whether the point lies in the bounding polygon that the slot shows.
bool isTouchInSkeletonBox(QXSkeletonAnimation* skeleton, Vec2 worldPoint, std::string_view slot);
/// The same for a point in the skeleton's own space.
bool isClickInSkeleton(QXSkeletonAnimation* skeleton, Vec2 point, std::string_view slot);

/// Shows the picture in place of the slot's own. A slot that is missing or has no attachment is reported in a message.
void setSlotTexture(QXSkeletonAnimation* skeleton, std::string_view slot, std::string_view file);
void setSlotTexture(QXSkeletonAnimation* skeleton, std::string_view slot, Texture* texture);

} // namespace mirel::GameUtils
