/*
 * Turns a steady progress into an eased one, by a numbered ease or along a cubic Bezier curve.
 * Each family is written once, as its "in" curve; `applyEase` splits the ease's number into family
 * and form, and gets the other two forms by mirroring that curve. Nothing is kept between calls.
 */
#include "engine/actions/Easing.h"

#include <cmath>
#include <numbers>

namespace mirel {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// After Linear, the eases come in threes: a family's "in" curve, its mirror image, and the two joined.
enum class Family { Sine, Quad, Cubic, Quart, Quint, Expo, Circle, Elastic, Back, Bounce };
constexpr int kFormsPerFamily = 3;

/// The height of a dropped ball, from the end of its last bounce back to the hand.
float bounce(float t)
{
    struct Arc {
        float end, peakAt, height;
    };
    // Parabolas over t in elevenths, each starting at height 0 where the one before came down; the
    // last stops at its peak. At t = 0.5, 5.5 falls in the third arc: 1/4 - 0.5 * 0.5 / 16 =
    // 0.234.
    constexpr Arc kArcs[] = {{1, 0.5f, 1.f / 64}, {3, 2, 1.f / 16}, {7, 5, 1.f / 4}, {11, 11, 1}};
    const float elevenths = t * 11.f;
    for (const auto& [end, peakAt, height] : kArcs)
        if (elevenths <= end)
            return height - (elevenths - peakAt) * (elevenths - peakAt) / 16.f;
    return 1.f;
}

float easeInCurve(Family family, float t, float period)
{
    constexpr float kTenPercentOvershoot = 1.70158f;
    // Not every formula meets the ends: Expo would give 2^-10 at 0.
    if (t == 0.f || t == 1.f)
        return t;
    switch (family) {
    case Family::Sine: return 1.f - std::cos(t * kPi / 2.f);
    case Family::Quad: return t * t;
    case Family::Cubic: return t * t * t;
    case Family::Quart: return t * t * t * t;
    case Family::Quint: return t * t * t * t * t;
    case Family::Expo: return std::exp2(10.f * (t - 1.f));
    case Family::Circle: return 1.f - std::sqrt(std::fmax(1.f - t * t, 0.f));
    case Family::Elastic: return std::exp2(10.f * (t - 1.f)) * std::cos((t - 1.f) * 2.f * kPi / period);
    case Family::Back: return t * t * (t + kTenPercentOvershoot * (t - 1.f));
    case Family::Bounce: return bounce(t);
    }
    return t;
}

} // namespace

float applyEase(Ease ease, float t, float elasticPeriod)
{
    if (ease < Ease::SineIn || ease > Ease::BounceInOut)
        return t;
    // `CubicOut` comes 7 after `SineIn`: 7 / 3 = 2 is Cubic, and 7 % 3 = 1 is the mirrored form.
    const int index = static_cast<int>(ease) - static_cast<int>(Ease::SineIn);
    const auto in = [&](float x) {
        return easeInCurve(Family{index / kFormsPerFamily}, x, elasticPeriod > 0.f ? elasticPeriod : kElasticPeriod);
    };
    switch (index % kFormsPerFamily) {
    case 0: return in(t);
    case 1: return 1.f - in(1.f - t);
    default: return t < 0.5f ? in(2.f * t) / 2.f : 1.f - in(2.f - 2.f * t) / 2.f;
    }
}

float bezierEase(Vec2 handle1, Vec2 handle2, float t)
{
    if (t <= 0.f || t >= 1.f)
        return t;
    // x grows along the curve, so halving finds the place.
    constexpr int kHalvings = 14;
    float along = 0.5f;
    float stride = 0.25f;
    // The strides shrink from 1/4 to 1/32768, which bounds the error in `along`. This needs both
    // handles' x within 0 to 1, or x could turn back.
    for (int i = 0; i < kHalvings; ++i, stride /= 2.f) {
        const float rest = 1.f - along;
        const float x = 3.f * rest * along * (rest * handle1.x + along * handle2.x) + along * along * along;
        along += x < t ? stride : -stride;
    }
    return cubicBezier({}, handle1, handle2, {1.f, 1.f}, along).y;
}

} // namespace mirel
