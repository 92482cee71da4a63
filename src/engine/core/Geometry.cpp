/*
 * Fits sizes, combines rectangles, maps them through affine maps, inverts those maps and evaluates
 * cubic curves. Rectangles are rebuilt from their low and high corners by `Rect::between`, so each
 * method only has to find those two points.
 */
#include "engine/core/Geometry.h"

#include <cmath>

namespace mirel {

Size Size::fittedInto(Size room) const
{
    // The tighter side sets the scale: 100 x 50 in a room of 60 x 60 takes 0.6 and gives 60 x 30.
    const Vec2 fitted = glm::round(toVec2() * std::min(room.width / width, room.height / height));
    const Vec2 spare = room.toVec2() - fitted;
    return std::max(spare.x, spare.y) <= 1.f ? room : Size(fitted.x, fitted.y);
}

Rect Rect::intersection(const Rect& other) const
{
    // Rectangles that only touch do intersect, and give one of zero width or height at the shared
    // edge.
    if (!intersects(other))
        return {};
    return between(glm::max(origin(), other.origin()), glm::min(topRight(), other.topRight()));
}

Rect Rect::united(const Rect& other) const
{
    return between(glm::min(origin(), other.origin()), glm::max(topRight(), other.topRight()));
}

Rect Affine::apply(const Rect& rect) const
{
    const Vec2 corner = apply(rect.origin());
    const Vec2 along = xAxis * rect.width;
    const Vec2 up = yAxis * rect.height;
    // An axis may point left or down: `along` of (-6, 0) moves the low corner by -6 and leaves the
    // high one.
    return Rect::between(corner + glm::min(along, 0.f) + glm::min(up, 0.f),
                         corner + glm::max(along, 0.f) + glm::max(up, 0.f));
}

Affine Affine::inverse() const
{
    constexpr float kFarAway = -1e9f;
    const float scale = 1.f / determinant();
    if (!std::isfinite(scale))
        return {Vec2{}, Vec2{}, Vec2{kFarAway}};

    Affine result{Vec2{yAxis.y, -xAxis.y} * scale, Vec2{-yAxis.x, xAxis.x} * scale, Vec2{}};
    // The inverse must take the old origin back to zero, which fixes its own origin.
    result.origin = -result.applyToVector(origin);
    return result;
}

Vec2 cubicBezier(Vec2 start, Vec2 control1, Vec2 control2, Vec2 end, float t)
{
    const float u = 1.f - t;
    return u * u * u * start + 3.f * u * u * t * control1 + 3.f * u * t * t * control2 + t * t * t * end;
}

} // namespace mirel
