/*
 * Moves a node along a falling arc while it spins. The constructor brings the velocity into range,
 * startWithTarget notes where the node stands, and seek works out each position from that start,
 * so it has to come second.
 */
#include "services/animation/ParabolaMove.h"

#include "engine/core/Random.h"
#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>

namespace mirel {
namespace {

constexpr float kStill = 0.1f;
constexpr float kSlowest = 500.f;
constexpr float kFastest = 1000.f;
/// How far gravity has pulled the node down by the end.
constexpr float kDrop = 245.f;
constexpr float kDegreesAFrame = 15.f;

float randomComponent()
{
    const float sign = rng::unit() > 0.5f ? 1.f : -1.f;
    return sign * rng::between(300.f, 800.f);
}

Vec2 throwable(Vec2 velocity)
{
    const auto unlessStill = [](float speed) { return std::abs(speed) < kStill ? 0.f : speed; };
    velocity = {unlessStill(velocity.x), unlessStill(velocity.y)};

    // One factor scales both components, which keeps the direction: (3000, 1500) becomes (1000,
    // 500).
    const float larger = std::max(std::abs(velocity.x), std::abs(velocity.y));
    if (larger == 0.f)
        return {randomComponent(), randomComponent()};
    return velocity * std::clamp(larger, kSlowest, kFastest) / larger;
}

} // namespace

ParabolaMove::ParabolaMove(float seconds, Vec2 velocity) : Tween(seconds), velocity_(throwable(velocity)) {}

void ParabolaMove::startWithTarget(Node* target)
{
    Tween::startWithTarget(target);
    start_ = target->getPosition();
}

void ParabolaMove::seek(float progress)
{
    if (Node* target = getTarget()) {
        // Halfway, a velocity of (600, 800) gives an offset of (300, 338.75): a quarter of the
        // drop is taken off.
        target->setPosition(start_ + velocity_ * progress - Vec2{0.f, kDrop * progress * progress});
        // Unlike the position, the turn adds up from call to call.
        target->setRotation(target->getRotation() + kDegreesAFrame);
    }
}

Action* ParabolaMove::clone() const
{
    return create(getDuration(), velocity_);
}

} // namespace mirel
