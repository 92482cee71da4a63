/*
 * Keeps weak lists of nodes with actions or updates, and a list of shared timers, and advances all
 * three in each step. A timer is ended by zeroing its call count and swept out when the step
 * closes. Code run by a step may start or stop things, so the passes work from a snapshot or a
 * fixed count and recheck each entry just before running it.
 */
#include "engine/scene/Scheduler.h"

#include "engine/scene/Node.h"

#include <algorithm>

namespace mirel {

struct Scheduler::Timer {
    Weak<Object> owner;
    // Not owned, so it may be followed only after isOver() has shown that the owner lives. Null if
    // the owner is no node; such a timer never waits.
    const Node* node = nullptr;
    std::string key;
    Timing timing;
    std::function<void(float)> callback;
    double untilNext = 0.;
    float sinceLast = 0.f;

    bool isOver() const { return timing.times == 0 || !owner; }
    bool is(const Object* wantedOwner, std::string_view wantedKey) const
    {
        return !isOver() && owner.get() == wantedOwner && key == wantedKey;
    }
};

void Scheduler::schedule(Object* owner, std::string_view key, Timing timing, std::function<void(float)> callback)
{
    if (!key.empty())
        unschedule(owner, key);
    timers_.push_back(std::make_shared<Timer>(Timer{.owner = owner,
                                                    .node = dynamic_cast<const Node*>(owner),
                                                    .key = std::string(key),
                                                    .timing = timing,
                                                    .callback = std::move(callback),
                                                    .untilNext = timing.delay > 0.f ? timing.delay : timing.interval}));
}

void Scheduler::scheduleOnce(Object* owner, std::string_view key, float delay, std::function<void()> callback)
{
    // The interval stays 0, so a delay of 0 makes the call due in the next step.
    schedule(owner, key, {.times = 1, .delay = delay}, [callback = std::move(callback)](float) {
        if (callback)
            callback();
    });
}

bool Scheduler::isScheduled(const Object* owner, std::string_view key) const
{
    return std::ranges::any_of(timers_, [&](const auto& timer) { return timer->is(owner, key); });
}

void Scheduler::unschedule(const Object* owner, std::string_view key)
{
    for (const auto& timer : timers_)
        if (timer->is(owner, key))
            timer->timing.times = 0;
}

void Scheduler::unscheduleAll(const Object* owner)
{
    for (const auto& timer : timers_)
        if (timer->owner.get() == owner)
            timer->timing.times = 0;
}

void Scheduler::addActor(Node* node)
{
    // The flag bars a second entry, which would advance the node's actions twice in a step.
    if (!std::exchange(node->listedForActions_, true))
        actors_.emplace_back(node);
}

void Scheduler::addUpdate(Node* node)
{
    node->wantsUpdate_ = true;
    if (!std::exchange(node->listedForUpdates_, true))
        updates_.emplace_back(node);
}

void Scheduler::step(float dt)
{
    // The copy also keeps finished timers until the step is over, so their captures die outside any loop of ours.
    const auto timers = timers_;
    stepActions(dt);
    stepUpdates(dt);
    stepTimers(timers, dt);
    // Holds timers that were both added and ended during this step, which the first copy lacks, so
    // their captures too die after the erasing.
    const auto lastTimers = timers_;
    std::erase_if(timers_, [](const auto& timer) { return timer->isOver(); });
}

void Scheduler::stepActions(float dt)
{
    std::erase_if(actors_, [](Node* node) { return !node || !(node->listedForActions_ = !node->actions_.empty()); });

    struct Playing {
        Ref<Node> node;
        Ref<Action> action;
        unsigned run;
    };
    // Holds references, because an action may stop others or release nodes, and notes each run so
    // that an action restarted meanwhile is left for the next step.
    std::vector<Playing> playing;
    for (Node* node : actors_)
        if (node->isActive())
            for (const Ref<Action>& action : node->actions_)
                playing.push_back({node, action, action->currentRun()});

    for (const auto& [node, action, run] : playing) {
        if (!node->isActive() || !action->isStillOn(run))
            continue;
        // An action that was restarted while advancing has a new run and must stay on the node.
        if (action->advance(dt) && action->currentRun() == run)
            std::erase(node->actions_, action);
    }
}

void Scheduler::stepUpdates(float dt)
{
    std::erase_if(updates_, [](Node* node) { return !node || !(node->listedForUpdates_ = node->wantsUpdate_); });

    // By index: an update may add others, which wait for the next step.
    for (std::size_t i = 0, count = updates_.size(); i < count; ++i)
        if (const Ref<Node> node = updates_[i].get(); node && node->wantsUpdate_ && node->isActive())
            node->update(dt);
}

// With an interval of 0.5 and steps of 0.2, the third step reaches -0.1, calls back with 0.6 and
// leaves 0.4 to wait.
void Scheduler::stepTimers(const std::vector<std::shared_ptr<Timer>>& timers, float dt)
{
    for (const auto& timer : timers) {
        if (timer->isOver() || (timer->node && !timer->node->isActive()))
            continue;
        timer->sinceLast += dt;
        timer->untilNext -= dt;
        // Rounding may leave a hair above zero, which would otherwise delay the call by a frame.
        if (timer->untilNext > kTimeTolerance)
            continue;

        // Lateness is carried over so that the pace holds, but missed calls are not made up for.
        timer->untilNext = std::max(timer->untilNext + timer->timing.interval, 0.);
        // Counted before the call: if the callback unschedules its own timer, decrementing the
        // resulting 0 would wrap round to kForever.
        if (timer->timing.times != kForever)
            --timer->timing.times;
        // Keeps the owner alive even if the callback drops the last other reference to it.
        const Ref<Object> owner = timer->owner.get();
        timer->callback(std::exchange(timer->sinceLast, 0.f));
    }
}

void Scheduler::clear()
{
    // The member is already empty when the captures die, so a destructor that calls back into the
    // scheduler meets a valid list.
    std::exchange(timers_, {}).clear();
    for (const Weak<Node>& actor : std::exchange(actors_, {}))
        if (const Ref<Node> node = actor.get()) {
            node->listedForActions_ = false;
            node->stopAllActions();
        }
    for (Node* node : std::exchange(updates_, {}))
        if (node)
            node->listedForUpdates_ = node->wantsUpdate_ = false;
}

Scheduler& scheduler()
{
    return immortal<Scheduler>();
}

} // namespace mirel
