#pragma once

#include "engine/core/Object.h"

#include <optional>

namespace mirel {

class Node;

/// Frame times never add up to a duration exactly; this close counts as reached.
inline constexpr double kTimeTolerance = 1e-5;

/// Something that happens to a node over time. Actions.h makes the usual ones.
///
/// An action can be started again once it has ended, but serves one node at a time: clone it for a second.
class Action : public Object {
public:
    static constexpr int kNoTag = -1;

    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    /// The node that it last started on, while that lives.
    Node* getTarget() const;

    /// Seconds from start to end; infinite for an action that never ends.
    virtual float getDuration() const { return 0.f; }
    /// A fresh autoreleased action that does the same.
    virtual Action* clone() const = 0;

    /// Begins anew on `target`. An override calls the base first.
    virtual void startWithTarget(Node* target);
    /// Plays `dt` more seconds. Once the action has ended, gives the part of them that it did not need.
    virtual std::optional<float> advance(float dt) = 0;
    /// Shows the state at `progress`, where 1 is the end. Easing plays an action this way, and may overshoot.
    virtual void seek(float progress);

    /// Makes the action do nothing more, even when it is in the middle of a step.
    virtual void interrupt() { interrupted_ = true; }
    bool isInterrupted() const { return interrupted_; }

    /// A callback may stop or restart the very action that called it. Take `currentRun` before calling out, and go on
    /// afterwards only while `isStillOn` it.
    unsigned currentRun() const { return starts_; }
    bool isStillOn(unsigned run) const { return !interrupted_ && starts_ == run; }

private:
    Weak<Object> target_;
    int tag_ = kNoTag;
    bool interrupted_ = false;
    float soughtSeconds_ = 0.f;
    bool soughtToEnd_ = false;
    unsigned starts_ = 0;
};

/// An action of a fixed length whose state follows from its progress alone.
class Tween : public Action {
public:
    explicit Tween(float seconds) { setDuration(seconds); }

    float getDuration() const override { return duration_; }
    void setDuration(float seconds) { duration_ = seconds > 0.f ? seconds : 0.f; }

    void startWithTarget(Node* target) override;
    std::optional<float> advance(float dt) override;
    void seek(float progress) override = 0;

private:
    float duration_ = 0.f;
    double elapsed_ = 0.;
};

} // namespace mirel
