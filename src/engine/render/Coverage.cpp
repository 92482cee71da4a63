/*
 * Sorts a picture's texels into tiles of 8 by 8 and keeps for each tile a pair of bits: something
 * clear, something solid. A query joins the bits of the tiles it touches, so its answer may be
 * Mixed too often but not too seldom.
 */
#include "engine/render/Coverage.h"

#include "engine/render/Image.h"

#include <algorithm>
#include <bit>

namespace mirel {

namespace {

Coverage::Kind kindOf(std::span<const Rgba> texels)
{
    // No bit set anywhere means clear; an alpha that survives the AND whole means solid. Alphas
    // 255 and 254 leave 254, so Mixed.
    std::uint32_t any = 0;
    std::uint32_t all = ~0U;
    for (const Rgba texel : texels) {
        any |= std::bit_cast<std::uint32_t>(texel);
        all &= std::bit_cast<std::uint32_t>(texel);
    }
    return any == 0 ? Coverage::Clear : std::bit_cast<Rgba>(all).a == kOpaque ? Coverage::Solid : Coverage::Mixed;
}

} // namespace

Coverage::Coverage(int width, int height, Rgba fill)
    : columns_((width + kTile - 1) / kTile), rows_((height + kTile - 1) / kTile),
      kinds_(static_cast<std::size_t>(columns_) * rows_, kindOf({&fill, 1}))
{
}

Coverage::Coverage(const Image& image) : Coverage(image.getWidth(), image.getHeight(), {})
{
    // The delegated constructor marked the tiles Clear, and that bit would turn solid ones into
    // Mixed.
    std::ranges::fill(kinds_, 0);
    for (int y = 0; y < image.getHeight(); ++y) {
        const auto row = image.getRow(y);
        // Each run of up to 8 texels adds its bits to its tile; the last run of a row may be
        // shorter.
        for (int x = 0; x < image.getWidth(); x += kTile)
            kinds_[y / kTile * columns_ + x / kTile] |= kindOf(row.subspan(x, std::min(kTile, image.getWidth() - x)));
    }
}

Coverage::Kind Coverage::getKind(const Rect& area) const
{
    // Without a map nothing is known, so the area has to be drawn.
    if (kinds_.empty())
        return Mixed;
    const Tiles tiles = tilesUnder(area);
    std::uint8_t kind = 0;
    for (int row = tiles.top; row <= tiles.bottom && kind != Mixed; ++row)
        for (int column = tiles.left; column <= tiles.right; ++column)
            kind |= kinds_[row * columns_ + column];
    return static_cast<Kind>(kind);
}

void Coverage::forget(const Rect& area)
{
    if (kinds_.empty())
        return;
    const Tiles tiles = tilesUnder(area);
    for (int row = tiles.top; row <= tiles.bottom; ++row)
        std::fill_n(&kinds_[row * columns_ + tiles.left], tiles.right - tiles.left + 1, Mixed);
}

Coverage::Tiles Coverage::tilesUnder(const Rect& area) const
{
    // Filtering reads up to one texel beyond the area.
    constexpr float kReach = 1.f;
    // Limited before the cast, so areas beyond the texture fall on its edge tiles.
    const auto tile = [](float texel, int count) {
        return texel > 0.f ? static_cast<int>(std::min(texel / kTile, static_cast<float>(count - 1))) : 0;
    };
    // A flipped area has a negative size, hence the sorting. Texels 8 to 16 widen to 7 to 17 and
    // touch tiles 0 to 2.
    const Vec2 low = glm::min(area.origin(), area.topRight()) - kReach;
    const Vec2 high = glm::max(area.origin(), area.topRight()) + kReach;
    return {tile(low.x, columns_), tile(low.y, rows_), tile(high.x, columns_), tile(high.y, rows_)};
}

} // namespace mirel
