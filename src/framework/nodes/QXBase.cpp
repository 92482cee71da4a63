/*
 * Carries out the press look, the saved state, the conversions between spaces and the following of
 * a leader, all on node_. Selecting a node runs through setEffect, which swaps the picture and
 * then tints and fades. Saving copies values into saved_, from which restoring reads them. Walks
 * over the children go down through framework nodes only, so a framework node below a plain one is
 * not reached.
 */
#include "framework/nodes/QXBase.h"

#include "framework/draw/QXSpriteShaderGray.h"
#include "framework/util/Nodes.h"

namespace mirel {

namespace {

constexpr std::string_view kFollowKey = "followNode";
constexpr std::uint8_t kStandardPressOpacity = 180;

void paintGray(Node* node, bool on)
{
    if (auto* painted = dynamic_cast<Painted*>(node))
        painted->setMaterial(on ? QXSpriteShaderGray::getGrayMaterial() : nullptr);
}

} // namespace

QXBase::~QXBase()
{
    releaseFinger();
}

QXInstanceType QXBase::nodeQXInstanceType(Node* node)
{
    const QXBase* base = convertToQXBase(node);
    return base ? base->getQXInstanceType() : QXInstanceType::None;
}

void QXBase::forEachFrameworkChild(const std::function<void(QXBase&)>& visit) const
{
    for (Node* child : Node::Children(node_->getChildren()))
        if (QXBase* base = convertToQXBase(child))
            visit(*base);
}

// The press look

void QXBase::setEffect(bool on)
{
    // The look's settings should be the same when it is taken off as when it was put on: a tint or
    // fade switched off in between is not undone here.
    if (!selectedSuffix_.suffix.empty()) {
        if (on)
            loadSpriteTextureAddSuffix(selectedSuffix_.suffix, selectedSuffix_.extra, selectedLoadsAsync_);
        else
            loadSpriteTextureRemoveSuffix(selectedSuffix_.suffix, selectedLoadsAsync_);
    }
    if (look_.tints)
        setColorAndChildren(on ? look_.color : kWhite);
    if (look_.fades)
        setOpacityAndChildren(on ? look_.opacity : kOpaque);
}

void QXBase::setIsSelected(bool selected)
{
    // Stored first, so that the picture loading and the callback already see the new state.
    // Nothing checks for a change, so selecting twice reports twice.
    selected_ = selected;
    setEffect(selected);
    doEventSelected(node_, selected);
}

void QXBase::defaultClickMoveEffect()
{
    // Replaces the whole look, not just the opacity: every switch goes back on and the tint
    // returns to its default.
    look_ = {.opacity = kStandardPressOpacity};
}

void QXBase::noClickMoveEffect()
{
    look_ = {.onClick = false, .onMove = false, .fades = false, .tints = false, .opacity = kOpaque, .color = kWhite};
}

void QXBase::setSelectedSpriteSuffix(std::string_view suffix, std::optional<std::string_view> extra, bool async)
{
    // The new pair is complete before it is assigned, so the old extra part can still be read
    // here.
    selectedSuffix_ = {std::string(suffix), std::string(extra.value_or(selectedSuffix_.extra))};
    selectedLoadsAsync_ = async;
}

void QXBase::setDisabledSpriteSuffix(std::string_view suffix, std::optional<std::string_view> extra)
{
    disabledSuffix_ = {std::string(suffix), std::string(extra.value_or(disabledSuffix_.extra))};
}

void QXBase::setOpacityAndChildren(std::uint8_t opacity)
{
    node_->setOpacity(opacity);
    // A cascading node passes its opacity down by itself. Otherwise each framework child decides
    // the same for its own children, while a plain child is set alone.
    if (node_->isCascadeOpacityEnabled())
        return;
    for (Node* child : node_->getChildren()) {
        if (QXBase* base = convertToQXBase(child))
            base->setOpacityAndChildren(opacity);
        else
            child->setOpacity(opacity);
    }
}

void QXBase::setColorAndChildren(Rgb color)
{
    // The same walk as for opacity, but it depends on the colour's own cascade flag.
    node_->setColor(color);
    if (node_->isCascadeColorEnabled())
        return;
    for (Node* child : node_->getChildren()) {
        if (QXBase* base = convertToQXBase(child))
            base->setColorAndChildren(color);
        else
            child->setColor(color);
    }
}

void QXBase::setGrayEnabled(bool on, bool recursive)
{
    // Only a change repaints this node, but the walk below goes on regardless, since children may
    // have been switched separately.
    if (std::exchange(gray_, on) != on)
        drawGray(on);
    if (!recursive)
        return;
    for (Node* child : node_->getChildren()) {
        // A plain sprite has no grey flag to compare with, so it is painted each time.
        if (QXBase* base = convertToQXBase(child))
            base->setGrayEnabled(on, true);
        else if (dynamic_cast<Sprite*>(child))
            paintGray(child, on);
    }
}

void QXBase::drawGray(bool on)
{
    paintGray(node_, on);
}

// Enabling and saving

void QXBase::setEnabled(bool enabled, bool recursive)
{
    enabled_ = enabled;
    if (recursive)
        forEachFrameworkChild([enabled](QXBase& child) { child.setEnabled(enabled, true); });
}

void QXBase::saveCurrentEnabled(bool recursive)
{
    saved_.enabled = enabled_;
    if (recursive)
        forEachFrameworkChild([](QXBase& child) { child.saveCurrentEnabled(true); });
}

void QXBase::restoreSavedEnabled(bool recursive)
{
    // Not recursive, because that would give this node's flag to the children; each restores its
    // own below.
    setEnabled(saved_.enabled, false);
    if (recursive)
        forEachFrameworkChild([](QXBase& child) { child.restoreSavedEnabled(true); });
}

void QXBase::setSavedEnabled(bool enabled, bool children)
{
    saved_.enabled = enabled;
    if (children)
        forEachFrameworkChild([enabled](QXBase& child) { child.setSavedEnabled(enabled); });
}

// Saves this node only; the children's saved values stay as they are.
void QXBase::saveCurrentProperties()
{
    saveCurrentPosition();
    saveCurrentRotation();
    saveCurrentScale();
    saveCurrentZOrder();
    saveCurrentGlobalZOrder();
    saveCurrentVisible();
    saveCurrentEnabled();
    saveCurrentOpacity();
}

// Between spaces

Vec2 QXBase::toParent(Vec2 world) const
{
    return node_->getParent() ? node_->getParent()->toLocal(world) : world;
}

void QXBase::setPositionWorld(Vec2 world)
{
    // Without a parent the node stays where it is.
    if (node_->getParent())
        node_->setPosition(toParent(world));
}

void QXBase::setPositionFromNode(const Node* other)
{
    if (other->getParent())
        setPositionWorld(other->getWorldPosition());
}

Vec2 QXBase::getScaleInNode(const Node* other) const
{
    // A node at world scale 3 would need scale 2 inside a node at 1.5.
    return QXUtils::getNodeToWorldScale(node_) / QXUtils::getNodeToWorldScale(other);
}

Vec2 QXBase::getScaleFromNode(const Node* other) const
{
    // Divides by the parent's scale because the result is to be set on this node, which the parent
    // scales again.
    return QXUtils::getNodeToWorldScale(other) / QXUtils::getNodeToWorldScale(node_->getParent());
}

Vec2 QXBase::getRotationInNodeXY(const Node* other) const
{
    // A plain difference, not brought back into one turn: 350 less -20 gives 370.
    return QXUtils::getNodeToWorldRotationXY(node_) - QXUtils::getNodeToWorldRotationXY(other);
}

Vec2 QXBase::getRotationFromNodeXY(const Node* other) const
{
    return QXUtils::getNodeToWorldRotationXY(other) - QXUtils::getNodeToWorldRotationXY(node_->getParent());
}

// Following

void QXBase::followNode(Node* leader, Vec2 offset, bool followScale, bool followRotation)
{
    following_ = {leader, offset, followScale, followRotation};
    if (leader)
        node_->schedule(kFollowKey, 0.f, [this](float) { followLeader(); });
    else
        node_->unschedule(kFollowKey);
}

void QXBase::followLeader()
{
    const Node* leader = following_.leader;
    // While the leader is gone or off the scene the node keeps its last place. The timer stays, so
    // following resumes if the leader runs again.
    if (!leader || !leader->isRunning())
        return;
    // The offset is added in the parent's space, so it neither turns nor scales with the leader:
    // one at (100, 50) with offset (10, 0) gives (110, 50).
    node_->setPosition(getPositionFromNode(leader) + following_.offset);
    if (following_.scale)
        node_->setScale(getScaleFromNode(leader));
    if (following_.rotation)
        node_->setRotationXY(getRotationFromNodeXY(leader));
}

} // namespace mirel
