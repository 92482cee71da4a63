/*
 * Replaces a node by a new layer in the same spot, and runs the change callbacks after the base
 * setter, so that they read the new value.
 */
#include "components/util/QXLayerEx.h"

#include "services/util/Placement.h"

namespace mirel {

QXLayerEx* QXLayerEx::replaceAniEx(Node* layer)
{
    if (!layer)
        return nullptr;

    QXLayerEx* heir = create();
    heir->setName(layer->getName());
    heir->setLocalZOrder(layer->getLocalZOrder());
    heir->setPosition(layer->getPosition());
    heir->setAnchorPoint(layer->getAnchorPoint());
    heir->setAnchorIgnored(layer->isAnchorIgnored());
    heir->setRotationXY(layer->getRotationXY());
    heir->setScale(layer->getScaleXY());
    heir->setContentSize(layer->getContentSize());
    heir->saveCurrentProperties();

    // The children keep their place on the screen only if the heir is already where it will stay.
    if (Node* parent = layer->getParent())
        parent->addChild(heir);
    for (Node* child : Children(layer->getChildren()))
        GameUtils::layerChange(child, heir);
    // Comes last, once the children have moved out, as the node may be destroyed here. Without a
    // parent the heir is returned unattached.
    layer->removeFromParent();
    return heir;
}

void QXLayerEx::setPosition(float x, float y)
{
    // A callback that calls this setter again re-enters it, and must see to it that this ends.
    QXLayer::setPosition(x, y);
    if (onPositionChanged_)
        onPositionChanged_(this);
}

void QXLayerEx::setScale(float x, float y)
{
    QXLayer::setScale(x, y);
    if (onScaleChanged_)
        onScaleChanged_(this);
}

} // namespace mirel
