/*
 * Holds the changing state of one skeleton over its shared data: local placements, tints and shown
 * attachments, and the world transforms that follow from them. Bones and slots keep the order of
 * the data, so an index found there serves here too. After local placements change, updateWorld
 * has to run before computePoints or getBounds, which read the world transforms.
 */
#include "engine/skeleton/Skeleton.h"

namespace mirel {

Skeleton::Skeleton(Ref<const SkeletonData> data)
    : data_(std::move(data)), defaultSkin_(data_->findSkin(SkeletonData::kDefaultSkin))
{
    for (const BoneData& bone : data_->bones)
        bones_.push_back({&bone});
    // Slots keep the addresses of their bones, so the bones have to be complete first.
    for (const SlotData& slot : data_->slots)
        slots_.push_back({&slot, &bones_[slot.bone]});
    setBonesToSetupPose();
    setSlotsToSetupPose();
}

Bone* Skeleton::findBone(std::string_view name)
{
    const auto index = data_->findBone(name);
    return index ? &bones_[*index] : nullptr;
}

const Bone* Skeleton::findBone(std::string_view name) const
{
    const auto index = data_->findBone(name);
    return index ? &bones_[*index] : nullptr;
}

Slot* Skeleton::findSlot(std::string_view name)
{
    const auto index = data_->findSlot(name);
    return index ? &slots_[*index] : nullptr;
}

const Slot* Skeleton::findSlot(std::string_view name) const
{
    const auto index = data_->findSlot(name);
    return index ? &slots_[*index] : nullptr;
}

// The default skin stands in for each attachment that the chosen skin lacks. Null means that
// neither has it.
const Attachment* Skeleton::findAttachment(const Slot& slot, std::string_view name) const
{
    for (const Skin* skin : {skin_, defaultSkin_}) {
        if (!skin)
            continue;
        if (const auto choices = skin->find(slot.data->index); choices != skin->end())
            if (const auto found = choices->second.find(name); found != choices->second.end())
                return &found->second;
    }
    return nullptr;
}

void Skeleton::setSkin(const Skin* skin)
{
    // Slots remember what they show by name, so each name is looked up again in the new skin.
    skin_ = skin;
    for (Slot& slot : slots_)
        if (slot.shows)
            show(slot, *slot.shows);
}

void Skeleton::show(Slot& slot, std::string_view name)
{
    // The name is kept even when no attachment is found, so a later skin can still supply it.
    slot.shows = name;
    slot.attachment = name.empty() ? nullptr : findAttachment(slot, name);
}

void Skeleton::setBonesToSetupPose()
{
    for (Bone& bone : bones_)
        bone.local = bone.data->setup;
    updateWorld();
}

void Skeleton::setSlotsToSetupPose()
{
    for (Slot& slot : slots_) {
        slot.tint = slot.data->tint;
        show(slot, slot.data->shows);
    }
}

void Skeleton::updateWorld()
{
    const Bone origin;
    // A single pass is enough only because parents come before their children in the data; a child
    // placed first would take its parent's old transform.
    for (Bone& bone : bones_) {
        const Bone& parent = bone.data->parent ? bones_[*bone.data->parent] : origin;
        // Under a mirrored parent, turning goes the other way round.
        const float handedness = parent.worldScale.x * parent.worldScale.y < 0.f ? -1.f : 1.f;
        bone.world = parent.world * bone.local.toAffine();
        // Under a parent scaled by -1 and 1, a local angle of 30 adds -30.
        bone.worldAngle = parent.worldAngle + bone.local.angle * handedness;
        bone.worldScale = parent.worldScale * bone.local.scale;
    }
}

// Replaces what `points` held, so a caller can reuse one buffer. A weighted point is the sum of
// where its bones would put it, each times its share: x 10 and x 20 with shares 0.25 and 0.75 give
// 17.5.
void Skeleton::computePoints(const Slot& slot, std::vector<Vec2>& points) const
{
    points.clear();
    if (!slot.attachment)
        return;
    for (const Vec2 point : slot.attachment->points)
        points.push_back(slot.bone->world.apply(point));
    for (const auto& weights : slot.attachment->weights) {
        Vec2& point = points.emplace_back();
        for (const Attachment::Weight& weight : weights)
            point += bones_[weight.bone].world.apply(weight.at) * weight.share;
    }
}

Rect Skeleton::getBounds() const
{
    // Unset until the first point, because starting from an empty rectangle would draw the origin
    // into the bounds.
    std::optional<Rect> bounds;
    std::vector<Vec2> points;
    for (const Slot& slot : slots_) {
        if (!slot.attachment || !slot.attachment->isPicture())
            continue;
        computePoints(slot, points);
        for (const Vec2 point : points)
            bounds = bounds ? bounds->united({point, Size{}}) : Rect{point, Size{}};
    }
    return bounds.value_or(Rect{});
}

} // namespace mirel
