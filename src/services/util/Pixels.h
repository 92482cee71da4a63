#pragma once

#include "engine/render/Image.h"

#include <vector>

// Asking pictures where they are painted. Points are pixels from an image's lower left corner.

namespace mirel {
class Node;
class RenderTexture;
} // namespace mirel

namespace mirel::JTUtils {

/// Outside the image, or all but invisible.
bool isPointTransparentInImage(Vec2 point, const Image& image);

/// Hands the picture to the host's photo album. False, and nothing is sent, when it cannot be saved.
bool saveRenderPhotoToAlbum(const RenderTexture* picture);

} // namespace mirel::JTUtils

namespace mirel::GameUtils {

/// A pixel counts as painted when its alpha is above this.
inline constexpr int kPaintedAlpha = 50;

/// The node alone, drawn at `scale` into an image the size of its present bounding box. Empty when it has no size.
Image createImageFromNode(Node* node, Size scale = {1.f, 1.f});

/// Outside the image, or with an alpha of at most `threshold`.
bool isTransparentPoint(const Image& image, Vec2 point, int threshold = kPaintedAlpha);
/// Whether the node is painted at a point of its own space. It draws the node, so it is slow.
bool isOpacityPoint(Node* node, Vec2 point, Size scale = {1.f, 1.f}, bool visibleAfter = true);
/// How much of the image is blank, from 0 to 1.
float getImgBlankspace(const Image& image);

/// Lays a grid over the node, row by row from the lower left: 0 where a cell's middle is painted, -1 where not.
std::vector<int> initBubble(Node* node, int columns, int rows, bool visibleAfter = true);

struct PaintedRun {
    /// From the sprite's left edge.
    int start = 0;
    /// Negative for a run that reaches the sprite's right edge but not its left.
    int length = 0;
};

/// The paint on the middle row of `picture`, within the sprite's width in world space: the run at the left edge, or
/// else the one at the right edge, or else the first.
PaintedRun getCollideWidth(const RenderTexture* picture, const Node* sprite);

} // namespace mirel::GameUtils
