#pragma once

#include "engine/core/Object.h"

#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace mirel {

class Node;

/// Runs what happens over time: in each frame the actions, then the per-frame updates, then the timers.
///
/// A timer has an owner, which it does not hold and does not outlive, and a key; scheduling under a key in use
/// replaces that timer, while an empty key replaces nothing. A node's timers wait while it is not running.
class Scheduler {
public:
    static constexpr unsigned kForever = std::numeric_limits<unsigned>::max();

    struct Timing {
        /// Seconds between calls; 0 for every frame.
        float interval = 0.f;
        /// How often to call.
        unsigned times = kForever;
        /// Seconds until the first call; 0 for one interval.
        float delay = 0.f;
    };

    /// The callback gets the seconds since its last call. Its time counts from the next step.
    void schedule(Object* owner, std::string_view key, Timing timing, std::function<void(float)> callback);
    void scheduleOnce(Object* owner, std::string_view key, float delay, std::function<void()> callback);
    bool isScheduled(const Object* owner, std::string_view key) const;
    void unschedule(const Object* owner, std::string_view key);
    void unscheduleAll(const Object* owner);

    /// Fixes what belongs to this frame; whatever is started after it waits for the next.
    void step(float dt);
    /// Forgets everything.
    void clear();

private:
    friend class Node;
    struct Timer;

    void stepActions(float dt);
    void stepUpdates(float dt);
    void stepTimers(const std::vector<std::shared_ptr<Timer>>& timers, float dt);

    void addActor(Node* node);
    void addUpdate(Node* node);

    std::vector<Weak<Node>> actors_;
    std::vector<Weak<Node>> updates_;
    std::vector<std::shared_ptr<Timer>> timers_;
};

Scheduler& scheduler();

} // namespace mirel
