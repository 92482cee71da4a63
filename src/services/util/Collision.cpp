/*
 * Answers whether nodes, points and touches meet, by edges, rectangles or distances. Most of the
 * work lies in bringing both sides into one space before comparing: the local space of a node, the
 * space of a parent, or the world. The overloads mostly narrow down to a few basic tests, such as
 * isPointCloseToPoint for distances and adjustedBoxOf for world boxes.
 */
#include "services/util/Collision.h"

#include "framework/nodes/QXBase.h"
#include "framework/util/Nodes.h"
#include "services/util/Placement.h"
#include "services/util/Spaces.h"

#include <array>

namespace mirel {
namespace {

constexpr float kCentresMeetWithin = 20.f;

/// Whether `a` and `b` lie strictly on one side of the line through `from` and `to`.
bool areOnOneSide(Vec2 from, Vec2 to, Vec2 a, Vec2 b)
{
    // The cross product, whose sign tells the side: for a line from (0, 0) to (10, 0), the point
    // (3, 2) gives 20 and (3, -2) gives -20. Doubles keep more of the precision in the products.
    const auto side = [&](Vec2 point) {
        const glm::dvec2 line(to - from);
        const glm::dvec2 arm(point - from);
        return line.x * arm.y - line.y * arm.x;
    };
    // A point on the line makes the product zero, which is not one side; that is how touching ends
    // count as meeting.
    return side(a) * side(b) > 0.;
}

Rect contentOf(const Node* node)
{
    return {Vec2{}, node->getContentSize()};
}

/// Once around.
std::array<Vec2, 4> cornersOf(const Rect& rect, const Affine& map = {})
{
    return {map.apply(rect.origin()), map.apply(Vec2{rect.maxX(), rect.minY()}), map.apply(rect.topRight()),
            map.apply(Vec2{rect.minX(), rect.maxY()})};
}

// The box grows from its origin and not about its centre. To widen it by 10 evenly, pass a dx of
// -5 with a dw of 10.
Rect adjustedBoxOf(const Node* node, float dx, float dy, float dw, float dh)
{
    const Rect box = QXUtils::calculateAABBInWorld(node);
    return {box.x + dx, box.y + dy, box.width + dw, box.height + dh};
}

} // namespace

namespace JTUtils {

bool isSegmentIntersect(Vec2 p1, Vec2 p2, Vec2 q1, Vec2 q2)
{
    // The spans tell apart segments that lie on one line.
    const auto startsPast = [](Vec2 a1, Vec2 a2, Vec2 b1, Vec2 b2) {
        // (0, 0)-(1, 0) and (2, 0)-(3, 0) lie on one line, so the side tests cannot part them, but
        // here 2 > 1 does.
        const Vec2 low = glm::min(a1, a2);
        const Vec2 high = glm::max(b1, b2);
        return low.x > high.x || low.y > high.y;
    };
    return !startsPast(p1, p2, q1, q2) && !startsPast(q1, q2, p1, p2) && !areOnOneSide(p1, p2, q1, q2) &&
           !areOnOneSide(q1, q2, p1, p2);
}

bool isNodeIntersectsAnotherNode(const Node* a, const Node* b)
{
    if (!a || !b)
        return false;
    // Takes the corners of `a` through world space into the space of `b`, where the box of `b` is
    // upright. The corners must go round in order, since the loops below join each to the next to
    // get the edges.
    const auto first = cornersOf(contentOf(a), b->getWorldToNode() * a->getNodeToWorld());
    const auto second = cornersOf(contentOf(b));
    for (std::size_t i = 0; i < 4; ++i)
        for (std::size_t j = 0; j < 4; ++j)
            if (isSegmentIntersect(first[i], first[(i + 1) % 4], second[j], second[(j + 1) % 4]))
                return true;

    // With no edges crossing, one box is wholly inside the other or they are apart.
    return contentOf(b).contains(first[0]) || contentOf(a).contains(a->toLocal(b->toWorld({})));
}

} // namespace JTUtils

namespace GameUtils {

Rect getCollideRectInNode(Node* node, const Node* space, Size factor)
{
    if (!node)
        return {};
    QXBase* base = QXBase::convertToQXBase(node);
    const Rect rect = base ? base->getContentRectInWorld() : node->getWorldBoundingBox();

    const Vec2 origin = space ? space->toLocal(rect.origin()) : rect.origin();
    const Size size{rect.width * factor.width, rect.height * factor.height};
    // Keeps the centre in place: a 100 by 60 rectangle at (10, 10) with factors of 0.5 becomes 50
    // by 30 at (35, 25).
    return {origin + rect.size().center() - size.center(), size};
}

bool isNodeIntersectOtherNode(Node* a, Node* b, Size factorA, Size factorB)
{
    return a && b &&
           getCollideRectInNode(a, b->getParent(), factorA)
               .intersects(getCollideRectInNode(b, b->getParent(), factorB));
}

bool isNodeIntersectOtherNode2(Node* a, const Node* b, Size factorA)
{
    // The bounding box of `b` is in its parent's space, so the rectangle of `a` is asked for there
    // too.
    return a && b && getCollideRectInNode(a, b->getParent(), factorA).intersects(b->getBoundingBox());
}

bool isNodeInsideOtherNode(const Node* a, Node* b, Size factorB)
{
    return a && b &&
           getCollideRectInNode(b, b->getParent(), factorB).contains(worldToParentOf(b).apply(a->getWorldPosition()));
}

bool isNodeCloseToOtherNode(const Node* a, const Node* b, float distance)
{
    // A squared distance is never negative, so the sign alone tells a hit from the -1 of a miss.
    return getNodeCloseToOtherNode(a, b, distance) >= 0.f;
}

float getNodeCloseToOtherNode(const Node* a, const Node* b, float distance)
{
    constexpr float kFar = -1.f;
    if (!a || !b)
        return kFar;
    const Vec2 gap = worldToParentOf(a).apply(b->getWorldPosition()) - a->getPosition();
    const float squared = glm::dot(gap, gap);
    // A gap of (3, 4) with a distance of 10 gives 25. A gap of exactly `distance` is a miss here,
    // while isPointCloseToPoint counts it as a hit.
    return squared < distance * distance ? squared : kFar;
}

bool isPointInsideCircle(Vec2 point, const Node* node, float radius)
{
    return node && isPointCloseToPoint(worldToParentOf(node).apply(point), node->getPosition(), radius);
}

bool isTouchInsideCircle(const Touch& touch, const Node* node, float radius)
{
    return isPointInsideCircle(touch.location, node, radius);
}

bool isPointInOtherPointCircle(Vec2 p, Vec2 q, float radius)
{
    return isPointCloseToPoint(p, q, radius);
}

bool isPointCloseToPoint(Vec2 p, Vec2 q, float distance)
{
    return glm::distance(p, q) <= distance;
}

bool isPointInsideNode(Vec2 point, const Node* node, Size /*factor*/)
{
    return node && node->getBoundingBox().contains(point);
}

bool isTouchInsideNode(const Touch& touch, const Node* node, Size factor)
{
    return node && isPointInsideNode(worldToParentOf(node).apply(touch.location), node, factor);
}

bool isTouchInsideNode(const Touch& touch, const Node* node, float radius, Size factor)
{
    // The two tests use different spaces: the box is checked in the parent's, the radius in the
    // node's own, so scaling the node scales the circle as well.
    return isTouchInsideNode(touch, node, factor) &&
           isPointCloseToPoint(node->toLocal(touch.location), node->getContentSize().center(), radius);
}

bool TouchInNode(const Node* node, const Touch& touch)
{
    return node && contentOf(node).contains(node->toLocal(touch.location));
}

float GetDistance(const Node* a, const Node* b)
{
    return glm::distance(getPositionWorld(a), getPositionWorld(b));
}

bool isOneCollideWithAnotherOne(const Node* a, const Node* b, float distance)
{
    // The null checks come first, as GetDistance makes none itself.
    return a && b && GetDistance(a, b) <= distance;
}

bool isOneCollideWithOne(Vec2 p, Vec2 q, float distance)
{
    return isPointCloseToPoint(p, q, distance);
}

bool isOneCollideWithOne(const Node* a, const Node* b, bool useCentres, Vec2 offsetA, Vec2 offsetB)
{
    if (!useCentres)
        return isOneCollideWithOne(a, b, 0.f, 0.f, 0.f, 0.f);
    return a && b &&
           isPointCloseToPoint(getPositionWorld(a) + offsetA, getPositionWorld(b) + offsetB, kCentresMeetWithin);
}

bool isOneCollideWithOne(Vec2 point, const Node* node, bool useArea, float halfWidth, float halfHeight)
{
    return isOneCollideWithOne(point, node, 0.f, 0.f, 0.f, 0.f, useArea, halfWidth, halfHeight);
}

bool isOneCollideWithOne(const Node* a, const Node* b, float dx, float dy, float dw, float dh)
{
    return a && b && adjustedBoxOf(b, dx, dy, dw, dh).intersects(QXUtils::calculateAABBInWorld(a));
}

bool isOneCollideWithOne(Vec2 point, const Node* node, float dx, float dy, float dw, float dh, bool useArea,
                         float halfWidth, float halfHeight)
{
    // Without `useArea` the rectangle shrinks to the point itself. With half sizes of 20, a point
    // at (100, 100) covers 80 to 120 each way.
    const Vec2 reach = useArea ? Vec2{halfWidth, halfHeight} : Vec2{};
    return node && adjustedBoxOf(node, dx, dy, dw, dh).intersects(Rect::between(point - reach, point + reach));
}

bool isCollideForRotateRect(const Node* /*a*/, const Node* /*b*/)
{
    return false;
}

} // namespace GameUtils
} // namespace mirel
