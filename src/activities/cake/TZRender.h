#pragma once

#include "engine/render/RenderTexture.h"

namespace mirel::TZRender {

/// Draws the node, even a hidden one, into the render texture that is begun, which stands for `rect` of the node's
/// parent. The node is left as it was.
void visitNode(Node& node, const Rect& rect);

/// How many pixels have anything in them.
int getNotAlphaPixelCount(const RenderTexture& picture);

} // namespace mirel::TZRender
