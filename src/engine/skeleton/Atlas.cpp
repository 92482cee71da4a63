/*
 * Reads an atlas text into named regions and maps positions in a region to its page. The first
 * line, and the first after a blank one, names a page; then a line without a colon opens a region,
 * and lines with a colon set its fields. Once the text is read, each region gets its defaults and
 * is checked against its page, and a single bad one rejects the whole atlas.
 */
#include "engine/skeleton/Atlas.h"

#include "engine/render/TextureCache.h"
#include "engine/skeleton/NamedTextures.h"
#include "engine/storage/Files.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace mirel {
namespace {

// For a text of blanks alone, the second search finds nothing and its npos + 1 wraps to 0, which
// gives an empty view.
std::string_view trimmed(std::string_view text)
{
    constexpr std::string_view kBlanks = " \t\r";
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

/// Takes off `text` all up to and including `separator`, and gives what stood before it.
std::string_view takeUntil(std::string_view& text, char separator)
{
    // Without a separator the head is the whole text and nothing remains, so a last line needs no
    // line break.
    const std::string_view head = text.substr(0, text.find(separator));
    text.remove_prefix(std::min(head.size() + 1, text.size()));
    return trimmed(head);
}

// Both numbers are required and must be finite. The parts are trimmed by takeUntil first, because
// from_chars does not skip blanks.
std::optional<Vec2> readPair(std::string_view text)
{
    Vec2 pair;
    for (float* number : {&pair.x, &pair.y}) {
        const std::string_view digits = takeUntil(text, ',');
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), *number);
        if (error != std::errc{} || !std::isfinite(*number))
            return std::nullopt;
    }
    return pair;
}

bool readField(AtlasRegion& region, std::string_view key, std::string_view value)
{
    // Regions that lie turned on the page are not supported, so they fail the atlas. Unknown keys
    // are passed over instead.
    if (key == "rotate")
        return value == "false";
    if (key != "xy" && key != "size" && key != "orig" && key != "offset")
        return true;

    const auto pair = readPair(value);
    if (!pair)
        return false;
    // Position and size each keep the other's half of the rectangle, so they may come in either
    // order.
    if (key == "xy") {
        region.pixels = {*pair, region.pixels.size()};
    } else if (key == "size") {
        region.pixels = {region.pixels.origin(), Size{pair->x, pair->y}};
    } else if (key == "orig") {
        // A negative height marks an upside-down picture: "64, -32" is 64 by 32, upside down.
        region.original = {pair->x, std::abs(pair->y)};
        region.upsideDown = pair->y < 0.f;
    } else {
        region.offset = *pair;
    }
    return true;
}

/// Fills in what the text left unsaid; false for a region that is not on its page.
bool complete(AtlasRegion& region)
{
    if (region.original == Size{})
        region.original = region.pixels.size();
    // An upside-down picture hangs from its top edge, so its offset is written a height lower.
    if (region.upsideDown && region.offset.y < 0.f)
        region.offset.y += region.original.height;

    const Rect& pixels = region.pixels;
    // Without a picture the page's size is unknown, so the largest image side is the limit. The
    // signs are checked as well, since two corners on the page do not rule out a negative size.
    const Rect page = region.page ? region.page->getRect() : Rect{0, 0, Image::kMaxSide, Image::kMaxSide};
    return pixels.width >= 0.f && pixels.height >= 0.f && page.contains(pixels.origin()) &&
           page.contains(pixels.topRight());
}

} // namespace

// Upside down, a region at y 10 with height 20 becomes y 30 with height -20, so v runs from its
// bottom row up.
Rect AtlasRegion::getTexels() const
{
    return upsideDown ? Rect{pixels.x, pixels.maxY(), pixels.width, -pixels.height} : pixels;
}

// On a page 200 wide, a region at x 100 with width 50 takes u 0.5 to (100 + 25) / 200 = 0.625.
// Without a page there is no size to divide by, and the result is zero.
Vec2 AtlasRegion::toPageUv(Vec2 uv) const
{
    const Rect texels = getTexels();
    return page ? (texels.origin() + uv * texels.size().toVec2()) / page->getSize().toVec2() : Vec2{};
}

Ref<Texture> Atlas::loadPage(const std::string& name)
{
    Texture* named = namedTextures::find(name);
    return named ? named : textures().load(name);
}

std::optional<Atlas> Atlas::parse(std::string_view text, std::string_view folder, const PageSource& pages)
{
    Atlas atlas;
    // Unset until a page is named, while a null texture inside means that its picture could not be
    // had.
    std::optional<Ref<Texture>> page;
    AtlasRegion* region = nullptr;
    bool expectsPage = true;
    while (!text.empty()) {
        std::string_view line = takeUntil(text, '\n');
        if (line.empty()) {
            expectsPage = true;
        } else if (std::exchange(expectsPage, false)) {
            page = pages(std::string(folder).append(line));
            atlas.hasAllPages_ = atlas.hasAllPages_ && *page;
            // Fields that follow the page's name belong to the page and are skipped until a region
            // opens.
            region = nullptr;
        } else if (line.find(':') == std::string_view::npos) {
            // A repeated name replaces the earlier region. The pointer stays good while more are
            // added, because a map does not move its elements.
            region = &atlas.regions_.insert_or_assign(std::string(line), AtlasRegion{*page}).first->second;
        } else if (region) {
            const std::string_view key = takeUntil(line, ':');
            if (!readField(*region, key, trimmed(line)))
                return std::nullopt;
        }
    }

    const bool isSound =
        page && std::ranges::all_of(atlas.regions_, [](auto& named) { return complete(named.second); });
    return isSound ? std::optional(std::move(atlas)) : std::nullopt;
}

std::optional<Atlas> Atlas::load(std::string_view file, const PageSource& pages)
{
    const auto text = files::read(file);
    // "ui/hero.atlas" gives the folder "ui/"; without a slash, npos + 1 wraps to 0 and the folder
    // is empty.
    return text ? parse(*text, file.substr(0, file.rfind('/') + 1), pages) : std::nullopt;
}

const AtlasRegion* Atlas::findRegion(std::string_view name) const
{
    const auto found = regions_.find(name);
    return found == regions_.end() ? nullptr : &found->second;
}

} // namespace mirel
