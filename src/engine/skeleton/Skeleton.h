#pragma once

#include "engine/skeleton/SkeletonData.h"

#include <span>
#include <string_view>
#include <vector>

namespace mirel {

struct Bone {
    const BoneData* data = nullptr;
    Placement local;
    /// In the skeleton's space, as of the last `updateWorld`. The angle and scale are those of the whole chain.
    Affine world;
    float worldAngle = 0.f;
    Vec2 worldScale{1.f, 1.f};

    Vec2 getPosition() const { return world.origin; }
};

struct Slot {
    const SlotData* data = nullptr;
    const Bone* bone = nullptr;
    Tint tint{1.f};
    const Attachment* attachment = nullptr;
    /// The name that `attachment` was looked up by, for a change of skin; none when it was set by hand.
    std::optional<std::string_view> shows;

    /// The attachment is not held. It stays until a key or the set-up pose replaces it.
    void setAttachment(const Attachment* replacement)
    {
        attachment = replacement;
        shows.reset();
    }
};

/// One pose of a SkeletonData.
class Skeleton final {
public:
    explicit Skeleton(Ref<const SkeletonData> data);
    Skeleton(const Skeleton&) = delete;
    Skeleton& operator=(const Skeleton&) = delete;

    const SkeletonData& getData() const { return *data_; }
    std::span<Bone> getBones() { return bones_; }
    std::span<Slot> getSlots() { return slots_; }
    std::span<const Slot> getSlots() const { return slots_; }

    Bone* findBone(std::string_view name);
    const Bone* findBone(std::string_view name) const;
    Slot* findSlot(std::string_view name);
    const Slot* findSlot(std::string_view name) const;
    /// In the skin being worn, else in the default one.
    const Attachment* findAttachment(const Slot& slot, std::string_view name) const;

    /// Null for the default skin alone.
    void setSkin(const Skin* skin);
    /// `name` must be a text of the skeleton's data.
    void show(Slot& slot, std::string_view name);

    void setBonesToSetupPose();
    void setSlotsToSetupPose();
    void updateWorld();

    /// Replaces `points` with those of what the slot shows, in the skeleton's space.
    void computePoints(const Slot& slot, std::vector<Vec2>& points) const;
    /// Around every picture that a slot shows; the zero rectangle when there is none.
    Rect getBounds() const;

private:
    Ref<const SkeletonData> data_;
    const Skin* defaultSkin_;
    const Skin* skin_ = nullptr;
    std::vector<Bone> bones_;
    std::vector<Slot> slots_;
};

} // namespace mirel
