/*
 * Checks the geometry on bare points first, and then the outlines that follow nodes of a scene.
 * The fixture writes a small shape file, loads it into the shared PolygonShape and mounts that on
 * the scene. Binding gives a node its own copy of a named shape, and the copy catches up with the
 * node only when frames run, so each change is followed by a step before a point is tested.
 */
#include "activities/wings/PolygonShape.h"

#include "engine/storage/Plist.h"
#include "support/EngineTest.h"

#include <cstdlib>

namespace mirel {
namespace {

TEST(PolygonTest, HoldsItsEdgesButNotItsNotch)
{
    // The corner at (50, 40) cuts a notch into the upper edge: (50, 80) lies between the outer
    // corners and yet outside.
    const std::vector<Vec2> notched{{0, 0}, {100, 0}, {100, 100}, {50, 40}, {0, 100}};
    const std::pair<Vec2, bool> cases[] = {{{10, 10}, true},    {{90, 70}, true},  {{50, 0}, true},
                                           {{50, 40}, true},    {{50, 80}, false}, {{-5, 10}, false},
                                           {{-50, -50}, false}, {{120, 0}, false}};
    // The ray is drawn at random on each call, so every point is asked 200 times to meet awkward
    // rays as well.
    for (const auto& [point, inside] : cases)
        for (int ray = 0; ray < 200; ++ray)
            ASSERT_EQ(PointInPolygon(point, notched), inside) << point.x << ", " << point.y;
    EXPECT_FALSE(PointInPolygon({}, {}));
}

TEST(PolygonTest, ARayThroughAVertexIsDrawnAgain)
{
    srand48(7);
    // Draws the same two numbers that PointInPolygon will draw for its first ray, x before y, as
    // braces fix the order. The corner made from them lies on that ray.
    const Vec2 far{static_cast<float>(lrand48() + 1000), static_cast<float>(lrand48() + 1000)};
    // A power of two keeps the vertex exactly on the ray.
    const std::vector<Vec2> triangle{far / 16777216.f, {-300, 10}, {10, -300}};
    // The same seed repeats the draw, so the first ray runs through the corner, and only a further
    // one can tell that the origin is inside.
    srand48(7);
    EXPECT_TRUE(PointInPolygon({0, 0}, triangle));
}

TEST(PolygonTest, SegmentsMeetOnlyWhereTheyShareAPoint)
{
    const Line level{{0, 0}, {10, 0}};
    const Line furtherOn{{20, 0}, {30, 0}};
    EXPECT_TRUE(Intersect(level, {{5, -5}, {5, 5}}));
    EXPECT_TRUE(Intersect(level, {{10, 0}, {10, 5}}));
    EXPECT_FALSE(Intersect(level, {{5, 1}, {5, 5}}));
    EXPECT_FALSE(Intersect(level, furtherOn));
    // Both segments lie on one line with a gap from 10 to 20. isLineCross alone does not see the
    // gap, which is why Intersect has to give a different answer.
    EXPECT_TRUE(isLineCross(level, furtherOn));
    EXPECT_TRUE(IsOnline({4, 0}, level));
    EXPECT_FALSE(IsOnline({14, 0}, level));
}

class PolygonShapeTest : public EngineTest {
protected:
    /// "flag" reaches 100 to the right of the middle, and 10 up and down.
    PolygonShapeTest()
    {
        const auto body = [](Plist::Array points) {
            // The count and value form builds an array of exactly one element: one fixture that
            // holds one polygon.
            const Plist fixture = Plist::Dict{{"polygons", Plist::Array(1, std::move(points))}};
            return Plist::Dict{{"fixtures", Plist::Array(1, fixture)}};
        };
        const Plist::Dict bodies{{"flag", body({"{0,-10}", "{100,-10}", "{100,10}", "{0,10}"})},
                                 {"nine", body(Plist::Array(9, "{1,1}"))}};
        writeAsset("shapes.plist", Plist(Plist::Dict{{"bodies", bodies}}).toXml());
        shapes().addShapesWithFile("shapes.plist");
        shapes().mountNode(scene(), true, true);
    }

    static PolygonShape& shapes() { return *PolygonShape::getInstance(); }
    Node* addFlag(Vec2 position)
    {
        Node* node = add(Node::create());
        node->setPosition(position);
        shapes().bindShapeToSprite("flag", node);
        // Lets the copy take over the node's position before a test asks about it.
        step(2);
        return node;
    }
};

TEST_F(PolygonShapeTest, AnOutlineMovesTurnsAndScalesWithItsNode)
{
    Node* flag = addFlag({500, 300});
    EXPECT_TRUE(shapes().isPointInPolygon({590, 300}, flag));

    // Positive angles turn clockwise, so the flag that reached right to 600 now reaches down to
    // 200.
    flag->setRotation(90.f);
    step();
    EXPECT_FALSE(shapes().isPointInPolygon({590, 300}, flag));
    EXPECT_TRUE(shapes().isPointInPolygon({500, 210}, flag));

    // The outline must recover from a scale of 0, which it could not if each change were applied
    // to the points of the last one. At 0.5 it reaches from 300 down to 250: 260 is inside, 240 is
    // not.
    for (const float scale : {0.f, 0.5f}) {
        flag->setScale(scale);
        step();
    }
    EXPECT_FALSE(shapes().isPointInPolygon({500, 240}, flag));
    EXPECT_TRUE(shapes().isPointInPolygon({500, 260}, flag));
}

TEST_F(PolygonShapeTest, ASecondBindingIsACopyOfItsOwn)
{
    Node* first = addFlag({500, 300});
    Node* second = addFlag({200, 300});
    EXPECT_EQ(shapes().getPolygon(second), shapes().getPolygon("flag1"));
    EXPECT_TRUE(shapes().isPointInPolygon({250, 300}, second));
    EXPECT_FALSE(shapes().isPointInPolygon({250, 300}, first));
    EXPECT_FALSE(shapes().isMulPolygonCross(first, second));

    // The flags now share the area from 500 to 550 across and from 295 to 310 upwards.
    second->setPosition({450, 305});
    step();
    EXPECT_TRUE(shapes().isMulPolygonCross(first, second));

    shapes().destroyShapeData(first);
    EXPECT_FALSE(shapes().isPointInPolygon({550, 300}, first));
    // Numbers are not used again: although the first outline is destroyed, the third binding
    // becomes "flag2".
    EXPECT_EQ(shapes().getPolygon(addFlag({}))->name, "flag2");
}

TEST_F(PolygonShapeTest, WhatIsGoneOrTooLargeHasNoOutline)
{
    // The shape with nine corners is kept under its name, but without any polygon.
    EXPECT_TRUE(shapes().getPolygon("nine")->polygons.empty());
    addFlag({500, 300})->removeFromParent();
    step(3);

    Node* flag = addFlag({500, 300});
    // The node outlives the shapes it was bound to. shapes() asks for the instance on each call,
    // so the checks below meet a new one that knows neither the node nor the name.
    PolygonShape::reset();
    step();
    EXPECT_FALSE(shapes().isPointInPolygon({550, 300}, flag));
    EXPECT_EQ(shapes().getPolygon("flag"), nullptr);
    PolygonShape::reset();
}

} // namespace
} // namespace mirel
