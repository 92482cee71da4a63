#pragma once

#include "engine/core/Geometry.h"
#include "engine/render/Texture.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mirel {

/// One picture's place on a page.
struct AtlasRegion {
    /// Null when the page's picture could not be had.
    Ref<Texture> page;
    /// From the page's top left corner, y downwards.
    Rect pixels;
    /// The size before trimming, and where the trimmed picture's lower left corner lies within it.
    Size original;
    Vec2 offset;
    bool upsideDown = false;

    /// `pixels`, with a negative height when it is upside down.
    Rect getTexels() const;
    /// From 0 to 1 in the region to 0 to 1 on the page, v downwards in both.
    Vec2 toPageUv(Vec2 uv) const;
};

/// Named regions of one or more page pictures. docs/art.md describes the text.
class Atlas final {
public:
    using PageSource = std::function<Ref<Texture>(const std::string& name)>;

    /// The named texture, else the picture file through the texture cache. Main thread only.
    static Ref<Texture> loadPage(const std::string& name);

    /// Nothing for a text that is damaged or has no page. Pages are asked for by `folder` + their name.
    static std::optional<Atlas> parse(std::string_view text, std::string_view folder = {},
                                      const PageSource& pages = loadPage);
    /// Safe on any thread if `pages` is.
    static std::optional<Atlas> load(std::string_view file, const PageSource& pages = loadPage);

    const AtlasRegion* findRegion(std::string_view name) const;
    bool hasAllPages() const { return hasAllPages_; }

private:
    std::map<std::string, AtlasRegion, std::less<>> regions_;
    bool hasAllPages_ = true;
};

} // namespace mirel
