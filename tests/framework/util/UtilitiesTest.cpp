/*
 * Covers helpers for click throttling, node search, anchors, particles, plane geometry and Bezier
 * paths. Expected numbers come from pictures of 100 by 100 centred on their positions, or from
 * curves whose shape can be worked out by hand. The Bezier tests share one plist written by their
 * fixture, and the two readers return results in the same order, with a curve's index shifted by
 * the entries dropped before it.
 */
#include "../nodes/NodeTest.h"

#include "engine/core/Clock.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/storage/Plist.h"
#include "framework/util/Bezier.h"
#include "framework/util/Nodes.h"
#include "framework/util/Plane.h"
#include "framework/util/Time.h"

namespace mirel::QXUtils {
namespace {

using UtilitiesTest = NodeTest;

TEST_F(UtilitiesTest, AThrottleCountsFromItsLastPassAndForgivesAClockSetBack)
{
    const std::int64_t start = clock::nowMs();
    // Times are measured from the start. 500 ms is still refused and 501 passes, so the gap must
    // exceed the limit, and refused calls do not extend it. A jump back to -9000 passes and
    // becomes the new reference, so -8900 is refused.
    const std::pair<int, bool> calls[] = {{0, true},   {300, false},  {500, false},
                                          {501, true}, {-9000, true}, {-8900, false}};
    for (const auto& [ms, passes] : calls) {
        clock::setWallMs(start + ms);
        EXPECT_EQ(canClick("door", 500), passes) << ms;
    }
    EXPECT_TRUE(canClick("window", 500));
}

TEST_F(UtilitiesTest, ASearchPrefersAChildToAnEarlierGrandchild)
{
    // Created first, so a plain depth-first walk would reach it before the direct child.
    Node* grandchild = box({}, box({}, scene()));
    Node* child = box({}, scene());
    grandchild->setTag(5);
    child->setTag(5);
    grandchild->setName("hat12");
    EXPECT_EQ(findChildByTag(scene(), 5), child);
    EXPECT_EQ(findChildByNameStartWith(scene(), "hat"), grandchild);
    EXPECT_EQ(findChildByTag(scene(), 6), nullptr);
}

TEST_F(UtilitiesTest, MovingAnAnchorLeavesThePictureInPlace)
{
    Node* node = box({200, 200}, scene());
    node->setScale(2.f, 3.f);
    setNodeAnchorPoint(node, {0.f, 1.f});
    // Scaled by 2 and 3, the node covers 100 to 300 across and 50 to 350 up. Together with the box
    // around (500, 100) that makes 450 by 300, just as before the anchor moved.
    EXPECT_EQ(combineAABBInWorld({node, box({500, 100})}), Rect(100, 50, 450, 300));

    node->setRotation(30.f);
    // Once rotated, the node is checked by its own origin in world space, which must stay put
    // while the anchor changes.
    const Vec2 corner = node->toWorld({});
    setNodeAnchorPoint2(node, {0.9f, 0.2f});
    EXPECT_AT(node->toWorld({}), corner.x, corner.y);
}

TEST_F(UtilitiesTest, ParticlesPlayInTheMiddleOfALayersContent)
{
    writeAsset("puff.plist", Plist(Plist::Dict{{"capacity", 5}, {"texture", "box.png"}}).toXml());
    QXLayer* layer = add(QXLayer::create());
    box({120, 70}, layer);
    const Node* puff = playParticle("puff.plist", layer);
    ASSERT_TRUE(puff);
    EXPECT_EQ(layer->getChildByName("puff.plist"), puff);
    EXPECT_AT(puff->getPosition(), 120, 70);
    EXPECT_EQ(playParticle("nothing.plist", layer), nullptr);
}

TEST(PlaneTest, DirectionsGoAllTheWayRound)
{
    const Vec2 compass[] = {{1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}};
    for (int i = 0; i < 8; ++i)
        EXPECT_NEAR(twoPointDegreeNormal(compass[i], {}), 45 * i, 0.01);
    // Two equal points have no direction; the result is fixed at 180.
    EXPECT_NEAR(twoPointDegreeNormal({}, {}), 180, 0.01);
    EXPECT_EQ(subDegree(350, 10), 20);
    // The difference is taken the short way round, 20 and not 340.
    EXPECT_EQ(subDegree(10, 350), 20);
    // The rectangle grows about its centre (20, 30), so doubling it moves the origin to (0, -10).
    EXPECT_EQ(zoomRect({10, 10, 20, 40}, 2), Rect(0, -10, 40, 80));
}

class BezierTest : public NodeTest {
protected:
    /// Two straight sides, and a way back to the start that bulges to the left.
    BezierTest()
    {
        const Plist::Array points{"{0,0}|{-40,0}|{30,0}", "{90,0}|{60,0}|{90,30}", "{90,90}|{90,60}|{-40,90}"};
        // The entries "2" and "-1,0" are dropped, so "2,0" is found at index 2 and "0,1,1" at
        // index 3. "0,3" names an anchor that does not exist but keeps its index, with no points.
        const Plist::Array curves{"0,1", "0,3", "2", "-1,0", "2,0", "0,1,1"};
        writeAsset("path.plist", Plist(Plist::Dict{{"points", points}, {"curves", curves}}).toXml());
    }
};

TEST_F(BezierTest, CurvesAreResampledAndThoseWithUnknownAnchorsSkipped)
{
    // The step is adjusted to fit: a length of 90 at about 29 gives three parts of 30, hence four
    // points.
    const auto curves = readBezierPonitsFromPlist("path.plist", 29, 100);
    ASSERT_EQ(curves.size(), 4u);
    ASSERT_EQ(curves[0].size(), 4u);
    for (int i = 0; i < 4; ++i)
        EXPECT_AT(curves[0][i], 30 * i, 0);
    EXPECT_TRUE(curves[1].empty());
    // A step longer than the curve leaves just its end point.
    EXPECT_EQ(readBezierPonitsFromPlist("path.plist", 500, 0)[0], std::vector{Vec2(90, 0)});
    EXPECT_TRUE(preReadBezierPlist("nothing.plist").empty());
    // Lengths that are huge, overflow when squared or are not a number must give no points, not an
    // enormous list.
    for (const float absurd : {1e9f, 1e38f, NAN})
        EXPECT_TRUE(getPointVector({}, {}, {}, {absurd, 0.f}, 1, 10).empty());
}

TEST_F(BezierTest, AMoveToTheFirstAnchorLeavesByTheLastOnesHandle)
{
    Node* walker = add(Node::create());
    walker->runAction(sequence(readBezierActionPlist("path.plist", 1.f, false)[2]));
    wait(0.5f);
    // Halfway along a cubic the point is (start + 3 * handle + 3 * handle + end) / 8. From (90,
    // 90) by (-40, 90) and (-40, 0) to (0, 0) that gives x = (90 - 120 - 120) / 8 = -18.75 and y =
    // 360 / 8 = 45.
    EXPECT_AT(walker->getPosition(), -18.75, 45);
    wait(0.6f);

    // This path goes out to the second anchor in one second and is back at the start after
    // another.
    walker->runAction(sequence(readBezierActionPlist("path.plist", 1.f, true)[3]));
    wait(1.f);
    EXPECT_AT(walker->getPosition(), 90, 0);
    wait(1.1f);
    EXPECT_AT(walker->getPosition(), 0, 0);
}

} // namespace
} // namespace mirel::QXUtils
