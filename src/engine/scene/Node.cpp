/*
 * Carries the scene tree: placing, ordering, entering and leaving, actions, timers and drawing.
 * Setters only mark the transform stale, and `getNodeToParent` rebuilds it when it is next asked
 * for. `insertInOrder` keeps `children_` sorted by local z, which `visit` relies on. The enter,
 * exit and cleanup hooks walk down the tree over a copy of the child list, because a hook may
 * change the list itself. The protected node is not in `children_`, yet it has this node as its
 * parent, gets the same hooks and is drawn right after the node's own content.
 */
#include "engine/scene/Node.h"

#include "engine/scene/Scheduler.h"

#include <algorithm>
#include <cmath>

namespace mirel {

Node::~Node()
{
    // A child held elsewhere outlives this node and must not go on pointing to it.
    for (const Ref<Node>& child : getChildrenAndProtectedNode())
        child->parent_ = nullptr;
}

void Node::setPosition(Vec2 position)
{
    position_ = position;
    transformIsStale_ = true;
}

void Node::setScale(Vec2 scale)
{
    scale_ = scale;
    transformIsStale_ = true;
}

void Node::setRotationXY(Vec2 degrees)
{
    rotation_ = degrees;
    transformIsStale_ = true;
}

void Node::setAnchorPoint(Vec2 anchor)
{
    anchor_ = anchor;
    transformIsStale_ = true;
}

void Node::setAnchorIgnored(bool ignored)
{
    anchorIgnored_ = ignored;
    transformIsStale_ = true;
}

void Node::setContentSize(Size size)
{
    contentSize_ = size;
    transformIsStale_ = true;
}

const Affine& Node::getNodeToParent() const
{
    // Asked first: a lazy node may only now find its size, which makes the transform stale.
    const Vec2 pivot = anchor_ * getContentSize().toVec2();
    if (!std::exchange(transformIsStale_, false))
        return toParent_;

    toParent_.xAxis = {scale_.x, 0.f};
    toParent_.yAxis = {0.f, scale_.y};
    if (rotation_ != Vec2{}) {
        const Vec2 angle = glm::radians(rotation_);
        // The y angle turns the x axis and the x angle the y axis; unequal angles skew. With both
        // at 90 degrees and scale 1, the x axis becomes (0, -1) and the y axis (1, 0).
        toParent_.xAxis = Vec2{std::cos(angle.y), -std::sin(angle.y)} * scale_.x;
        toParent_.yAxis = Vec2{std::sin(angle.x), std::cos(angle.x)} * scale_.y;
    }
    // Puts the pivot at the position, or at position plus pivot if the anchor is ignored. For size
    // 100 by 50, anchor 0.5, scale 2 and position (10, 10), the pivot (50, 25) scales to (100,
    // 50). The origin is then (-90, -40), or (-40, -15) if ignored.
    toParent_.origin = position_ + ((anchorIgnored_ ? pivot : Vec2{}) - toParent_.applyToVector(pivot));
    return toParent_;
}

Affine Node::getNodeToWorld() const
{
    return parent_ ? parent_->getNodeToWorld() * getNodeToParent() : getNodeToParent();
}

Rect Node::getBoundingBox() const
{
    return getNodeToParent().apply(Rect{Vec2{}, getContentSize()});
}

Rect Node::getWorldBoundingBox() const
{
    return parent_ ? parent_->getNodeToWorld().apply(getBoundingBox()) : getBoundingBox();
}

std::uint8_t Node::getDisplayedOpacity() const
{
    // The climb ends at the first parent that does not cascade; nothing above it counts.
    return parent_ && parent_->cascadesOpacity_ ? modulate(opacity_, parent_->getDisplayedOpacity()) : opacity_;
}

Rgb Node::getDisplayedColor() const
{
    return parent_ && parent_->cascadesColor_ ? modulate(color_, parent_->getDisplayedColor()) : color_;
}

void Node::setLocalZOrder(int z)
{
    // The new z is stored in any case; only a real change under a parent needs a new place.
    if (std::exchange(localZ_, z) == z || !parent_)
        return;
    // The list may hold the last reference, which the erasing would drop.
    const Ref<Node> self = this;
    // A protected node has a parent but is not in its list, so nothing is erased and it must not
    // be inserted.
    if (std::erase(parent_->children_, self) > 0)
        parent_->insertInOrder(self);
}

void Node::insertInOrder(Ref<Node> child)
{
    // The upper bound puts a child behind those of equal z: a new 0 among 0, 0, 1 goes third.
    // Equal children are thus drawn in the order they were added.
    const auto place = std::ranges::upper_bound(children_, child->localZ_, {}, &Node::localZ_);
    children_.insert(place, std::move(child));
}

Node* Node::getChildByTag(int tag) const
{
    const auto child = std::ranges::find(children_, tag, &Node::tag_);
    return child == children_.end() ? nullptr : child->get();
}

Node* Node::getChildByName(std::string_view name) const
{
    const auto child = std::ranges::find(children_, name, &Node::name_);
    return child == children_.end() ? nullptr : child->get();
}

void Node::addChild(Node* child)
{
    if (child)
        addChild(child, child->localZ_);
}

void Node::addChild(Node* child, int localZ)
{
    if (!child)
        return;
    // Leaving the old parent may drop the last other reference.
    const Ref<Node> held = child;
    // Without cleanup, so the child's actions and timers survive the move.
    child->removeFromParent(false);
    child->localZ_ = localZ;
    child->parent_ = this;
    insertInOrder(held);

    if (running_)
        child->onEnter();
    // Asked anew, because the child's `onEnter` may have taken it out again or already led to this
    // call.
    if (transitionFinished_ && child->running_ && !child->transitionFinished_)
        child->onEnterTransitionDidFinish();
}

void Node::addChild(Node* child, int localZ, int tag)
{
    if (child)
        child->setTag(tag);
    addChild(child, localZ);
}

void Node::addChild(Node* child, int localZ, std::string_view name)
{
    if (child)
        child->setName(name);
    addChild(child, localZ);
}

void Node::removeChild(Node* child, bool withCleanup)
{
    const auto place = std::ranges::find(children_, child, &Ref<Node>::get);
    if (place == children_.end())
        return;
    // The list may hold the last reference, and the child is still used after it is erased.
    holdForFrame(child);
    // Erased before the hooks run, so a hook that asks for the same removal finds nothing and
    // returns. `parent_` stays set until the end, so the hooks can still reach the parent.
    children_.erase(place);

    if (child->running_) {
        child->onExitTransitionDidStart();
        child->onExit();
    }
    // An exit hook may have given the child a new parent, where it lives on with its actions.
    if (child->parent_ != this)
        return;
    if (withCleanup)
        child->cleanup();
    child->parent_ = nullptr;
}

void Node::removeChildByName(std::string_view name, bool withCleanup)
{
    removeChild(getChildByName(name), withCleanup);
}

void Node::removeAllChildren(bool withCleanup)
{
    // Walks a copy, since each removal shortens the list; a child that a hook has removed
    // meanwhile is skipped by `removeChild`.
    for (const Ref<Node>& child : Children(children_))
        removeChild(child, withCleanup);
}

void Node::removeFromParent(bool withCleanup)
{
    if (parent_)
        parent_->removeChild(this, withCleanup);
}

Node* Node::getProtectedNode()
{
    if (!protectedNode_) {
        protectedNode_ = Node::create();
        protectedNode_->setCascadeEnabled(true);
        protectedNode_->parent_ = this;
        // The flags are copied without calling the hooks, as the new node has no children to tell.
        // `addChild` on it reads them to decide whether a child enters at once.
        protectedNode_->running_ = running_;
        protectedNode_->transitionFinished_ = transitionFinished_;
    }
    return protectedNode_;
}

Node::Children Node::getChildrenAndProtectedNode() const
{
    Children all = children_;
    if (protectedNode_)
        all.push_back(protectedNode_);
    return all;
}

// One child's hook may add, move or remove the others, so each is checked just before it is told.

void Node::onEnter()
{
    running_ = true;
    paused_ = false;
    // `running_` is asked before each child, so the walk stops telling children once a hook has
    // taken this node out.
    for (const Ref<Node>& child : getChildrenAndProtectedNode())
        if (running_ && child->parent_ == this && !child->running_)
            child->onEnter();
}

void Node::onEnterTransitionDidFinish()
{
    transitionFinished_ = true;
    for (const Ref<Node>& child : getChildrenAndProtectedNode())
        if (child->running_ && !child->transitionFinished_)
            child->onEnterTransitionDidFinish();
}

void Node::onExitTransitionDidStart()
{
    for (const Ref<Node>& child : getChildrenAndProtectedNode())
        if (child->running_)
            child->onExitTransitionDidStart();
}

void Node::onExit()
{
    // Cleared before the children are told, so a child that a hook adds here meanwhile does not
    // enter.
    running_ = transitionFinished_ = false;
    for (const Ref<Node>& child : getChildrenAndProtectedNode())
        if (child->parent_ == this && child->running_)
            child->onExit();
}

void Node::cleanup()
{
    stopAllActions();
    unscheduleAll();
    for (const Ref<Node>& child : getChildrenAndProtectedNode())
        child->cleanup();
}

Action* Node::runAction(Action* action)
{
    if (!action)
        return nullptr;
    // An action that is already in the list is started again, not listed twice.
    if (std::ranges::find(actions_, action, &Ref<Action>::get) == actions_.end())
        actions_.emplace_back(action);
    scheduler().addActor(this);
    action->startWithTarget(this);
    return action;
}

Action* Node::runAction(Action* action, int tag)
{
    if (action)
        action->setTag(tag);
    return runAction(action);
}

Action* Node::getActionByTag(int tag) const
{
    const auto action = std::ranges::find(actions_, tag, &Action::getTag);
    return action == actions_.end() ? nullptr : action->get();
}

void Node::stopAction(Action* action)
{
    const auto place = std::ranges::find(actions_, action, &Ref<Action>::get);
    if (place == actions_.end())
        return;
    // Its callbacks may hold the last references to nodes, this one included.
    holdForFrame(action);
    actions_.erase(place);
    // Called after the erasing, so whatever it sets off no longer finds the action in the list.
    action->interrupt();
}

void Node::stopAllActionsByTag(int tag)
{
    // Searched afresh each time, because stopping one action may change the list.
    while (Action* action = getActionByTag(tag))
        stopAction(action);
}

void Node::stopAllActions()
{
    while (!actions_.empty())
        stopAction(actions_.back());
}

void Node::scheduleUpdate()
{
    scheduler().addUpdate(this);
}

void Node::unscheduleUpdate()
{
    // Only the flag changes here; the scheduler is not called.
    wantsUpdate_ = false;
}

void Node::schedule(std::string_view key, float interval, std::function<void(float)> callback)
{
    scheduler().schedule(this, key, {.interval = interval}, std::move(callback));
}

void Node::scheduleOnce(std::string_view key, float delay, std::function<void()> callback)
{
    scheduler().scheduleOnce(this, key, delay, std::move(callback));
}

bool Node::isScheduled(std::string_view key) const
{
    return scheduler().isScheduled(this, key);
}

void Node::unschedule(std::string_view key)
{
    scheduler().unschedule(this, key);
}

void Node::unscheduleAll()
{
    unscheduleUpdate();
    scheduler().unscheduleAll(this);
}

void Node::visit(Renderer& renderer, const Affine& parentToTarget)
{
    if (!visible_)
        return;
    const Affine toTarget = parentToTarget * getNodeToParent();

    // By index, because drawing may add children.
    std::size_t next = 0;
    // Children with negative z are drawn beneath the node. With z of -1, 0 and 2 the order is -1,
    // the node itself, its protected node, 0, 2. `next` carries over, so the second loop goes on
    // where this one stopped.
    for (; next < children_.size() && children_[next]->localZ_ < 0; ++next)
        children_[next]->visit(renderer, toTarget);
    draw(renderer, toTarget);
    if (protectedNode_)
        protectedNode_->visit(renderer, toTarget);
    for (; next < children_.size(); ++next)
        children_[next]->visit(renderer, toTarget);
}

} // namespace mirel
