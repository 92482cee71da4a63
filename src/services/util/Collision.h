#pragma once

#include "engine/core/Geometry.h"
#include "engine/input/Events.h"

// What touches what. Points are in world space unless said, and a test on a null node is false.

namespace mirel::JTUtils {

/// Ends that touch count as meeting.
bool isSegmentIntersect(Vec2 p1, Vec2 p2, Vec2 q1, Vec2 q2);

/// Whether the two content boxes overlap, however they are turned and scaled.
bool isNodeIntersectsAnotherNode(const Node* a, const Node* b);

} // namespace mirel::JTUtils

namespace mirel::GameUtils {

/// A factor scales a node's rectangle about its centre; this one leaves it as it is.
inline constexpr Size kWholeRect{1.f, 1.f};

// By collide rectangles

/// The node's content rectangle in world space. With a `space`, its origin is taken there but its size is not.
Rect getCollideRectInNode(Node* node, const Node* space = nullptr, Size factor = kWholeRect);
bool isNodeIntersectOtherNode(Node* a, Node* b, Size factorA = kWholeRect, Size factorB = kWholeRect);
/// Against the plain bounding box of `b`.
bool isNodeIntersectOtherNode2(Node* a, const Node* b, Size factorA = kWholeRect);
/// Whether the position of `a` lies in the rectangle of `b`.
bool isNodeInsideOtherNode(const Node* a, Node* b, Size factorB = kWholeRect);

// By positions

/// Measured in the space of `a`'s parent.
bool isNodeCloseToOtherNode(const Node* a, const Node* b, float distance);
/// The squared distance when the nodes are that close, else -1.
float getNodeCloseToOtherNode(const Node* a, const Node* b, float distance);
/// Within `radius` of the node's position, measured in its parent's space.
bool isPointInsideCircle(Vec2 point, const Node* node, float radius);
bool isTouchInsideCircle(const Touch& touch, const Node* node, float radius);
bool isPointInOtherPointCircle(Vec2 p, Vec2 q, float radius);
bool isPointCloseToPoint(Vec2 p, Vec2 q, float distance);

// By the node's own box. `factor` is ignored.

/// `point` is in the space of the node's parent.
bool isPointInsideNode(Vec2 point, const Node* node, Size factor = kWholeRect);
bool isTouchInsideNode(const Touch& touch, const Node* node, Size factor = kWholeRect);
/// In the box, and within `radius` of the middle of the content, measured in the node's own space.
bool isTouchInsideNode(const Touch& touch, const Node* node, float radius, Size factor = kWholeRect);
/// In the content rectangle, which turns with the node.
bool TouchInNode(const Node* node, const Touch& touch);

// By bounding boxes in world space

/// Between the centres.
float GetDistance(const Node* a, const Node* b);
bool isOneCollideWithAnotherOne(const Node* a, const Node* b, float distance);

bool isOneCollideWithOne(Vec2 p, Vec2 q, float distance);
/// The boxes overlap; or with `useCentres`, their centres, each moved by its offset, are within 20 points.
bool isOneCollideWithOne(const Node* a, const Node* b, bool useCentres = false, Vec2 offsetA = {}, Vec2 offsetB = {});
/// The box holds the point; or with `useArea`, it overlaps the rectangle of that half size around the point.
bool isOneCollideWithOne(Vec2 point, const Node* node, bool useArea = false, float halfWidth = 0.f,
                         float halfHeight = 0.f);
/// As the two above, with the last node's box first moved by (dx, dy) and grown by (dw, dh).
bool isOneCollideWithOne(const Node* a, const Node* b, float dx, float dy, float dw, float dh);
bool isOneCollideWithOne(Vec2 point, const Node* node, float dx, float dy, float dw, float dh, bool useArea = false,
                         float halfWidth = 0.f, float halfHeight = 0.f);

/// Always false. JTUtils::isNodeIntersectsAnotherNode is the test for turned boxes.
bool isCollideForRotateRect(const Node* a, const Node* b);

} // namespace mirel::GameUtils
