/*
 * Holds ink row by row for a rectangle of the page, and merges, shifts or thickens such
 * rectangles. Coordinates are those of the page throughout, and `low_` is subtracted only to find
 * a byte. Merging and spreading first make a blank mask large enough for the result, then `darken`
 * into it, so overlapping ink keeps its strongest value rather than adding up.
 */
#include "engine/text/InkMask.h"

#include "engine/core/Color.h"

#include <glm/common.hpp>

#include <algorithm>
#include <climits>
#include <cmath>

namespace mirel {

InkMask::InkMask(glm::ivec2 low, glm::ivec2 high)
    : low_(low), size_(glm::max(high - low, 0)), ink_(static_cast<std::size_t>(size_.x) * size_.y)
{
}

InkMask InkMask::unite(const std::vector<InkMask>& masks)
{
    // The corners start the wrong way round, so the first mask with ink sets both. If they are
    // still crossed after the loop, there was none.
    glm::ivec2 low(INT_MAX);
    glm::ivec2 high(INT_MIN);
    for (const InkMask& mask : masks) {
        if (mask.isEmpty())
            continue;
        low = glm::min(low, mask.getLow());
        high = glm::max(high, mask.getHigh());
    }
    if (low.x > high.x)
        return {};

    InkMask all(low, high);
    for (const InkMask& mask : masks)
        for (int y = mask.low_.y; y < mask.getHigh().y; ++y)
            for (int x = mask.low_.x; x < mask.getHigh().x; ++x)
                all.darken(x, y, mask.at(x, y));
    return all;
}

std::uint8_t InkMask::at(int x, int y) const
{
    x -= low_.x;
    y -= low_.y;
    return x >= 0 && y >= 0 && x < size_.x && y < size_.y ? ink_[y * size_.x + x] : 0;
}

void InkMask::darken(int x, int y, std::uint8_t ink)
{
    std::uint8_t& pixel = ink_[(y - low_.y) * size_.x + x - low_.x];
    pixel = std::max(pixel, ink);
}

InkMask InkMask::movedBy(glm::ivec2 offset) const
{
    InkMask moved = *this;
    moved.low_ += offset;
    return moved;
}

InkMask InkMask::spreadBy(float radius) const
{
    if (isEmpty())
        return {};

    // A pixel's ink tells how far the shape reaches into it, and so moves the rim of the disc stamped around it.
    const int reach = static_cast<int>(std::ceil(radius));
    // Each entry is how deep that spot lies within the disc, in units of ink. With a radius of 1.5
    // the centre gets 1.5 times `kOpaque`, a neighbour half of it, and a spot 2 away minus a half,
    // which only the centre's own ink can lift above 0.
    std::vector<int> disc;
    for (int y = -reach; y <= reach; ++y)
        for (int x = -reach; x <= reach; ++x)
            disc.push_back(static_cast<int>((radius - std::hypot(x, y)) * kOpaque));

    // Wider by the disc's reach on every side, because `darken` does not check its bounds.
    InkMask spread(low_ - reach, getHigh() + reach);
    const auto stamp = [&](int centerX, int centerY, int ink) {
        // Walks the disc in the order in which it was filled, rows outside and columns inside.
        auto depth = disc.begin();
        for (int y = centerY - reach; y <= centerY + reach; ++y)
            for (int x = centerX - reach; x <= centerX + reach; ++x)
                spread.darken(x, y, static_cast<std::uint8_t>(std::clamp(*depth++ + ink, 0, int{kOpaque})));
    };
    for (int y = low_.y; y < getHigh().y; ++y) {
        for (int x = low_.x; x < getHigh().x; ++x) {
            const bool isInside = (at(x, y) & at(x - 1, y) & at(x + 1, y) & at(x, y - 1) & at(x, y + 1)) == kOpaque;
            if (isInside)
                spread.darken(x, y, kOpaque);
            else if (at(x, y) > 0)
                stamp(x, y, at(x, y));
        }
    }
    return spread;
}

} // namespace mirel
