/*
 * Stores the given colour as the node's own colour and opacity, so later changes to either show in
 * the rectangle that `draw` makes from them.
 */
#include "engine/render/ColorLayer.h"

#include "engine/render/Renderer.h"

namespace mirel {

ColorLayer* ColorLayer::create(Rgba color, Size size)
{
    ColorLayer* layer = create(color);
    layer->setContentSize(size);
    return layer;
}

ColorLayer::ColorLayer(Rgba color)
{
    Node::setColor(color.rgb());
    Node::setOpacity(color.a);
}

void ColorLayer::draw(Renderer& renderer, const Affine& toTarget)
{
    renderer.drawRect(getPaint(*this, nullptr), {{}, getContentSize()}, {}, vertexColorOf(*this), toTarget);
}

} // namespace mirel
