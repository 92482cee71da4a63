#pragma once

#include "engine/skeleton/Animation.h"
#include "engine/skeleton/Attachment.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace mirel {

struct BoneData {
    std::string name;
    /// Always an earlier bone.
    std::optional<std::size_t> parent;
    Placement setup;
};

struct SlotData {
    std::string name;
    std::size_t index = 0;
    std::size_t bone = 0;
    /// The attachment of the set-up pose; empty for none.
    std::string shows;
    Tint tint{1.f};
    bool additive = false;
};

/// For a slot's index, its attachments by name.
using Skin = std::map<std::size_t, std::map<std::string, Attachment, std::less<>>>;

/// All that a skeleton file says. It never changes once read, so any number of skeletons share one.
class SkeletonData final : public Object {
public:
    static constexpr std::string_view kDefaultSkin = "default";

    /// Null for a damaged text, and `problem` then says why. `scale` multiplies every length. Safe on any thread.
    static Ref<SkeletonData> parse(std::string_view json, const Atlas& atlas, float scale, std::string& problem);
    static Ref<SkeletonData> load(std::string_view file, const Atlas& atlas, float scale, std::string& problem);

    std::optional<std::size_t> findBone(std::string_view name) const;
    std::optional<std::size_t> findSlot(std::string_view name) const;
    const Skin* findSkin(std::string_view name) const;
    const Animation* findAnimation(std::string_view name) const;
    /// The first event of that name in any animation.
    const AnimationEvent* findEvent(std::string_view name) const;

    /// The root comes first.
    std::vector<BoneData> bones;
    /// Back to front.
    std::vector<SlotData> slots;
    std::map<std::string, Skin, std::less<>> skins;
    std::map<std::string, Animation, std::less<>> animations;
};

} // namespace mirel
