/*
 * Works out where an attachment's picture lies on its slot's bone, from its placement, its size
 * and the trimming of its region.
 */
#include "engine/skeleton/Attachment.h"

#include <cmath>

namespace mirel {

Affine Placement::toAffine() const
{
    const float cos = std::cos(glm::radians(angle));
    const float sin = std::sin(glm::radians(angle));
    return {Vec2{cos, sin} * scale.x, Vec2{-sin, cos} * scale.y, at};
}

Rect Attachment::getArea() const
{
    // Bone units to a pixel, with at least 1 below the line against an empty original. An original
    // 100 wide shown at 50 gives 0.5, so an offset of 10 starts at 5 - 25 = -20.
    const Vec2 stretch = size.toVec2() / glm::max(region.original.toVec2(), Vec2{1.f, 1.f});
    const Vec2 low = region.offset * stretch - size.center();
    return Rect::between(low, low + region.pixels.size().toVec2() * stretch);
}

void Attachment::setRegion(AtlasRegion picture)
{
    region = std::move(picture);
    if (kind != Kind::Region)
        return;

    const Rect area = getArea();
    points = {area.origin(), {area.maxX(), area.minY()}, area.topRight(), {area.minX(), area.maxY()}};
    for (Vec2& point : points)
        point = placement.toAffine().apply(point);
}

} // namespace mirel
