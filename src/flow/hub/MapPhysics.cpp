#include "flow/hub/MapPhysics.h"

#include <algorithm>
#include <cmath>

namespace mirel {
namespace {

constexpr float kSlowestSpeed = 5.f;
// Both in each frame.
constexpr float kFriction = 0.1f;
constexpr float kStiffness = 0.4f;

/// What one move of the finger gains, this far past a soft edge: 10 points at the edge, and ever less.
float strain(float overshoot)
{
    return 100.f / (overshoot + 10.f);
}

} // namespace

float MapPhysics::drag(float y, float dy) const
{
    const float wanted = y + dy;
    if (wanted > kMaxY || wanted < minY_)
        return y;
    if (wanted >= getSoftMaxY() && dy >= 0.f)
        return std::min(y + strain(wanted - getSoftMaxY()), kMaxY);
    if (wanted <= getSoftMinY() && dy <= 0.f)
        return std::max(y - strain(getSoftMinY() - wanted), minY_);
    return wanted;
}

void MapPhysics::measure(float y, float dt)
{
    lastSpeed_ = speed_;
    speed_ = (y - lastY_) / dt;
    lastY_ = y;
}

float MapPhysics::coast(float y, float dt)
{
    // A finger often rests for a frame as it lifts; the fling is that of the frame before.
    if (std::abs(speed_) < kSlowestSpeed)
        speed_ = std::abs(lastSpeed_) >= kSlowestSpeed ? lastSpeed_ : 0.f;
    lastSpeed_ = 0.f;

    const float wayBack = std::max(getSoftMinY() - y, 0.f) + std::min(getSoftMaxY() - y, 0.f);
    speed_ += kStiffness * wayBack - kFriction * speed_;
    lastY_ = y;

    const float next = y + speed_ * dt;
    if (next > kMaxY || next < minY_)
        speed_ = 0.f;
    return std::clamp(next, minY_, kMaxY);
}

} // namespace mirel
