/*
 * Checks the helpers that move nodes between parents, keep them on or off the screen, zoom layers
 * and decide whether shapes touch, and those that read curves and outlines from plists. Many tests
 * hang a node under a moved and doubled parent, act on it and compare world positions, so a helper
 * that forgets to convert between spaces misses by a clear margin. Animated helpers are given time
 * through wait() before the result is read. The numbers build on box(), which is 100 x 50 and
 * centred on its position.
 */
#include "ServiceTest.h"
#include "engine/storage/Plist.h"
#include "framework/nodes/QXLayer.h"
#include "services/Common.h"
#include "services/Utils.h"

namespace mirel {
namespace {

using namespace GameUtils;

// Supplies the parent that most conversions are tested against. Without an angle it is moved and
// doubled but not turned.
class Placing : public ServiceTest {
protected:
    /// Moved, doubled and turned, so that a mix-up of spaces shows.
    Node* crookedParent(float rotation = 0.f)
    {
        Node* parent = add(Node::create());
        parent->setPosition(100.f, 40.f);
        parent->setScale(2.f);
        parent->setRotation(rotation);
        return parent;
    }
};

TEST_F(Placing, ANodeChangesParentsWithoutMovingOrLosingItsActions)
{
    QXSprite* node = box();
    crookedParent(30.f)->addChild(node, 7);
    // The fade runs through both changes of parent, so an opacity of 0 at the end proves that no
    // change stopped it.
    node->runAction(fadeOut(1.f));
    step();
    const Vec2 corner = node->toWorld({});
    JTUtils::reorderNodeToOtherParent(node, scene());
    EXPECT_AT(node->toWorld({}), corner.x, corner.y);
    // The node's own scale was 1 under a doubled parent, so it must become 2 for the node to look
    // the same in the scene.
    EXPECT_EQ(node->getScale(), 2.f);

    const Vec2 middle = node->getWorldPosition();
    Node* next = crookedParent();
    layerChange(node, next, 0.5f);
    EXPECT_EQ(node->getParent(), scene());
    // This passes both the 0.5 seconds before the change and the one-second fade.
    wait(1.1f);
    EXPECT_EQ(node->getParent(), next);
    EXPECT_AT(node->getWorldPosition(), middle.x, middle.y);
    EXPECT_EQ(node->getLocalZOrder(), 7);
    EXPECT_EQ(node->getOpacity(), 0);
}

TEST_F(Placing, OffScreenMeansOneSizeAndAGapBeyondTheEdge)
{
    const Rect screen = Common::getVisibleRect();
    const std::pair<_eDirection, Vec2> cases[] = {{_eDirection::Left, {screen.minX() - 700.f, 40.f}},
                                                  {_eDirection::Right, {screen.maxX() + 700.f, 40.f}},
                                                  {_eDirection::Top, {100.f, screen.maxY() + 700.f}},
                                                  {_eDirection::Bottom, {100.f, screen.minY() - 700.f}}};
    for (const auto& [side, place] : cases) {
        // An empty node has no size to add, which leaves the gap of 700. The other coordinate
        // stays at the parent's origin, (100, 40).
        Node* empty = Node::create();
        crookedParent()->addChild(empty);
        JTUtils::setNodeOutScreen(empty, side);
        EXPECT_AT(empty->getWorldPosition(), place.x, place.y);
    }
}

TEST_F(Placing, DraggingIsLimitedToTheScreenInTheParentsSpace)
{
    QXSprite* node = box({200.f, 100.f});
    // The node now stands at (100 + 2 x 200, 40 + 2 x 100) = (500, 240) in the world. A limit left
    // in screen coordinates would be doubled and shifted by the parent.
    crookedParent()->addChild(node);
    node->setMoveAble(true);
    JTUtils::setNodeJustMoveAbleInScreen(node);
    drag(node->getWorldPosition(), {1.f, 1.f});
    EXPECT_AT(node->getWorldPosition(), Common::getVisibleOrigin().x, Common::getVisibleOrigin().y);
}

TEST_F(Placing, AStrayNodeSlidesToTheNearestEdgeOfItsTarget)
{
    QXSprite* target = box();
    QXSprite* stray = box({900.f, 330.f});
    // This box spans 510 to 610 and overlaps the target, which ends at 550, so it must stay where
    // it is.
    QXSprite* touching = box({560.f, 330.f});
    JTUtils::adjustNodePostion(stray, target);
    JTUtils::adjustNodePostion(touching, target);
    EXPECT_FALSE(stray->isEnabled());
    wait(0.3f);
    EXPECT_TRUE(stray->isEnabled());
    // The end is the middle of the target's right edge: 500 + 50 across, at the target's own
    // height.
    EXPECT_AT(stray->getPosition(), 550.f, 300.f);
    EXPECT_AT(touching->getPosition(), 560.f, 330.f);
}

TEST_F(Placing, AMovingNodeFacesItsWayForAsLongAsItIsTold)
{
    QXSprite* node = box();
    node->setRotation(5.f);
    JTUtils::updateAngleWhenMove(node, "bee", _eDirection::Top, 1.f);
    // A node that stands still has no direction, so it keeps its old angle.
    wait(0.3f);
    EXPECT_EQ(node->getRotation(), 5.f);
    // Tracking ends after one second, 0.7 into the diagonal leg, so the angle stays at 45 degrees.
    // Following the downward leg as well would turn the node away.
    node->runAction(sequence(moveBy(1.f, {100.f, 100.f}), moveBy(1.f, {0.f, -100.f})));
    wait(2.f);
    EXPECT_NEAR(node->getRotation(), 45.f, 0.1f);
}

TEST_F(Placing, AZoomHoldsItsPivotStillAndZoomingOutUndoesItOnce)
{
    QXLayer* layer = add(QXLayer::create());
    QXSprite* pivot = box({400.f, 200.f});
    layer->addChild(pivot);
    const Vec2 anchor = layer->getAnchorPoint();
    int ends = 0;

    nodeZoomIn(layer, pivot, [&] { ++ends; }, {1.5f, 1.5f});
    wait(0.6f);
    EXPECT_AT(pivot->getWorldPosition(), 400.f, 200.f);
    // Holding the pivot fixes the origin: 400 - 1.5 x 400 = -200 and 200 - 1.5 x 200 = -100.
    EXPECT_AT(layer->toWorld({}), -200.f, -100.f);
    nodeZoomOut(layer, [&] { ++ends; });
    // The first call has already taken the zoom back, so a second one must not run its callback.
    nodeZoomOut(layer, [] { FAIL(); });
    wait(0.6f);
    EXPECT_AT(layer->toWorld({}), 0.f, 0.f);

    nodeZoomIn2(
        layer, pivot, [&] { ++ends; }, {2.f, 2.f}, true);
    wait(0.6f);
    // Unlike nodeZoomIn, this call brings the pivot to the middle of the width.
    EXPECT_NEAR(pivot->getWorldPosition().x, 1663.f / 2.f, 0.01f);
    EXPECT_NEAR(layer->getWorldBoundingBox().maxY(), 768.f, 0.01f);
    nodeZoomOut2(layer, [&] { ++ends; });
    wait(0.6f);
    EXPECT_AT(layer->toWorld({}), 0.f, 0.f);
    EXPECT_EQ(layer->getAnchorPoint(), anchor);
    EXPECT_EQ(ends, 4);
}

TEST(Segments, MeetWhenTheyCrossTouchOrOverlap)
{
    // The cases cross in the middle, share an end, overlap on one line, lie apart on one line, and
    // stop at (6, 4) just before they would cross at (5, 5).
    const std::tuple<Vec2, Vec2, bool> againstTheDiagonal[] = {{{0, 10}, {10, 0}, true},
                                                               {{10, 10}, {20, 0}, true},
                                                               {{5, 5}, {15, 15}, true},
                                                               {{11, 11}, {15, 15}, false},
                                                               {{6, 4}, {10, 0}, false}};
    for (const auto& [from, to, meet] : againstTheDiagonal)
        EXPECT_EQ(JTUtils::isSegmentIntersect({0, 0}, {10, 10}, from, to), meet) << from.x << "," << from.y;
}

TEST_F(Placing, TurnedBoxesCollideByTheirShapeAndOthersByTheirScaledRectangles)
{
    QXSprite* big = box({500.f, 300.f}, 2.f);
    QXSprite* small = box({500.f, 300.f}, 0.1f);
    // The small box lies wholly inside the big one, so no edges cross, and the answer must be the
    // same in either order.
    EXPECT_TRUE(JTUtils::isNodeIntersectsAnotherNode(big, small));
    EXPECT_TRUE(JTUtils::isNodeIntersectsAnotherNode(small, big));

    big->setRotation(45.f);
    // The point is about 127 from the centre along a diagonal, beyond the turned box's half length
    // of 100. The upright rectangle around that box reaches 106 each way, so an offset of 90 is
    // inside it.
    small->setPosition(590.f, 390.f);
    EXPECT_FALSE(JTUtils::isNodeIntersectsAnotherNode(big, small));
    EXPECT_FALSE(TouchInNode(big, {.location = small->getPosition()}));
    EXPECT_TRUE(isTouchInsideNode({.location = small->getPosition()}, big));
    EXPECT_FALSE(isTouchInsideNode({.location = small->getPosition()}, big, 60.f));
    EXPECT_TRUE(isOneCollideWithOne(big, small));
    EXPECT_FALSE(isOneCollideWithOne(big, small, 50.f, 0.f, 0.f, 0.f));
    EXPECT_TRUE(isOneCollideWithOne(big, small, true, {80.f, 80.f}));
    EXPECT_TRUE(isNodeIntersectOtherNode(small, big));
    // Halving the rectangle cuts its reach from 106 to about 53, short of the small box at 90.
    EXPECT_FALSE(isNodeIntersectOtherNode(small, big, kWholeRect, {0.5f, 0.5f}));
    EXPECT_FALSE(isNodeIntersectOtherNode(small, nullptr));

    // Half of 100 x 50 around the same centre is 50 x 25, which starts at (25, 12.5).
    EXPECT_EQ(getCollideRectInNode(box({50.f, 25.f}), nullptr, {0.5f, 0.5f}), Rect(25, 12.5f, 50, 25));
    EXPECT_AT(getPositionWorld(box(), BoxPoint::BottomRight), 550.f, 275.f);
    // The offset (2, 0) becomes (0, 2), so positive angles turn counter-clockwise here.
    EXPECT_AT(GetRotatePos({3.f, 1.f}, {1.f, 1.f}, 90.f), 1.f, 3.f);
}

TEST_F(Placing, DistancesAreMeasuredInTheParentsSpace)
{
    QXSprite* inner = box({0.f, 0.f});
    crookedParent()->addChild(inner);
    const QXSprite* outer = box({160.f, 120.f});
    // The world offset (60, 80) is (30, 40) under the doubled parent: a distance of 50, returned
    // squared. The next two lines show that the limit itself is excluded here but included by
    // isPointInsideCircle.
    EXPECT_EQ(getNodeCloseToOtherNode(inner, outer, 51.f), 2500.f);
    EXPECT_FALSE(isNodeCloseToOtherNode(inner, outer, 50.f));
    EXPECT_TRUE(isPointInsideCircle(outer->getPosition(), inner, 50.f));
    EXPECT_FALSE(isPointInsideCircle(inner->getWorldPosition(), inner, -1.f));
}

TEST_F(Placing, ACurveStartsAtItsNodeAndReturnsToTheFirstAnchorByTheLastHandle)
{
    // An entry holds an anchor, the handle towards it and the handle away from it. The curve runs
    // from point 0 to point 1 and back, one second per leg.
    writeAsset("curve.plist",
               Plist(Plist::Dict{{"points", Plist::Array{"{10,10}|{10,90}|{30,10}", "{90,10}|{70,10}|{90,90}"}},
                                 {"curves", Plist::Array{"0,1,0"}}})
                   .toXml());
    QXSprite* node = box();
    Node* parent = add(Node::create());
    parent->addChild(node);
    node->runAction(sequence(readBezierAction(node, "curve.plist", 1.f).at(0)));
    wait(1.5f);
    // Halfway back the curve is at (50, 70), which is (40, 60) from the first anchor, and the node
    // adds that to its start at (500, 300).
    EXPECT_AT(node->getPosition(), 540.f, 360.f);
    wait(0.6f);
    EXPECT_AT(node->getPosition(), 500.f, 300.f);

    EXPECT_AT(GetOneBezierConfig("curve.plist").control1, 30.f, 10.f);
    EXPECT_AT(GetOneBezierConfig("none.plist").end, 0.f, 0.f);
}

TEST_F(Placing, OutlinesAreGatheredFromEveryBody)
{
    const Plist fixture =
        Plist::Dict{{"polygons", Plist::Array{Plist::Array{"{ 1,2 }", "{3,4.5}"}, Plist::Array{"{0,0}"}}}};
    const Plist body = Plist::Dict{{"fixtures", Plist::Array{fixture, fixture}}};
    writeAsset("shapes.plist", Plist(Plist::Dict{{"bodies", Plist::Dict{{"a", body}, {"b", body}}}}).toXml());
    const auto polygons = getPhysicalVec2WithFile("shapes.plist");
    // Two bodies with two fixtures of two polygons each make eight.
    ASSERT_EQ(polygons.size(), 8U);
    EXPECT_AT(polygons[0].at(1), 3.f, 4.5f);
}

} // namespace
} // namespace mirel
