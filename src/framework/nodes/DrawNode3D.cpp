/*
 * Keeps lines in space and projects both ends anew in each draw, so that they follow the camera
 * without being rebuilt.
 */
#include "framework/nodes/DrawNode3D.h"

#include "engine/model/ModelSprite.h"
#include "engine/render/Renderer.h"

namespace mirel {

void DrawNode3D::drawCube(const Box3::Corners& corners, Rgba color)
{
    // Corners 0 to 3 and 4 to 7 each form a ring. The rings run in opposite directions, so the
    // corners joined across add up to 7.
    constexpr std::array<std::pair<int, int>, 12> kEdges{
        {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {4, 5}, {5, 6}, {6, 7}, {7, 4}, {0, 7}, {1, 6}, {2, 5}, {3, 4}}};
    for (const auto& [from, to] : kEdges)
        drawLine(corners[from], corners[to], color);
}

void DrawNode3D::draw(Renderer& renderer, const Affine& toTarget)
{
    const auto* model = dynamic_cast<const ModelSprite*>(getParent());
    const Ref<Camera> camera = model ? model->getCameraInUse() : Camera::getDefault();
    if (!camera)
        return;
    const glm::mat4 toSpace = lift(toTarget);
    for (const Line& line : lines_) {
        const auto from = camera->project(transformPoint(toSpace, line.from));
        const auto to = camera->project(transformPoint(toSpace, line.to));
        // A line with an end that cannot be projected is dropped whole, not cut short.
        if (from && to)
            renderer.drawLine(getPaint(*this, nullptr), *from, *to, line.color);
    }
}

} // namespace mirel
