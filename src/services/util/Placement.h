#pragma once

#include "engine/core/Geometry.h"
#include "services/Direction.h"

#include <string_view>

// Putting nodes in their place. Everything here does nothing for a null node.

namespace mirel {
class Node;
}

namespace mirel::JTUtils {

/// As a z-order: the one that the node has.
inline constexpr int kKeepZOrder = -1;

/// Gives the node another parent without a visible change: position, scale and rotation are made up for, and its
/// actions go on.
void reorderNodeToOtherParent(Node* node, Node* newParent, int z = kKeepZOrder);

/// Puts the node just beyond that side of the visible area, and makes it visible and opaque.
void setNodeOutScreen(Node* node, _eDirection side);

/// Moves the anchor and leaves the picture where it is.
void setNodeNewAnchorPoint(Node* node, Vec2 anchor);

/// Keeps a framework node from being dragged off the screen. `anchor` matters for a skeleton only: it says how high in
/// the figure the position lies.
void setNodeJustMoveAbleInScreen(Node* node, bool aboveBanner = false, Vec2 anchor = {0.5f, 0.5f});

/// Slides a node that does not touch `target` to the middle of the target's nearest edge. `rect` is ignored.
void adjustNodePostion(Node* node, Node* target, const Rect& rect = {});

/// For `duration` seconds, keeps turning the node to face the way it moves. `facing` is where its picture looks when
/// not turned; `key` is a name for this node's track.
void updateAngleWhenMove(Node* node, std::string_view key, _eDirection facing, float duration);

} // namespace mirel::JTUtils

namespace mirel::GameUtils {

/// Gives the node another parent, now or after `wait` seconds. It keeps its world position, its z-order and its
/// actions; scale and rotation are not made up for.
void layerChange(Node* node, Node* newParent, float wait = 0.f);

/// `point` turned anticlockwise about `centre`.
Vec2 GetRotatePos(Vec2 point, Vec2 centre, float degrees);

enum class BoxPoint { Centre = 0, Left, Top, Right, Bottom, TopLeft, TopRight, BottomRight, BottomLeft };

/// A point of the node's bounding box, in world space.
Vec2 getPositionWorld(const Node* node, BoxPoint point = BoxPoint::Centre);

} // namespace mirel::GameUtils
