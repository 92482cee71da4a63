#include "flow/hub/MapPhysics.h"

#include <gtest/gtest.h>

namespace mirel {
namespace {

constexpr float kMinY = -1292.f;
constexpr float kFrame = 0.02f;

TEST(MapPhysicsTest, ADragFollowsTheFingerUntilItStrainsAtAnEnd)
{
    struct Case {
        float y, dy, expected;
    };
    constexpr Case kCases[] = {
        {-500, 37, -463},    // inside the band
        {-150, 50, -140},    // at the soft edge
        {-50, 40, -49},      // 90 past it
        {-50, -20, -70},     // the way back is free
        {-50, 51, -50},      // beyond the end
        {-0.5f, 0.1f, 0},    // straining stops at the end
        {-1142, -50, -1152}, // and the same at the top
        {-1242, -40, -1243}, //
        {-1242, 20, -1222},  //
        {-1242, -51, -1242}, //
    };
    for (const Case& c : kCases)
        EXPECT_FLOAT_EQ(MapPhysics(kMinY).drag(c.y, c.dy), c.expected) << c.y << " by " << c.dy;
}

TEST(MapPhysicsTest, AFlingOutlivesAFingerThatRestsForOneFrameButNotTwo)
{
    for (const int restingFrames : {0, 1, 2}) {
        MapPhysics map(kMinY);
        map.setLastPosition(-500.f);
        for (int frame = 0; frame <= restingFrames; ++frame)
            map.measure(-520.f, kFrame);
        EXPECT_FLOAT_EQ(map.coast(-520.f, kFrame), restingFrames < 2 ? -538.f : -520.f) << restingFrames;
    }
}

TEST(MapPhysicsTest, AFlingStopsDeadAtTheEndAndTheSpringTakesOver)
{
    MapPhysics map(kMinY);
    map.setLastPosition(-1000.f);
    map.measure(-1200.f, kFrame);
    EXPECT_EQ(map.coast(-1200.f, kFrame), kMinY);
    EXPECT_FLOAT_EQ(map.coast(kMinY, kFrame), kMinY + 0.4f * 100.f * kFrame);
}

} // namespace
} // namespace mirel
