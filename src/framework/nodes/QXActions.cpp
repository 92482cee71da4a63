/*
 * Wraps single calls on a node, a framework node or the sound system as actions, and adds a delay
 * of random length. The calls are made when the action runs, not when it is created.
 */
#include "framework/nodes/QXActions.h"

#include "engine/actions/Actions.h"
#include "framework/bridge/Sound.h"
#include "framework/nodes/QXBase.h"
#include "framework/util/Chance.h"

namespace mirel {

namespace {

constexpr float kRandomStepsPerSecond = 10000.f;

// The weak reference lets the node die before the action runs, which then does nothing.
Action* setVisibleLater(Weak<Node> node, bool visible)
{
    return call([node, visible] {
        if (node)
            node->setVisible(visible);
    });
}

Action* callWithBase(std::function<void(QXBase&)> callback)
{
    return callWithNode([callback = std::move(callback)](Node& target) {
        // On a plain node the action passes without effect.
        if (QXBase* base = QXBase::convertToQXBase(&target))
            callback(*base);
    });
}

} // namespace

Action* QXActionShow::create(Node* node)
{
    return setVisibleLater(node, true);
}

Action* QXActionHide::create(Node* node)
{
    return setVisibleLater(node, false);
}

Action* QXActionSetZOrder::create(int z)
{
    return callWithNode([z](Node& target) { target.setLocalZOrder(z); });
}

Action* QXActionSetEnabled::create(bool enabled, bool recursive)
{
    return callWithBase([=](QXBase& target) { target.setEnabled(enabled, recursive); });
}

Action* QXActionSetUserTag::create(float tag)
{
    return callWithBase([tag](QXBase& target) { target.setUserTag(tag); });
}

Action* QXActionStopEffect::create(int soundId)
{
    return call([soundId] { QXUtils::stopEffect(soundId); });
}

QXActionDelayTimeRandom::QXActionDelayTimeRandom(float min, float max) : Tween(0.f), min_(min), max_(max)
{
    // Gives the action a length before its first start, which draws another.
    setDuration(getNewDuration());
}

float QXActionDelayTimeRandom::getNewDuration() const
{
    // Works in steps of 0.0001 seconds: from 1 to 1.5 the argument is 5000, and a draw of 2500
    // gives 1.25.
    const int steps = QXUtils::randomInt(static_cast<int>((max_ - min_) * kRandomStepsPerSecond));
    return min_ + static_cast<float>(steps) / kRandomStepsPerSecond;
}

void QXActionDelayTimeRandom::startWithTarget(Node* target)
{
    setDuration(getNewDuration());
    Tween::startWithTarget(target);
}

Action* QXActionDelayTimeRandom::clone() const
{
    return delay(getDuration());
}

} // namespace mirel
