#pragma once

#include "engine/scene/Node.h"

#include <functional>
#include <string_view>

namespace mirel {
class Model;
class QXSkeletonAnimation;
class ScrollLayer;
} // namespace mirel

// What the activities share for handling props and pets.

namespace mirel::MyUtils {

enum class MoveSound { Slide = 0, Chime = 1, None = 2 };

/// Puts the node at `from`, waits, shows it and slides it to `to`. A null node is skipped.
void moveInItem(Node* node, Vec2 from, Vec2 to, float wait, float seconds, std::function<void()> then = {},
                MoveSound sound = MoveSound::Slide);
void moveOutItem(Node* node, Vec2 from, Vec2 to, float wait, float seconds, std::function<void()> then = {},
                 MoveSound sound = MoveSound::Slide);

/// Keeps the sprite on a bone.
void initHangingPoint(Node* sprite, QXSkeletonAnimation* skeleton, std::string_view bone);
void initHangingPoint(Node* sprite, Model* model, std::string_view bone);
void removeHangingPoint(Node* sprite, QXSkeletonAnimation* skeleton);
void removeHangingPoint(Node* sprite, Model* model);

/// The node's rectangle in the world, scaled about its middle by `factors`. With `space`, its corner is measured there.
Rect getCollideRectInNode(Node* node, const Node* space = nullptr, Size factors = {1, 1});
bool isNodeIntersectOtherNode(Node* a, Node* b, Size factorsA = {1, 1}, Size factorsB = {1, 1});

/// A finger on `host` that drags between two world points until it is stopped.
void ArrowTip(Node* host, Vec2 from, Vec2 to, float wait);
/// The same, starting a little inside the menu's edge.
void ArrowTip(ScrollLayer* menu, Vec2 from, Vec2 to, float wait);
/// Fades the finger out.
void stopArrowTip(Node* host);
/// Hides the finger at once.
void setVisArrowTip(Node* host);

/// The pet of that index, in its default outfit; -1 is the elephant. Any other index gives `current` back.
Model* CreateApet(Model* current, Node* placeholder, int index);

} // namespace mirel::MyUtils
