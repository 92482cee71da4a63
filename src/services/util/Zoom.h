#pragma once

#include "engine/core/Geometry.h"
#include "services/Callback.h"

// A close-up of part of a framework node. Until the zoom-out, the node's user reference holds its former anchor.

namespace mirel {
class Node;
}

namespace mirel::GameUtils {

/// Saves the node's pose and grows it by `factor` in half a second, about the position of `pivot`.
void nodeZoomIn(Node* node, const Node* pivot, Callback then, Size factor, bool eased = false);
/// Undoes nodeZoomIn. Ignored while a zoom-out is running.
void nodeZoomOut(Node* node, Callback then = {}, bool eased = false);

/// Also brings the pivot to the middle of the window's width, and the node's top to the top of the screen.
void nodeZoomIn2(Node* node, const Node* pivot, Callback then, Size factor, bool eased = false, float seconds = 0.5f);
/// Undoes nodeZoomIn2.
void nodeZoomOut2(Node* node, Callback then = {}, bool eased = false);

} // namespace mirel::GameUtils
