/*
 * Works out slopes, directions and angular distances between points, the full-turn direction being
 * built from the plain slope.
 */
#include "framework/util/Plane.h"

#include <cmath>
#include <numbers>

namespace mirel::QXUtils {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

} // namespace

float twoPointRadian(Vec2 a, Vec2 b)
{
    const Vec2 d = a - b;
    // Also covers equal points, which have no slope.
    if (d.y == 0.f)
        return 0.f;
    return d.x == 0.f ? kPi / 2.f : std::atan(d.y / d.x);
}

float twoPointRadianNormal(Vec2 a, Vec2 b)
{
    const float slope = twoPointRadian(a, b);
    if (a.x > b.x)
        return slope >= 0.f ? slope : slope + 2.f * kPi;
    // From the origin, (-1, 1) has slope -pi/4 and gives 3pi/4; (0, -1) has pi/2 and gives 3pi/2.
    return a.y > b.y && slope >= 0.f ? slope : slope + kPi;
}

float twoPointDegreeNormal(Vec2 a, Vec2 b)
{
    return radianToDegree(twoPointRadianNormal(a, b));
}

float subDegree(float a, float b)
{
    // 350 and 10 are 340 apart, which gives 20. Both must lie within the same turn.
    const float apart = std::abs(a - b);
    return apart > 180.f ? 360.f - apart : apart;
}

Rect zoomRect(const Rect& rect, float factor)
{
    const Size size = rect.size() * factor;
    return {rect.center() - size.center(), size};
}

} // namespace mirel::QXUtils
