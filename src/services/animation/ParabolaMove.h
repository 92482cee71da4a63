#pragma once

#include "engine/actions/Action.h"
#include "engine/core/Geometry.h"

namespace mirel {

/// Flings a node away, spinning and falling.
class ParabolaMove final : public Tween {
public:
    /// The velocity is the way covered in the whole duration, before gravity. Its direction is kept, and its larger
    /// component is brought to between 500 and 1000; one of next to nothing becomes a random one.
    static ParabolaMove* create(float seconds, Vec2 velocity) { return make<ParabolaMove>(seconds, velocity); }
    ParabolaMove(float seconds, Vec2 velocity);

    Vec2 getVelocity() const { return velocity_; }

    void startWithTarget(Node* target) override;
    void seek(float progress) override;
    Action* clone() const override;

private:
    Vec2 velocity_;
    Vec2 start_;
};

} // namespace mirel
