#pragma once

#include "engine/render/Texture.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace mirel {

/// A picture that is part of a texture.
struct SpriteFrame {
    Ref<Texture> texture;
    /// Its top left corner in the texture, with y down, and its upright size.
    Rect rect;
    /// It lies in the texture turned a quarter clockwise.
    bool rotated = false;
    /// Its size before clear margins were cut off; zero when none were.
    Size fullSize;
    /// Where what is left lies, from the lower left corner of the full size.
    Vec2 offset;

    Size getSize() const { return fullSize == Size{} ? rect.size() : fullSize; }
};

/// Sprite frames by name.
///
/// A sheet is a property list with a dictionary "frames" of name to { "rect": [x, y, width, height] } and, where they
/// apply, "rotated", "size": [width, height] and "offset": [x, y].
class SpriteFrameCache final {
public:
    /// Without `picture`, the sheet's own name with ".png". False when either file cannot be read.
    bool addSheet(std::string_view sheet, std::string_view picture = {});
    void add(std::string_view name, SpriteFrame frame);

    /// Null, and noted as missing, for an unknown name. Good until the cache next changes.
    const SpriteFrame* get(std::string_view name) const;
    bool has(std::string_view name) const { return frames_.contains(name); }

    /// Drops the frames of textures that only the caches hold.
    void removeUnused();
    void clear() { frames_.clear(); }

private:
    std::map<std::string, SpriteFrame, std::less<>> frames_;
};

SpriteFrameCache& spriteFrames();

} // namespace mirel
