/*
 * Reads sheets, which are property lists that name rectangles of one picture, and keeps the
 * resulting frames by name. Each frame holds a reference to its texture, and removeUnused weighs
 * these references against the texture's own count to find textures nobody else needs.
 */
#include "engine/render/SpriteFrame.h"

#include "engine/core/Missing.h"
#include "engine/render/TextureCache.h"
#include "engine/storage/Plist.h"

#include <filesystem>

namespace mirel {

namespace {

Vec2 pairAt(const Plist& numbers, std::size_t first = 0)
{
    const Plist::Array& array = numbers.asArray();
    // A missing or short array gives zeros, so optional entries need no check by the caller. From
    // [1, 2, 30, 40], a `first` of 2 gives (30, 40).
    return first + 1 < array.size() ? Vec2(array[first].asFloat(), array[first + 1].asFloat()) : Vec2{};
}

SpriteFrame readFrame(const Plist& entry, Texture* texture)
{
    const Vec2 size = pairAt(entry["rect"], 2);
    const Vec2 fullSize = pairAt(entry["size"]);
    return {.texture = texture,
            .rect = {pairAt(entry["rect"]), {size.x, size.y}},
            .rotated = entry["rotated"].asBool(),
            .fullSize = {fullSize.x, fullSize.y},
            .offset = pairAt(entry["offset"])};
}

} // namespace

bool SpriteFrameCache::addSheet(std::string_view sheet, std::string_view picture)
{
    const Plist plist = Plist::load(sheet);
    if (!plist["frames"].isDict()) {
        missing::note("file", sheet);
        return false;
    }
    // For "ui/icons.plist" this is "ui/icons.png".
    Texture* texture =
        textures().load(picture.empty() ? std::filesystem::path(sheet).replace_extension(".png").string() : picture);
    if (!texture)
        return false;
    for (const auto& [name, entry] : plist["frames"].asDict())
        add(name, readFrame(entry, texture));
    return true;
}

void SpriteFrameCache::add(std::string_view name, SpriteFrame frame)
{
    // No frame is stored without a texture, and removeUnused relies on that. A name already
    // present gets the new frame.
    if (frame.texture)
        frames_.insert_or_assign(std::string(name), std::move(frame));
}

const SpriteFrame* SpriteFrameCache::get(std::string_view name) const
{
    const auto entry = frames_.find(name);
    if (entry != frames_.end())
        return &entry->second;
    missing::note("frame", name);
    return nullptr;
}

void SpriteFrameCache::removeUnused()
{
    std::map<const Texture*, int> otherHolders;
    // The count is entered at a texture's first frame, then each frame takes off its own
    // reference. A count of 5 with 3 frames leaves 2, so someone outside still uses it.
    for (const auto& [name, frame] : frames_)
        --otherHolders.try_emplace(frame.texture, frame.texture->getReferenceCount()).first->second;
    // The one holder left is the texture cache.
    std::erase_if(frames_, [&](const auto& entry) { return otherHolders[entry.second.texture] <= 1; });
}

SpriteFrameCache& spriteFrames()
{
    return immortal<SpriteFrameCache>();
}

} // namespace mirel
