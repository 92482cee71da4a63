#pragma once

#include "engine/scene/Director.h"

#include <initializer_list>
#include <string_view>

namespace mirel {
class ParticleSystem;
}

namespace mirel::QXUtils {

/// Replaces the running scene, through a fade if given the time.
void showScene(Scene* scene, float seconds = 0.f);
void showScene(Fade fade);

/// Adds the effect to `parent`, named after its file. Null when the file is missing.
ParticleSystem* playParticle(std::string_view file, Node* parent, int z = 0, bool autoRemove = true,
                             bool atCentre = true, Vec2 position = {}, float scale = 1.f, float rotation = 0.f);

// Both look at a node's own children before they search below each of them.
Node* findChildByTag(const Node* node, int tag);
Node* findChildByNameStartWith(const Node* node, std::string_view prefix);

/// The node and all its ancestors are visible.
bool isVisibleInParent(const Node* node);

// The product or the sum over the node and its ancestors. Null is the world itself.
Vec2 getNodeToWorldScale(const Node* node);
float getNodeToWorldRotation(const Node* node);
Vec2 getNodeToWorldRotationXY(const Node* node);

/// Moves the anchor and leaves the picture where it is, provided that the node is not turned.
void setNodeAnchorPoint(Node* node, Vec2 anchor);
/// The same for any node.
void setNodeAnchorPoint2(Node* node, Vec2 anchor);

Rect calculateAABBInWorld(const Node* node);
Rect combineAABBInWorld(const Rect& rect, const Node* node);
Rect combineAABBInWorld(std::initializer_list<const Node*> nodes);

} // namespace mirel::QXUtils
