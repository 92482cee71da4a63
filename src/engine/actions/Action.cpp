/*
 * Holds the run state that actions share, and the clock that turns frame times into progress for a
 * Tween. Both directions meet here: Action::seek turns progress into advance, while Tween::advance
 * turns time into seek.
 */
#include "engine/actions/Action.h"

#include "engine/scene/Node.h"

#include <algorithm>

namespace mirel {

Node* Action::getTarget() const
{
    return static_cast<Node*>(target_.get());
}

void Action::startWithTarget(Node* target)
{
    target_ = target;
    interrupted_ = soughtToEnd_ = false;
    soughtSeconds_ = 0.f;
    // A new number lets an advance that is still under way notice the restart through isStillOn.
    ++starts_;
}

void Action::seek(float progress)
{
    // Steps with side effects cannot be undone, so by default seeking only ever plays forwards.
    const float seconds = progress * getDuration();
    if (soughtToEnd_ || seconds < soughtSeconds_)
        return;
    constexpr float kRoundingSlack = 1e-3f;
    const float slack = progress >= 1.f ? kRoundingSlack : 0.f;
    // Plays only the time since the last seek: over 2 seconds, going from 0.25 to 0.5 advances by
    // 0.5. The slack at the end makes up for rounding, which could leave the last step unfinished.
    soughtToEnd_ = advance(seconds - std::exchange(soughtSeconds_, seconds) + slack).has_value();
}

void Tween::startWithTarget(Node* target)
{
    Action::startWithTarget(target);
    elapsed_ = 0.;
}

std::optional<float> Tween::advance(float dt)
{
    elapsed_ += dt;
    const double beyondEnd = elapsed_ - duration_;
    // A length of 0 never gets past this test, so the division below is not reached with it.
    if (beyondEnd < -kTimeTolerance) {
        seek(static_cast<float>(elapsed_ / duration_));
        return std::nullopt;
    }
    seek(1.f);
    // With a length of 1, reaching 1.03 shows the end and hands 0.03 back for whatever follows.
    return static_cast<float>(std::max(beyondEnd, 0.));
}

} // namespace mirel
