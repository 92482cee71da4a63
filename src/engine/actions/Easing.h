#pragma once

#include "engine/core/Geometry.h"

namespace mirel {

/// Timeline files name these by number, so the order is fixed.
enum class Ease {
    Linear,
    SineIn,
    SineOut,
    SineInOut,
    QuadIn,
    QuadOut,
    QuadInOut,
    CubicIn,
    CubicOut,
    CubicInOut,
    QuartIn,
    QuartOut,
    QuartInOut,
    QuintIn,
    QuintOut,
    QuintInOut,
    ExpoIn,
    ExpoOut,
    ExpoInOut,
    CircleIn,
    CircleOut,
    CircleInOut,
    ElasticIn,
    ElasticOut,
    ElasticInOut,
    BackIn,
    BackOut,
    BackInOut,
    BounceIn,
    BounceOut,
    BounceInOut,
};

inline constexpr float kElasticPeriod = 0.3f;

/// Reshapes a progress from 0 to 1. A number that is no Ease counts as linear.
float applyEase(Ease ease, float t, float elasticPeriod = kElasticPeriod);

/// The height at x = `t` of the cubic Bezier curve from (0, 0) to (1, 1) with these handles.
float bezierEase(Vec2 handle1, Vec2 handle2, float t);

} // namespace mirel
