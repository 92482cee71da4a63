/*
 * Builds copies of framework nodes and of the plain pictures among their children. copyProperties
 * carries state from one QXBase to another, cloneSubNodes walks the children, and cloneToNode
 * places a finished clone under another parent at the spot where the original stands. Framework
 * children are copied through their own clone method, while other children go through the local
 * helpers, which know a few kinds of picture and colour layer.
 */
#include "framework/nodes/QXBase.h"

#include "engine/render/ColorLayer.h"
#include "engine/render/GradientLayer.h"
#include "engine/render/NineSliceSprite.h"

namespace mirel {

namespace {

void copyPlacement(const Node& from, Node& to)
{
    to.setPosition(from.getPosition());
    to.setScale(from.getScaleXY());
    to.setRotationXY(from.getRotationXY());
    to.setAnchorPoint(from.getAnchorPoint());
    to.setVisible(from.isVisible());
}

template <class T> T* copyPicture(const T& from)
{
    T* copy = T::create();
    // A picture without a texture stays as create() made it, since it has no frame to take over.
    if (from.getTexture())
        copy->initWithSpriteFrame(&from.getSpriteFrame());
    // Set after the frame, so that the initialisation cannot overwrite it.
    copy->setBlendFunc(from.getBlendFunc());
    return copy;
}

/// Null for a kind of node that is not copied.
Node* copyLook(const Node& from)
{
    // A dynamic_cast also matches derived classes, so the more special kinds are tried before the
    // plainer ones that might match them too.
    if (const auto* sliced = dynamic_cast<const NineSliceSprite*>(&from)) {
        NineSliceSprite* copy = copyPicture(*sliced);
        copy->setCapInsets(sliced->getCapInsets());
        copy->setScale9Enabled(sliced->isScale9Enabled());
        return copy;
    }
    if (const auto* sprite = dynamic_cast<const Sprite*>(&from))
        return copyPicture(*sprite);
    if (const auto* gradient = dynamic_cast<const GradientLayer*>(&from))
        return GradientLayer::create(gradient->getStartColor(), gradient->getEndColor(), gradient->getVector());
    if (dynamic_cast<const ColorLayer*>(&from))
        return ColorLayer::create(withAlpha(from.getColor(), from.getOpacity()));
    return nullptr;
}

// Copies the node alone, not its children. Null from copyLook is passed on, and the caller then
// leaves the child out.
Node* copyPlainNode(const Node& from)
{
    Node* copy = copyLook(from);
    if (copy) {
        copy->setContentSize(from.getContentSize());
        copyPlacement(from, *copy);
    }
    return copy;
}

} // namespace

void QXBase::copyProperties(const QXBase* from, QXBase* to, bool withTouch)
{
    copyPlacement(*from->node_, *to->node_);
    to->node_->setName(from->node_->getName());

    if (withTouch) {
        // A clone hears neither of cancelled touches, nor of the selection that it is about to be given.
        Callbacks callbacks = from->callbacks_;
        callbacks.touchCancelled = to->callbacks_.touchCancelled;
        callbacks.selected = to->callbacks_.selected;
        to->callbacks_ = std::move(callbacks);
        to->abilities_ = from->abilities_;
        to->look_ = from->look_;
        // The abilities were assigned directly rather than through their setters, so the listeners
        // have to be asked for here. A clone that is not running yet gets them in doOnEnter.
        to->listenIfRunning(true);
    }
    if (from->hitArea_.custom)
        to->setCustomizeTouchRect(from->hitArea_.rect, from->hitArea_.inNodeSpace);
    // The suffix goes in before the selection, so that the selection is applied with the clone's
    // own suffix in place.
    to->setSelectedSpriteSuffix(from->selectedSuffix_.suffix, from->selectedSuffix_.extra);
    to->setIsSelected(from->selected_);
    // Handed over after setIsSelected, so that copying the state does not call the original's
    // callback.
    if (withTouch)
        to->setOnSelected(from->callbacks_.selected);

    to->enabled_ = from->enabled_;
    to->invisibleTouchAble_ = from->invisibleTouchAble_;
    to->relativeMove_ = from->relativeMove_;
    to->userTag_ = from->userTag_;
}

// Framework children are cloned whatever cloneOthers says; it decides about the other children. A
// child that yields no copy is skipped, and the rest keep their order, z-order and tag.
void QXBase::cloneSubNodes(const Node* from, Node* to, bool withTouch, bool cloneOthers)
{
    for (Node* child : from->getChildren()) {
        Node* copy = nullptr;
        if (QXBase* base = convertToQXBase(child)) {
            if (const QXBase* cloned = base->clone(withTouch, cloneOthers))
                copy = cloned->nodeInstance();
        } else if (cloneOthers) {
            copy = copyPlainNode(*child);
        }
        if (copy)
            to->addChild(copy, child->getLocalZOrder(), child->getTag());
    }
}

QXBase* QXBase::cloneToNode(Node* target, int zOrder, bool withTouch, bool cloneOthers)
{
    QXBase* copy = clone(withTouch, cloneOthers);
    if (!copy)
        return nullptr;
    Node* node = copy->nodeInstance();
    // clone() gives no placement for the new parent, so position, rotation and scale are worked
    // out in the target's space from the original, which keeps its own place.
    node->setPosition(getPositionInNode(target));
    node->setRotation(getRotationInNode(target));
    node->setScale(getScaleInNode(target));
    target->addChild(node, zOrder == kSameZOrder ? node_->getLocalZOrder() : zOrder);
    return copy;
}

} // namespace mirel
