#include "engine/render/GradientLayer.h"

#include "engine/render/Renderer.h"

#include <cmath>

namespace mirel {

void GradientLayer::draw(Renderer& renderer, const Affine& toTarget)
{
    // Scaled so that the two ends are reached in opposite corners, whatever the direction.
    const Vec2 along = along_ == Vec2{} ? kDownwards : along_ / (std::abs(along_.x) + std::abs(along_.y));
    const Rgba start = premultiplied(start_.rgb(), start_.a);
    const Rgba end = premultiplied(end_.rgb(), end_.a);
    const Rgba tint = vertexColorOf(*this);

    // With these coordinates, each corner's `uv` is its place in the layer.
    Quad quad = makeQuad({{}, getContentSize()}, {0.f, 1.f}, {1.f, 0.f}, {});
    for (Vertex& corner : quad) {
        const float t = 0.5f + glm::dot(corner.uv - 0.5f, along);
        corner.color = withAlpha(modulate(mixColor(start.rgb(), end.rgb(), t), tint.rgb()),
                                 modulate(mixChannel(start.a, end.a, t), tint.a));
    }
    renderer.drawQuad(getPaint(*this, nullptr), quad, toTarget);
}

} // namespace mirel
