#pragma once

#include "engine/core/Geometry.h"

// Angles and rectangles. Unlike a node's rotation, these angles count anticlockwise from the x axis.

namespace mirel::QXUtils {

constexpr float radianToDegree(float radians)
{
    return radians * 57.29578f;
}

constexpr float degreeToRadian(float degrees)
{
    return degrees * 0.017453292f;
}

/// The slope of the line through both points, from -pi/2 to pi/2.
float twoPointRadian(Vec2 a, Vec2 b);
/// The direction from `b` to `a`, from 0 up to a full turn; half a turn for equal points.
float twoPointRadianNormal(Vec2 a, Vec2 b);
float twoPointDegreeNormal(Vec2 a, Vec2 b);
/// How far apart two directions are, from 0 to 180.
float subDegree(float a, float b);

/// Scaled about its middle.
[[nodiscard]] Rect zoomRect(const Rect& rect, float factor);

} // namespace mirel::QXUtils
