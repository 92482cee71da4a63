#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

#include <string_view>

// Changing how a node is drawn.

namespace mirel {
class Node;
class QXSprite;
class Sprite;
} // namespace mirel

namespace mirel::JTUtils {

/// Shows another picture, and frees the textures that nothing uses any more.
void replaceSpritePic(QXSprite* sprite, std::string_view file);

/// The node's own picture only, not its children's.
void setNodeGrayEffect(Node* node, bool gray);

/// For laying out: tints the node's content rectangle red.
void addTestLayerColorToNode(Node* node);

/// Every device gets the large pictures.
constexpr bool isHdDevice()
{
    return true;
}

} // namespace mirel::JTUtils

namespace mirel::GameUtils {

/// Draws the sprite as its own silhouette.
void changeSpriteToBlack(Sprite* sprite, std::uint8_t opacity = kOpaque);

/// For laying out: marks the node's collide rectangle in `parent`, which is the node's own unless given.
void createLayerColor(Node* node, Node* parent = nullptr, Size factor = {1.f, 1.f});

} // namespace mirel::GameUtils
