/*
 * Turns raw touches into clicks, double clicks and drags of one node, and manages the listeners
 * that deliver them. A touch runs through accepts and touchBegan, which fill finger_, then
 * touchMoved and dragTo, and finally touchEnded, which picks the callbacks and releases the
 * finger. Code can also end a touch early; finger_.endedByCode then makes the handlers ignore the
 * real finger until the next touch begins. Nodes share globalMovingTouchId, through which a node
 * can refuse a second finger while another is in use.
 */
#include "framework/nodes/QXBase.h"

#include "engine/core/Log.h"
#include "engine/scene/Scheduler.h"
#include "framework/bridge/QXUtilsTimer.h"
#include "framework/util/Text.h"
#include "framework/util/Time.h"

#include <algorithm>
#include <cmath>

namespace mirel {

namespace {

/// A finger that strays this far on either axis is no longer tapping.
constexpr float kClickTolerance = 15.f;
/// Only a longer step than this changes the direction of a drag.
constexpr float kTurnStep = 20.f;
constexpr std::string_view kLogTag = "QXUtils";

// These take a copy, since a callback may replace itself while it runs.

template <class Callback, class Argument> void notify(Callback callback, Node* node, Argument argument)
{
    if (callback)
        callback(node, argument);
}

bool allows(TouchFilter filter, Node* node, QXTouchEvent* event)
{
    // A missing filter means yes.
    return !filter || filter(node, event);
}

bool direction(float step, bool previous)
{
    // A short step keeps the earlier direction, so a trembling finger does not count as turning:
    // 12 changes nothing, while -25 makes the result false.
    return std::abs(step) > kTurnStep ? step > 0.f : previous;
}

} // namespace

void QXBase::setOnClick(TouchCallback callback)
{
    callbacks_.click = std::move(callback);
    // Both callbacks share one ability, so clearing one of them leaves clicking on while the other
    // is set.
    setClickAble(callbacks_.click || callbacks_.doubleClick);
}

void QXBase::setOnDoubleClick(TouchCallback callback)
{
    callbacks_.doubleClick = std::move(callback);
    setClickAble(callbacks_.click || callbacks_.doubleClick);
}

void QXBase::setOnWillMoveTo(TouchFilter filter)
{
    callbacks_.willMoveTo = std::move(filter);
    setMoveAble(callbacks_.watchesDrags());
}

void QXBase::setOnMoving(TouchCallback callback)
{
    callbacks_.moving = std::move(callback);
    setMoveAble(callbacks_.watchesDrags());
}

void QXBase::setOnMoveEnded(TouchCallback callback)
{
    callbacks_.moveEnded = std::move(callback);
    setMoveAble(callbacks_.watchesDrags());
}

bool QXBase::doEventTouchAble(Node* node, QXTouchEvent* event)
{
    return allows(callbacks_.touchAble, node, event);
}

void QXBase::doEventClick(Node* node, QXTouchEvent* event)
{
    notify(callbacks_.click, node, event);
}

void QXBase::doEventDblClick(Node* node, QXTouchEvent* event)
{
    notify(callbacks_.doubleClick, node, event);
}

bool QXBase::doEventWillMoveTo(Node* node, QXTouchEvent* event)
{
    return allows(callbacks_.willMoveTo, node, event);
}

void QXBase::doEventMoving(Node* node, QXTouchEvent* event)
{
    notify(callbacks_.moving, node, event);
}

void QXBase::doEventMoveEnded(Node* node, QXTouchEvent* event)
{
    notify(callbacks_.moveEnded, node, event);
}

void QXBase::doEventSelected(Node* node, bool selected)
{
    notify(callbacks_.selected, node, selected);
}

void QXBase::doEventTouchEnded(Node* node, QXTouchEvent* event)
{
    notify(callbacks_.touchEnded, node, event);
}

void QXBase::doEventTouchCancelled(Node* node, QXTouchEvent* event)
{
    notify(callbacks_.touchCancelled, node, event);
}

// Listening

void QXBase::setClickAble(bool able)
{
    abilities_.click = able;
    listenIfRunning(able);
}

void QXBase::setMoveAble(bool able)
{
    abilities_.move = able;
    listenIfRunning(able);
}

// A node that is not running needs nothing here, because doOnEnter registers whatever the
// abilities ask for by then. Switching an ability off removes no listener; accepts() turns touches
// away once neither click nor move is on.
void QXBase::listenIfRunning(bool able)
{
    if (able && node_->isRunning())
        autoAddTouchEventListener();
}

void QXBase::setTouchPriority(int priority)
{
    // A listener registered at priority 0 keeps it, and the call is ignored, so another priority
    // has to be set before listening starts. From a priority other than 0, changes also reach the
    // live listeners.
    if (abilities_.priority == 0 && (oneByOneListener_ || allAtOnceListener_))
        return;
    abilities_.priority = priority;
    for (Listener* listener : {&oneByOneListener_, &allAtOnceListener_})
        if (*listener)
            listener->setPriority(priority);
}

void QXBase::setTouchSwallowsTouches(bool swallows)
{
    abilities_.swallows = swallows;
    if (oneByOneListener_)
        oneByOneListener_.setSwallows(swallows);
}

void QXBase::setAutoRegisterTouchEventListener(bool on, bool recursive)
{
    autoRegisterListeners_ = on;
    if (recursive)
        forEachFrameworkChild([on](QXBase& child) { child.setAutoRegisterTouchEventListener(on, true); });
}

void QXBase::autoAddTouchEventListener()
{
    // Clicks and drags need the one-finger listener, zoom and rotation the one that reports
    // several fingers together.
    if (autoRegisterListeners_)
        addTouchEventListener(abilities_.click || abilities_.move, abilities_.zoom || abilities_.rotate);
}

// A listener that already exists is not added again, so this may be called after every change of
// ability. The handlers hold a bare this, so the listeners must be gone before the object is.
void QXBase::addTouchEventListener(bool oneByOne, bool allAtOnce)
{
    if (oneByOne && !oneByOneListener_) {
        oneByOneListener_ = events().onTouch(node_,
                                             {.began = std::bind_front(&QXBase::touchBegan, this),
                                              .moved = std::bind_front(&QXBase::touchMoved, this),
                                              .ended = std::bind_front(&QXBase::touchEnded, this),
                                              .cancelled = std::bind_front(&QXBase::touchCancelled, this),
                                              .swallows = abilities_.swallows},
                                             abilities_.priority);
        endTouchesListener_ = events().on(
            kEndTouchesEvent, [this](const std::any&) { endCoveredTouch(); }, node_);
    }
    if (allAtOnce && !allAtOnceListener_)
        allAtOnceListener_ = events().onTouches(node_,
                                                {.began = std::bind_front(&QXBase::touchesBegan, this),
                                                 .moved = std::bind_front(&QXBase::touchesMoved, this),
                                                 .ended = std::bind_front(&QXBase::touchesEnded, this),
                                                 .cancelled = std::bind_front(&QXBase::touchesCancelled, this)},
                                                abilities_.priority);
}

void QXBase::removeTouchEventListener()
{
    // Nobody would hear the finger lift, and the node would wait for it for ever.
    resetVariable();
    endTouchesListener_.reset();
    oneByOneListener_.reset();
    allAtOnceListener_.reset();
}

void QXBase::doOnEnter()
{
    autoAddTouchEventListener();
    // The clean-up of an earlier removal has ended the timer, but not the wish to follow.
    if (following_.leader)
        followNode(following_.leader, following_.offset, following_.scale, following_.rotation);
}

void QXBase::doOnExit()
{
    // With automatic registration off, listeners stay in place when the node leaves, and whoever
    // added them has to remove them.
    if (autoRegisterListeners_)
        removeTouchEventListener();
}

// The hit area

void QXBase::setCustomizeTouchRect(const Rect& rect, bool inNodeSpace)
{
    hitArea_.custom = true;
    hitArea_.inNodeSpace = inNodeSpace;
    hitArea_.rect = rect;
}

// The hole counts only together with a custom rect and is measured in the same space as that rect.
void QXBase::setCustomizeHollowTouchRect(const Rect& rect)
{
    hitArea_.hollow = true;
    hitArea_.hole = rect;
}

bool QXBase::containsTouchLocation(const Touch& touch)
{
    // Without a custom rect the content rect decides, and a hole is not looked at.
    if (!hitArea_.custom)
        return getContentRectInNode().contains(node_->toLocal(touch.location));
    const Vec2 point = hitArea_.inNodeSpace ? node_->toLocal(touch.location) : touch.location;
    return hitArea_.rect.contains(point) && !(hitArea_.hollow && hitArea_.hole.contains(point));
}

// One finger

QXTouchEvent QXBase::newTouchEvent(const Touch& touch)
{
    const Vec2 world = touch.location;
    // A node without a parent has no parent space to convert to, so the last known location stands
    // in.
    const Vec2 location = node_->getParent() ? toParent(world) : finger_.last;
    const Vec2 offset = location - finger_.start;
    const Vec2 offsetWorld = world - finger_.startWorld;
    const Vec2 delta = world - finger_.lastWorld;
    const Vec2 turnOffset = world - finger_.turnWorld;
    finger_.maxOffsetWorld = glm::max(finger_.maxOffsetWorld, glm::abs(offsetWorld));
    return {.x = location.x,
            .y = location.y,
            .offsetX = offset.x,
            .offsetY = offset.y,
            .offsetWorldX = offsetWorld.x,
            .offsetWorldY = offsetWorld.y,
            .maxOffsetWorldX = finger_.maxOffsetWorld.x,
            .maxOffsetWorldY = finger_.maxOffsetWorld.y,
            .deltaX = delta.x,
            .deltaY = delta.y,
            .turnOffsetX = turnOffset.x,
            .turnOffsetY = turnOffset.y,
            .duration = QXUtils::millisecond() - finger_.startMs,
            .touch = touch,
            .owner = this};
}

bool QXBase::accepts(const Touch& touch)
{
    const bool wanted = (abilities_.click || abilities_.move) && enabled_ && (invisibleTouchAble_ || node_->isShown());
    // The same finger may be taken by several nodes; a different finger is refused while one is
    // held, if touchOneNodeOnce_ is set.
    const bool heldElsewhere = globalMovingTouchId != kNoTouch && globalMovingTouchId != touch.id;
    const bool busy = finger_.touching || pinch_.happened || (heldElsewhere && touchOneNodeOnce_);
    return wanted && !busy && containsTouchLocation(touch);
}

bool QXBase::touchBegan(const Touch& touch)
{
    if (!accepts(touch))
        return false;

    const Vec2 location = toParent(touch.location);
    // The serial grows with every accepted touch, which lets a delayed ending recognise that its
    // own touch is over. The directions carry over from the touch before, and fields not named
    // here return to their defaults.
    finger_ = {.id = touch.id,
               .serial = finger_.serial + 1,
               .touching = true,
               .clickCandidate = true,
               .movingRight = finger_.movingRight,
               .movingUp = finger_.movingUp,
               .startMs = QXUtils::millisecond(),
               .nodeStart = node_->getPosition(),
               .start = location,
               .last = location,
               .startWorld = touch.location,
               .lastWorld = touch.location,
               .turnWorld = touch.location};
    pinch_ = {};
    globalMovingTouchId = touch.id;

    // finger_ has to be complete by now, because the callback may already end this touch. In that
    // case the finger is released, yet the touch still counts as claimed.
    QXTouchEvent event = newTouchEvent(touch);
    const bool claimed = doEventTouchAble(node_, &event);
    if (!claimed || finger_.endedByCode)
        releaseFinger();
    else if (usesPressLook())
        setEffect(true);
    return claimed;
}

void QXBase::touchMoved(const Touch& touch)
{
    if (isOtherFinger(touch))
        return;
    const Vec2 location = toParent(touch.location);

    if (!pinch_.active && !finger_.endedByCode) {
        const Vec2 strayed = glm::abs(touch.location - finger_.startWorld);
        // Straying by (14, 14) still allows a click, by (15, 0) no longer. Once lost, the chance
        // does not come back during this touch, even if the finger returns.
        if (pinch_.happened || strayed.x >= kClickTolerance || strayed.y >= kClickTolerance)
            finger_.clickCandidate = false;

        if (abilities_.move)
            dragTo(touch);
        else if (!finger_.clickCandidate)
            endPressLook();
    }

    // Updated last, since the drag above compares against the previous point. It also happens
    // during a pinch, which measures from lastWorld and after which a drag then goes on without a
    // jump.
    finger_.last = location;
    finger_.lastWorld = touch.location;
}

void QXBase::dragTo(const Touch& touch)
{
    QXTouchEvent event = newTouchEvent(touch);
    noteDirection(touch.location);

    if (abilities_.horizontal || abilities_.vertical) {
        // The filter sees the intended node position rather than the finger's, and may change it
        // in the event, as the node is placed from there afterwards.
        event.setPosition(dragTarget(event.position()));
        // The filter may itself switch moving off or end the touch, so both are checked again
        // after it.
        if (!doEventWillMoveTo(node_, &event) || !abilities_.move || finger_.endedByCode)
            return;
        node_->setPosition(event.position());
    }
    // With both axes off the node stays put, but the callback still hears of the finger's
    // movement.
    doEventMoving(node_, &event);
}

void QXBase::noteDirection(Vec2 world)
{
    const Vec2 step = world - finger_.lastWorld;
    const bool right = direction(step.x, finger_.movingRight);
    const bool up = direction(step.y, finger_.movingUp);
    // On the first move the directions still stem from an earlier touch, so a difference is no
    // turn and turnWorld stays at the start.
    if (!finger_.firstMove && (right != finger_.movingRight || up != finger_.movingUp))
        finger_.turnWorld = finger_.lastWorld;
    finger_.movingRight = right;
    finger_.movingUp = up;
    finger_.firstMove = false;
}

Vec2 QXBase::dragTarget(Vec2 location) const
{
    const Vec2 axes{abilities_.horizontal ? 1.f : 0.f, abilities_.vertical ? 1.f : 0.f};
    // The two ways differ at a bound. If the finger overshoots by 50, a relative drag follows as
    // soon as it comes back, while the other waits until those 50 are used up.
    const Vec2 target = relativeMove_ ? node_->getPosition() + (location - finger_.last) * axes
                                      : finger_.nodeStart + (location - finger_.start) * axes;
    // A rect of zero size means that there is no bound.
    if (moveAbleRect_.size() == Size{})
        return target;
    return glm::min(glm::max(target, moveAbleRect_.origin()), moveAbleRect_.topRight());
}

// Does nothing once the touch was ended by code, so the real lift that follows is not reported a
// second time.
void QXBase::touchEnded(const Touch& touch)
{
    if (finger_.endedByCode || !finger_.touching || isOtherFinger(touch))
        return;
    // Done before the callbacks, so that a look they set is not overwritten here.
    endPressLook();

    QXTouchEvent event = newTouchEvent(touch);
    if (abilities_.click && finger_.clickCandidate && !pinch_.happened && enabled_)
        click(event);
    // A tap that counted as a click is no drag. On a node that can move but not click, even a tap
    // reports the end of a move.
    if (abilities_.move && !(finger_.clickCandidate && abilities_.click))
        doEventMoveEnded(node_, &event);
    // Released before the last callback, so that the node can already take a new touch while that
    // runs. The event was built earlier because it needs finger_.
    releaseFinger();
    doEventTouchEnded(node_, &event);
}

void QXBase::click(QXTouchEvent& event)
{
    // Taken before the callbacks, so that a slow one does not shift the time of the click.
    const std::int64_t now = QXUtils::millisecond();
    if (callbacks_.doubleClick && lastClickMs_ && !QXUtils::hasExpired(*lastClickMs_, doubleClickSpeed_))
        doEventDblClick(node_, &event);
    else
        doEventClick(node_, &event);
    // A double click also starts the next interval. With a doubleClickSpeed_ of 300, taps at 0,
    // 200 and 400 give a click and two double clicks.
    lastClickMs_ = now;
}

void QXBase::touchCancelled(const Touch& touch)
{
    logDebug(kLogTag, "touchCancelled: touch cancelled");
    if (isOtherFinger(touch))
        return;
    QXTouchEvent event = newTouchEvent(touch);
    doEventTouchCancelled(node_, &event);
    // The ordinary ending follows, so that the finger is released and the look restored; it is
    // skipped if the callback has ended the touch from code.
    touchEnded(touch);
}

bool QXBase::usesPressLook() const
{
    const bool swapsPicture = !selectedSuffix_.suffix.empty();
    // A picture suffix gives a press look to clicks and drags alike, while the two flags of look_
    // each serve their own ability.
    return (abilities_.click && (look_.onClick || swapsPicture)) || (abilities_.move && (look_.onMove || swapsPicture));
}

void QXBase::endPressLook()
{
    if (usesPressLook())
        setEffect(selected_);
}

// Ending a touch from code

void QXBase::endThisTouch(const Touch& touch)
{
    // Numbers the timers, so that the endings of several touches or nodes do not share a key.
    static int endings = 0;
    finger_.endedByCode = true;

    // Nothing else will free the node now, so the step must not miss: it names the node's own finger, whichever the
    // caller had at hand, and is no timer of the node's, which the node might stop.
    Touch own = touch;
    if (finger_.touching)
        own.id = finger_.id;
    const auto end = [this, node = Weak(node_), own, serial = finger_.serial] {
        const Ref<Node> held = node.get();
        // The weak reference is tested first, as the node may be gone by the time this runs, and
        // finger_ may be read only after that. A changed serial means that a new touch has begun,
        // which must not be ended. The strong reference keeps the node alive through the
        // callbacks.
        if (!held || serial != finger_.serial)
            return;
        // touchEnded refuses a touch ended by code, so the mark is lifted for this one call and
        // then set again to shut out the real lift.
        finger_.endedByCode = false;
        touchEnded(own);
        finger_.endedByCode = true;
    };
    scheduler().scheduleOnce(&QXUtilsTimer::instance(), QXUtils::stringAddInt("EndTouchId", ++endings), 0.f, end);
}

// Takes effect within the call and reports neither a click nor an end, unlike endThisTouch, which
// leads to the ordinary ending a step later.
void QXBase::cancelThisTouch(const Touch& /*touch*/)
{
    endPressLook();
    finger_.endedByCode = true;
    resetVariable();
}

void QXBase::endCoveredTouch()
{
    if (finger_.endedByCode || !finger_.touching)
        return;
    const std::vector<Touch>& touches = events().getActiveTouches();
    // Nothing happens if the finger is no longer among the active touches.
    if (const auto own = std::ranges::find(touches, finger_.id, &Touch::id); own != touches.end())
        endThisTouch(*own);
}

void QXBase::releaseFinger()
{
    // Another finger may have taken the shared id since, and its claim must stay. The comparison
    // needs finger_.id, which is cleared after it.
    if (globalMovingTouchId == finger_.id)
        globalMovingTouchId = kNoTouch;
    finger_.id = kNoTouch;
    finger_.touching = false;
    pinch_.happened = false;
}

void QXBase::resetVariable()
{
    releaseFinger();
    stopPinch();
}

} // namespace mirel
