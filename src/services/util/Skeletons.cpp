/*
 * Queues animations on a skeleton, hangs random pictures on its bones, tests points against a
 * slot's polygon and swaps slot pictures. The point tests form a chain that ends in
 * isInBoundingPolygon, and one link turns world points into local ones. Both texture setters pass
 * one shared check, which reports an unusable slot and leaves it as it was.
 */
#include "services/util/Skeletons.h"

#include "framework/bridge/Messages.h"
#include "framework/nodes/QXSkeletonAnimation.h"
#include "framework/nodes/QXSprite.h"
#include "framework/util/Chance.h"
#include "services/util/Shuffle.h"

#include <fmt/format.h>

namespace mirel::JTUtils {

bool isPointInSkeletonBoundbox(Vec2 worldPoint, QXSkeletonAnimation* skeleton, std::string_view slot)
{
    return GameUtils::isTouchInSkeletonBox(skeleton, worldPoint, slot);
}

float playSkeletonAnimationQueue(QXSkeletonAnimation* skeleton, bool loopLast,
                                 std::initializer_list<std::string_view> names)
{
    if (!skeleton)
        return 0.f;
    std::vector<std::string_view> queue(names);
    // Empty names go first, since a leading one would take the branch that starts the track, and a
    // trailing one would take the loop flag. With no names left, nothing is played and the result
    // is 0.
    std::erase(queue, std::string_view{});

    float seconds = 0.f;
    for (std::size_t i = 0; i < queue.size(); ++i) {
        const bool loop = loopLast && i + 1 == queue.size();
        if (i == 0)
            skeleton->playAnimation(queue[i], loop);
        else
            skeleton->addAnimation(queue[i], loop, 0, seconds);
        // A looping last animation counts for one pass: lengths of 1, 2 and 3 seconds give 6.
        seconds += skeleton->getAnimationDuration(queue[i]);
    }
    return seconds;
}

std::vector<Ref<QXSprite>> bindSpriteToSkeleton(QXSkeletonAnimation* skeleton, const std::vector<std::string>& pictures,
                                                std::vector<std::string> bones, int count, Vec2 offset)
{
    if (!skeleton || pictures.empty())
        return {};
    GameUtils::MakeRandomVector(bones);
    // A count of -2 becomes 0, and a count of 9 with four bones becomes 4.
    bones.resize(std::clamp(count, 0, static_cast<int>(bones.size())));

    std::vector<Ref<QXSprite>> sprites;
    for (const std::string& bone : bones) {
        QXSprite* sprite = QXSprite::create(pictures[QXUtils::randomInt(static_cast<int>(pictures.size()))]);
        // A picture that yields no sprite leaves its bone bare, so the result can be shorter than
        // `count`.
        if (!sprite)
            continue;
        skeleton->addChild(sprite, skeleton->getLocalZOrder() + 1);
        skeleton->bindNodeToBone(sprite, bone, offset);
        sprites.emplace_back(sprite);
    }
    return sprites;
}

} // namespace mirel::JTUtils

namespace mirel::GameUtils {
namespace {

/// Empties the slot for a new picture, or says why it cannot take one.
bool clearForPicture(QXSkeletonAnimation* skeleton, std::string_view slotName)
{
    if (!skeleton)
        return false;
    const std::string& file = skeleton->getSkeletonDataFile();
    const Slot* slot = skeleton->getSlot(slotName);
    if (!slot) {
        QXUtils::showMessage(fmt::format("skeleton : [{}] \nslot: [{}] \nnot found!", file, slotName));
        return false;
    }
    // A slot that shows nothing at the moment still passes if the attachment named in its data can
    // be found.
    if (!slot->attachment && !skeleton->getSkeleton().findAttachment(*slot, slot->data->shows)) {
        QXUtils::showMessage(fmt::format("skeleton : [{}] \nspRegionAttachment : [{}] \nnot found!", file, slotName));
        return false;
    }
    skeleton->clearSlotTexture(slotName);
    return true;
}

} // namespace

bool isTouchInSkeletonBox(QXSkeletonAnimation* skeleton, Vec2 worldPoint, std::string_view slot)
{
    return skeleton && isClickInSkeleton(skeleton, skeleton->toLocal(worldPoint), slot);
}

bool isClickInSkeleton(QXSkeletonAnimation* skeleton, Vec2 point, std::string_view slot)
{
    return skeleton && skeleton->isInBoundingPolygon(slot, point);
}

void setSlotTexture(QXSkeletonAnimation* skeleton, std::string_view slot, std::string_view file)
{
    if (clearForPicture(skeleton, slot))
        skeleton->setSlotTexture(slot, file);
}

void setSlotTexture(QXSkeletonAnimation* skeleton, std::string_view slot, Texture* texture)
{
    if (clearForPicture(skeleton, slot))
        skeleton->setSlotTexture(slot, texture);
}

} // namespace mirel::GameUtils
