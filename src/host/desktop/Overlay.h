#pragma once

namespace mirel {

class Node;

/// Puts a finished tree of nodes above all that the game draws, and lets it fade as one.
void addToOverlay(Node* node);

} // namespace mirel
