#include "activities/cake/TZRender.h"

#include "engine/render/Renderer.h"

namespace mirel::TZRender {

void visitNode(Node& node, const Rect& rect)
{
    const bool wasVisible = node.isVisible();
    node.setVisible(true);
    node.visit(renderer(), Affine{.origin = -rect.origin()});
    node.setVisible(wasVisible);
}

int getNotAlphaPixelCount(const RenderTexture& picture)
{
    const Image image = picture.readImage(RenderTexture::Rows::AsStored);
    int count = 0;
    for (int y = 0; y < image.getHeight(); ++y)
        for (int x = 0; x < image.getWidth(); ++x)
            count += image.at(x, y) != Rgba{} ? 1 : 0;
    return count;
}

} // namespace mirel::TZRender
