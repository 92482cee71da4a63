/*
 * Draws one node into a render texture, and counts a texture's pixels that differ from a default
 * Rgba.
 */
#include "activities/cake/TZRender.h"

#include "engine/render/Renderer.h"

#include <algorithm>

namespace mirel::TZRender {

void visitNode(Node& node, const Rect& rect)
{
    const bool wasVisible = node.isVisible();
    node.setVisible(true);
    // Minus the rect's origin: a point at (100, 50) in a rect starting there lands on (0, 0).
    node.visit(renderer(), Affine{.origin = -rect.origin()});
    node.setVisible(wasVisible);
}

int getNotAlphaPixelCount(const RenderTexture& picture)
{
    const Image image = picture.readImage(RenderTexture::Rows::AsStored);
    return static_cast<int>(std::ranges::count_if(image.getPixels(), [](Rgba pixel) { return pixel != Rgba{}; }));
}

} // namespace mirel::TZRender
