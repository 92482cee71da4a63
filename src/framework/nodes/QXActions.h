#pragma once

#include "engine/actions/Action.h"

// The framework's steps for action sequences. All but the random delay take no time.

namespace mirel {

/// Shows `node`, whichever node the action runs on.
struct QXActionShow {
    static Action* create(Node* node);
};

/// Hides `node`, whichever node the action runs on.
struct QXActionHide {
    static Action* create(Node* node);
};

struct QXActionSetZOrder {
    static Action* create(int z);
};

struct QXActionSetEnabled {
    static Action* create(bool enabled, bool recursive = false);
};

struct QXActionSetUserTag {
    static Action* create(float tag);
};

struct QXActionStopEffect {
    static Action* create(int soundId);
};

/// Waits from `min` up to `max` seconds, drawn afresh each time that it starts.
class QXActionDelayTimeRandom final : public Tween {
public:
    static QXActionDelayTimeRandom* create(float min, float max) { return make<QXActionDelayTimeRandom>(min, max); }
    QXActionDelayTimeRandom(float min, float max);

    float getNewDuration() const;

    void startWithTarget(Node* target) override;
    void seek(float /*progress*/) override {}
    /// A plain delay of the present length.
    Action* clone() const override;

private:
    float min_;
    float max_;
};

} // namespace mirel
