/*
 * Looks up a skeleton's parts by name. Bones and slots are searched in list order and answered by
 * index, so the first of two equal names wins; skins, animations and events are answered by a
 * pointer into the data, which must outlive it.
 */
#include "engine/skeleton/SkeletonData.h"

namespace mirel {
namespace {

template <class T> std::optional<std::size_t> indexOf(const std::vector<T>& items, std::string_view name)
{
    const auto found = std::ranges::find(items, name, &T::name);
    return found == items.end() ? std::nullopt : std::optional(static_cast<std::size_t>(found - items.begin()));
}

} // namespace

std::optional<std::size_t> SkeletonData::findBone(std::string_view name) const
{
    return indexOf(bones, name);
}

std::optional<std::size_t> SkeletonData::findSlot(std::string_view name) const
{
    return indexOf(slots, name);
}

const Skin* SkeletonData::findSkin(std::string_view name) const
{
    const auto found = skins.find(name);
    return found == skins.end() ? nullptr : &found->second;
}

const Animation* SkeletonData::findAnimation(std::string_view name) const
{
    const auto found = animations.find(name);
    return found == animations.end() ? nullptr : &found->second;
}

const AnimationEvent* SkeletonData::findEvent(std::string_view name) const
{
    // The map is ordered by animation name, so "attack" is searched before "walk", whatever the
    // order of the file.
    for (const auto& [animationName, animation] : animations)
        if (const auto index = indexOf(animation.events, name))
            return &animation.events[*index];
    return nullptr;
}

} // namespace mirel
