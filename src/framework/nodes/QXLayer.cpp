/*
 * Draws a layer inside an optional clip rectangle, and treats its framework children as one unit
 * when measuring, loading pictures and cloning. Requests are handed to each such child, and a
 * nested layer hands them on to its own.
 */
#include "framework/nodes/QXLayer.h"

#include "engine/render/Renderer.h"

namespace mirel {

void QXLayer::setClipArea(const Rect& area, bool inParentSpace)
{
    clipArea_ = area;
    clipInParentSpace_ = inParentSpace;
    clips_ = true;
}

void QXLayer::visit(Renderer& renderer, const Affine& parentToTarget)
{
    if (!clips_ || !isVisible()) {
        Layer::visit(renderer, parentToTarget);
        return;
    }
    // An area in the layer's own space also needs the node's transform; one in the parent's space
    // does without it, and so ignores the layer's movement.
    const Rect area = (clipInParentSpace_ ? parentToTarget : parentToTarget * getNodeToParent()).apply(clipArea_);
    const float z = getGlobalZOrder();
    // Every push needs its pop, so both are issued on this one path and with the same z.
    renderer.custom(z, [&renderer, area] { renderer.pushScissor(area); });
    Layer::visit(renderer, parentToTarget);
    renderer.custom(z, [&renderer] { renderer.popScissor(); });
}

Rect QXLayer::getContentRectInWorld()
{
    if (getChildren().empty())
        return getSelfRectInWorld();
    std::optional<Rect> content = initContentRectInWorldEdge();
    forEachFrameworkChild([&content](QXBase& child) {
        const Rect rect = child.getContentRectInWorld();
        // The first rectangle is taken as it is, since joining it with an empty one would stretch
        // the result to the origin. If no child is a framework node and no edge is given, the
        // layer's own rectangle is used.
        content = content ? content->united(rect) : rect;
    });
    return content ? *content : getSelfRectInWorld();
}

void QXLayer::spriteTexture(bool load, bool async)
{
    setVisible(load);
    forEachFrameworkChild([=](QXBase& child) {
        if (load)
            child.loadSpriteTexture(async);
        else
            child.unloadSpriteTexture();
    });
}

void QXLayer::loadSpriteTextureAddSuffix(std::string_view suffix, std::string_view extra, bool async)
{
    forEachFrameworkChild([=](QXBase& child) { child.loadSpriteTextureAddSuffix(suffix, extra, async); });
}

void QXLayer::loadSpriteTextureRemoveSuffix(std::string_view suffix, bool async)
{
    forEachFrameworkChild([=](QXBase& child) { child.loadSpriteTextureRemoveSuffix(suffix, async); });
}

QXBase* QXLayer::clone(bool withTouch, bool cloneOthers)
{
    QXLayer* copy = create();
    copy->setContentSize(getContentSize());
    copy->setAnchorIgnored(isAnchorIgnored());
    copyProperties(this, copy, withTouch);
    if (hasProtectedNode())
        cloneSubNodes(getProtectedNode(), copy->getProtectedNode(), withTouch, cloneOthers);
    cloneSubNodes(this, copy, withTouch, cloneOthers);
    return copy;
}

} // namespace mirel
