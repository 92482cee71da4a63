/*
 * Combines actions into larger ones that are actions themselves, so they nest freely. Time flows
 * down through advance, and what a part did not need flows back up, so that the next step or cycle
 * can use it within the same frame. Together and Eased also pass seek on to their parts, whereas
 * Sequence and Repeat inherit the version that only plays forwards. Since a part may call back and
 * stop or restart its own composite, each advance here that runs parts notes currentRun first and
 * checks isStillOn before it touches its state again.
 */
#include "engine/actions/Actions.h"

#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace mirel {
namespace {

/// An action made of others. Stopping it stops them, however deep the callback that asked for it.
template <class Base> class Composite : public Base {
public:
    template <class... Args>
    explicit Composite(const std::vector<Action*>& parts, Args... baseArguments) : Base(baseArguments...)
    {
        // Dropping null parts here spares every loop over parts_ a check.
        for (Action* part : parts)
            if (part)
                parts_.emplace_back(part);
    }

    void interrupt() override
    {
        Base::interrupt();
        // Each part passes the call on to its own parts, so a composite nested deep inside,
        // perhaps in the middle of its advance, also finds isStillOn false and stops.
        for (const Ref<Action>& part : parts_)
            part->interrupt();
    }

protected:
    // The clones are autoreleased and the vector does not own them. They go straight into a new
    // composite, which takes the references that keep them.
    std::vector<Action*> cloneParts() const
    {
        std::vector<Action*> clones;
        for (const Ref<Action>& part : parts_)
            clones.push_back(part->clone());
        return clones;
    }

    // These references keep the autoreleased parts alive. The parts are the very actions that were
    // passed in, not copies, so none may serve in a second running composite.
    std::vector<Ref<Action>> parts_;
};

class Sequence final : public Composite<Action> {
public:
    using Composite::Composite;

    Action* clone() const override { return make<Sequence>(cloneParts()); }

    float getDuration() const override
    {
        float seconds = 0.f;
        for (const Ref<Action>& part : parts_)
            seconds += part->getDuration();
        return seconds;
    }

    void startWithTarget(Node* target) override
    {
        Action::startWithTarget(target);
        current_ = 0;
        // Only resets the position. The first step starts in advance.
        currentHasStarted_ = false;
    }

    std::optional<float> advance(float dt) override
    {
        const unsigned run = currentRun();
        for (; current_ < parts_.size(); ++current_, currentHasStarted_ = false) {
            // Each step starts only when its turn comes, from whatever the steps before it left.
            if (!std::exchange(currentHasStarted_, true))
                parts_[current_]->startWithTarget(getTarget());
            const std::optional<float> rest = parts_[current_]->advance(dt);
            // The check must come before the loop moves on. If a callback has restarted the
            // sequence, current_ is 0 again, and raising it would skip the first step of the new
            // run.
            if (!rest || !isStillOn(run))
                return std::nullopt;
            // With steps of 0.1 and 0.2 seconds and a frame of 0.15, the first step leaves 0.05,
            // which the second plays at once. No time is lost between steps.
            dt = *rest;
        }
        return dt;
    }

private:
    std::size_t current_ = 0;
    bool currentHasStarted_ = false;
};

class Together final : public Composite<Action> {
public:
    using Composite::Composite;

    Action* clone() const override { return make<Together>(cloneParts()); }

    float getDuration() const override
    {
        float seconds = 0.f;
        for (const Ref<Action>& part : parts_)
            seconds = std::max(seconds, part->getDuration());
        return seconds;
    }

    void startWithTarget(Node* target) override
    {
        Action::startWithTarget(target);
        ended_.assign(parts_.size(), false);
        for (const Ref<Action>& part : parts_)
            part->startWithTarget(target);
    }

    std::optional<float> advance(float dt) override
    {
        const unsigned run = currentRun();
        float unused = dt;
        for (std::size_t i = 0; i < parts_.size(); ++i) {
            if (ended_[i])
                continue;
            const std::optional<float> rest = parts_[i]->advance(dt);
            // A restart has already refilled ended_, so writing to it now would mark a part of the
            // new run as ended.
            if (!isStillOn(run))
                return std::nullopt;
            ended_[i] = rest.has_value();
            // The smallest rest counts, as it belongs to the part that ended last. A part that
            // still runs gives dt, which changes nothing. If two parts end in one frame with 0.15
            // and 0.05 left, 0.05 is handed on.
            unused = std::min(unused, rest.value_or(dt));
        }
        // Without parts nothing is left unfinished, so the whole dt is returned.
        return std::ranges::find(ended_, false) == ended_.end() ? std::optional(unused) : std::nullopt;
    }

