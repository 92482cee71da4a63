/*
 * Runs ready-made moves, fades and timers on the node behind a QXBase by building a sequence of
 * engine actions and handing it to node_. The restore methods bring back the values held in
 * saved_, as an action or at once. The fades walk down the tree: framework children recurse
 * through the same method, other children go straight to the local helpers, and the walk stops
 * below a node whose opacity cascades. The move and timer methods return the action they started,
 * so that a caller can refer to it later.
 */
#include "framework/nodes/QXBase.h"

#include "engine/actions/Actions.h"
#include "framework/nodes/QXActions.h"

namespace mirel {

namespace {

struct FadeTiming {
    float seconds;
    float wait;
    bool stopActions;
};

void fadeNodeTo(Node& node, FadeTiming timing, int opacity, std::uint8_t savedOpacity, bool show)
{
    if (timing.stopActions)
        node.stopAllActions();
    // Read before the opacity is zeroed below, or a fade to the current opacity would end at 0. An
    // opacity that is neither of the two special values must lie within 0 to 255 to survive the
    // cast.
    const std::uint8_t target = opacity == QXBase::kCurrentOpacity ? node.getOpacity()
                                : opacity == QXBase::kSavedOpacity ? savedOpacity
                                                                   : static_cast<std::uint8_t>(opacity);
    // A negative opacity asks for a fade in from nothing, so the node drops to 0 at once, before
    // the wait. A plain target such as 128 fades from wherever the node stands.
    if (opacity < 0)
        node.setOpacity(0);
    node.runAction(sequence(delay(timing.wait), show ? showSelf() : nullptr, fadeTo(timing.seconds, target)));
}

void fadeNodeOut(Node& node, FadeTiming timing, bool hide)
{
    if (timing.stopActions)
        node.stopAllActions();
    node.runAction(sequence(delay(timing.wait), fadeOut(timing.seconds), hide ? hideSelf() : nullptr));
}

} // namespace

// Going home

void QXBase::restoreSavedPosition(float seconds)
{
    // Without a positive duration the position changes within this call and no action is started.
    if (seconds > 0.f)
        node_->runAction(moveTo(seconds, saved_.position));
    else
        node_->setPosition(saved_.position);
}

// The whole course is one sequence: the first enabled state, the wait, the move, the second
// enabled state, then the callback. Stopping the node's actions midway therefore also drops the
// second state and the callback.
void QXBase::restoreSavedPosition(float seconds, bool enabledBefore, bool enabledAfter, bool recursive, float wait,
                                  Callback callback)
{
    node_->runAction(sequence(QXActionSetEnabled::create(enabledBefore, recursive), delay(wait),
                              moveTo(seconds, saved_.position), QXActionSetEnabled::create(enabledAfter, recursive),
                              call(std::move(callback))));
}

void QXBase::restoreSavedScale(float seconds)
{
    if (seconds > 0.f)
        node_->runAction(scaleTo(seconds, saved_.scale.x, saved_.scale.y));
    else
        node_->setScale(saved_.scale);
}

void QXBase::restoreSavedRotation(float seconds)
{
    if (seconds > 0.f)
        node_->runAction(rotateTo(seconds, saved_.rotation));
    else
        node_->setRotation(saved_.rotation);
}

void QXBase::restoreSavedOpacity(float seconds)
{
    if (seconds > 0.f)
        node_->runAction(fadeTo(seconds, saved_.opacity));
    else
        node_->setOpacity(saved_.opacity);
}

// Fades

bool QXBase::fadesItself() const
{
    // A layer that does not cascade leaves the fade to its children; other kinds of node fade
    // themselves as well.
    return getQXInstanceType() != QXInstanceType::Layer || node_->isCascadeOpacityEnabled();
}

void QXBase::runActionFadeIn(float seconds, float wait, bool show, int depth, bool stopActions)
{
    // The target here is a real opacity, for which fadeNodeTo does not zero the start, so the
    // subtree is made transparent first.
    setOpacityAndChildren(0);
    runActionFadeTo(seconds, kOpaque, wait, show, depth, stopActions);
}

void QXBase::runActionFadeInCurrentOpacity(float seconds, float wait, bool show, int depth, bool stopActions)
{
    runActionFadeTo(seconds, kCurrentOpacity, wait, show, depth, stopActions);
}

void QXBase::runActionFadeInSavedOpacity(float seconds, float wait, bool show, int depth, bool stopActions)
{
    runActionFadeTo(seconds, kSavedOpacity, wait, show, depth, stopActions);
}

// The depth limits how far down nodes are shown, not how far the fade reaches. With show set and a
// depth of 1, the node and its children are shown, while grandchildren fade but keep their
// visibility.
void QXBase::runActionFadeTo(float seconds, int opacity, float wait, bool show, int depth, bool stopActions)
{
    const FadeTiming timing{seconds, wait, stopActions};
    if (fadesItself())
        fadeNodeTo(*node_, timing, opacity, saved_.opacity, show);
    else if (show && !node_->isVisible())
        node_->runAction(sequence(delay(wait), showSelf()));

    // Children already follow the opacity of a cascading parent; fading them too would apply the
    // fade twice.
    if (node_->isCascadeOpacityEnabled())
        return;
    const bool showChildren = show && depth >= 1;
    for (Node* child : node_->getChildren()) {
        if (QXBase* base = convertToQXBase(child))
            base->runActionFadeTo(seconds, opacity, wait, showChildren, depth - 1, stopActions);
        else
            fadeNodeTo(*child, timing, opacity, kOpaque, showChildren);
    }
}

void QXBase::runActionFadeOut(float seconds, float wait, bool hide, int depth, bool stopActions)
{
    const FadeTiming timing{seconds, wait, stopActions};
    // A layer that does not fade itself must stay visible until its children have faded. With a
    // wait of 0.5 and a fade of 1 second it hides after 1.5 seconds.
    if (fadesItself())
        fadeNodeOut(*node_, timing, hide);
    else if (hide)
        node_->runAction(sequence(delay(wait + seconds), hideSelf()));

    if (node_->isCascadeOpacityEnabled())
        return;
    for (Node* child : node_->getChildren()) {
        if (QXBase* base = convertToQXBase(child))
            base->runActionFadeOut(seconds, wait, hide && depth >= 1, depth - 1, stopActions);
        else if (child->isVisible())
            fadeNodeOut(*child, timing, hide);
    }
}

// Moves and timers

Action* QXBase::runActionMoveTo(float seconds, Vec2 position, float wait)
{
    Action* move = moveTo(seconds, position);
    return node_->runAction(wait > 0.f ? sequence(delay(wait), move) : move);
}

Action* QXBase::runActionMoveIn(float seconds, Vec2 offset, float wait)
{
    // The node must stand at its destination when this is called, since that position is read as
    // the end of the move before the offset is applied.
    const Vec2 home = node_->getPosition();
    node_->setPosition(home + offset);
    node_->setVisible(false);
    return node_->runAction(sequence(delay(wait), showSelf(), moveTo(seconds, home)));
}

Action* QXBase::runActionMoveOut(float seconds, Vec2 offset, float wait)
{
    const Vec2 home = node_->getPosition();
    // The node is put back after it is hidden, so the jump home is not seen and a later move
    // starts from the same place.
    return node_->runAction(sequence(delay(wait), moveTo(seconds, home + offset), hideSelf(), placeAt(home)));
}

Action* QXBase::runActionDelayRemoveSelf(float wait)
{
    return node_->runAction(sequence(delay(wait), removeSelf()));
}

Action* QXBase::runActionDelay(float wait, Callback callback)
{
    return node_->runAction(after(wait, std::move(callback)));
}

Action* QXBase::runActionRepeat(float interval, unsigned times, Callback callback)
{
    return node_->runAction(repeat(after(interval, std::move(callback)), times));
}

Action* QXBase::runActionRepeatForever(float interval, Callback callback)
{
    return node_->runAction(forever(after(interval, std::move(callback))));
}

} // namespace mirel
