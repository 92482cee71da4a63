/*
 * Supplies the paint and vertex colour a node draws with; the colour takes the texture's alpha
 * form, and is premultiplied when there is no texture.
 */
#include "engine/render/Paint.h"

#include "engine/scene/Node.h"

namespace mirel {

Paint Painted::getPaint(const Node& node, Texture* texture) const
{
    return {texture, material_, getBlendFunc(), node.getGlobalZOrder()};
}

Rgba vertexColorOf(const Node& node, const Texture* texture)
{
    const Rgb color = node.getDisplayedColor();
    const std::uint8_t opacity = node.getDisplayedOpacity();
    return !texture || texture->isPremultiplied() ? premultiplied(color, opacity) : withAlpha(color, opacity);
}

} // namespace mirel
