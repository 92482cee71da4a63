/*
 * Puts an animation's keyed values for one moment on a skeleton, and takes them off again.
 * Placements and tints go through pose and unpose, and what the slots show goes through
 * showAttachments and restoreAttachments, so that a caller can blend the first two apart from the
 * last. Bones are changed in their local placement alone, so Skeleton::updateWorld has to follow
 * before world transforms are read.
 */
#include "engine/skeleton/Animation.h"

#include "engine/skeleton/Skeleton.h"

namespace mirel {

float KeyCurve::apply(float share) const
{
    switch (kind) {
    // A share of 0 holds the earlier key's value until the next key's time is reached.
    case Kind::Step: return 0.f;
    case Kind::Bezier: return bezierEase(handle1, handle2, share);
    case Kind::Straight: break;
    }
    return share;
}

// Moves and turns are added to the set-up, scales multiply it and a tint replaces it. Nothing
// builds on the current pose, so posing the same time twice gives the same result: a set-up angle
// of 30 with a key of 15 gives 45 each time.
void Animation::pose(Skeleton& skeleton, float time) const
{
    for (const BoneKeys& keys : bones) {
        Bone& bone = skeleton.getBones()[keys.bone];
        const Placement& setup = bone.data->setup;
        if (keys.move.isKeyed())
            bone.local.at = setup.at + keys.move.sample(time);
        if (keys.turn.isKeyed())
            bone.local.angle = setup.angle + keys.turn.sample(time);
        if (keys.scale.isKeyed())
            bone.local.scale = setup.scale * keys.scale.sample(time);
    }
    for (const SlotKeys& keys : slots)
        if (keys.tint.isKeyed())
            skeleton.getSlots()[keys.slot].tint = keys.tint.sample(time);
}

void Animation::unpose(Skeleton& skeleton) const
{
    for (const BoneKeys& keys : bones) {
        Bone& bone = skeleton.getBones()[keys.bone];
        if (keys.move.isKeyed())
            bone.local.at = bone.data->setup.at;
        if (keys.turn.isKeyed())
            bone.local.angle = bone.data->setup.angle;
        if (keys.scale.isKeyed())
            bone.local.scale = bone.data->setup.scale;
    }
    for (const SlotKeys& keys : slots) {
        Slot& slot = skeleton.getSlots()[keys.slot];
        if (keys.tint.isKeyed())
            slot.tint = slot.data->tint;
    }
}

void Animation::showAttachments(Skeleton& skeleton, float time) const
{
    for (const SlotKeys& keys : slots) {
        // The first key later than `time`, so the one before it is in force, even when it lies
        // exactly at `time`. Before the first key the slot is left as it is.
        const auto next = std::ranges::upper_bound(keys.shows, time, {}, &SlotKeys::Show::time);
        if (next != keys.shows.begin())
            skeleton.show(skeleton.getSlots()[keys.slot], std::prev(next)->attachment);
    }
}

void Animation::restoreAttachments(Skeleton& skeleton) const
{
    for (const SlotKeys& keys : slots) {
        Slot& slot = skeleton.getSlots()[keys.slot];
        if (!keys.shows.empty())
            skeleton.show(slot, slot.data->shows);
    }
}

} // namespace mirel