    void seek(float progress) override
    {
        const unsigned run = currentRun();
        const float whole = getDuration();
        for (std::size_t i = 0; i < parts_.size() && isStillOn(run); ++i) {
            // Only the longest parts overshoot with the curve; the others stop at their own end.
            const float own = parts_[i]->getDuration();
            if (own >= whole)
                parts_[i]->seek(progress);
            else
                parts_[i]->seek(own > 0.f ? std::min(progress * whole / own, 1.f) : 1.f);
        }
    }

private:
    std::vector<bool> ended_;
};

class Repeat final : public Composite<Action> {
public:
    // Far above any 32-bit count given to repeat, so the two cannot be confused.
    static constexpr std::uint64_t kForever = std::numeric_limits<std::uint64_t>::max();

    // A null body forces the count to 0. That keeps the rule on which the methods below rely: when
    // times_ is above 0, parts_[0] exists.
    Repeat(Action* body, std::uint64_t times) : Composite({body}), times_(body ? times : 0) {}

    Action* clone() const override { return make<Repeat>(parts_.empty() ? nullptr : parts_[0]->clone(), times_); }

    float getDuration() const override
    {
        if (times_ == kForever)
            return std::numeric_limits<float>::infinity();
        return times_ == 0 ? 0.f : parts_[0]->getDuration() * static_cast<float>(times_);
    }

    void startWithTarget(Node* target) override
    {
        Action::startWithTarget(target);
        left_ = times_;
        if (left_ > 0)
            parts_[0]->startWithTarget(target);
    }

    std::optional<float> advance(float dt) override
    {
        // A body that takes no time would otherwise spin through an endless count in one frame.
        constexpr std::uint64_t kMostInstantCycles = 1000;
        const unsigned run = currentRun();
        while (left_ > 0) {
            const std::optional<float> rest = parts_[0]->advance(dt);
            // After a restart left_ holds the count of the new run, so it must not be lowered for
            // the old one.
            if (!rest || !isStillOn(run))
                return std::nullopt;
            // Compares the time before the cycle with what is left after it. A body of 0.5 seconds
            // turns 1.2 into 0.7 and then 0.2, and the third cycle begins with that 0.2.
            const bool tookNoTime = std::exchange(dt, *rest) <= *rest;
            if (--left_ > 0)
                parts_[0]->startWithTarget(getTarget());
            // An instant body repeated 5 times runs fully in one frame, as only 4 cycles are left
            // after the first. Under forever it runs once per frame. The body has been started
            // again above, so the next frame can go on directly.
            if (tookNoTime && left_ > kMostInstantCycles)
                return std::nullopt;
        }
        return dt;
    }

private:
    std::uint64_t times_;
    std::uint64_t left_ = 0;
};

class Eased final : public Composite<Tween> {
public:
    // The length is taken from the action once, here, and the action must not be null. The public
    // eased function sees to that.
    Eased(std::function<float(float)> curve, Action* action)
        : Composite({action}, action->getDuration()), curve_(std::move(curve))
    {
    }

    Action* clone() const override { return make<Eased>(curve_, parts_[0]->clone()); }

    void startWithTarget(Node* target) override
    {
        Tween::startWithTarget(target);
        parts_[0]->startWithTarget(target);
    }

    // The inner action is driven by seek alone, never by advance. At the end the curve is
    // bypassed, so the action lands exactly on 1 even if the curve would not. In between the curve
    // may leave the range from 0 to 1.
    void seek(float progress) override { parts_[0]->seek(progress >= 1.f ? 1.f : curve_(std::max(progress, 0.f))); }

private:
    std::function<float(float)> curve_;
};

} // namespace

Action* sequence(const std::vector<Action*>& steps)
{
    return make<Sequence>(steps);
}

Action* together(const std::vector<Action*>& parts)
{
    return make<Together>(parts);
}

Action* repeat(Action* action, unsigned times)
{
    return make<Repeat>(action, times);
}

Action* forever(Action* action)
{
    return make<Repeat>(action, Repeat::kForever);
}

Action* after(float seconds, std::function<void()> callback)
{
    return sequence(delay(seconds), call(std::move(callback)));
}

Action* eased(Ease ease, Action* action)
{
    return eased([ease](float t) { return applyEase(ease, t); }, action);
}

Action* eased(std::function<float(float)> curve, Action* action)
{
    // Null passes through, and the combining functions skip it like any other null part.
    return action ? make<Eased>(std::move(curve), action) : nullptr;
}

Action* easeIn(Action* action, float rate)
{
    // With rate 2, progress 0.5 becomes 0.25: a slow start for rates above 1.
    return eased([rate](float t) { return std::pow(t, rate); }, action);
}

Action* easeOut(Action* action, float rate)
{
    // The inverse power gives a fast start instead: with rate 2, progress 0.25 becomes 0.5.
    return easeIn(action, 1.f / rate);
}

Action* easeInOut(Action* action, float rate)
{
    const auto half = [rate](float t) { return std::pow(2.f * t, rate) / 2.f; };
    // The second half mirrors the first, and both meet at 0.5. With rate 2, 0.25 becomes 0.125 and
    // 0.75 becomes 0.875.
    return eased([half](float t) { return t < 0.5f ? half(t) : 1.f - half(1.f - t); }, action);
}

} // namespace mirel
