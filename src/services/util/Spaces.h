#pragma once

#include "engine/scene/Node.h"

namespace mirel {

/// From the world into the space that the node's position is in. Without a parent they are the same.
inline Affine worldToParentOf(const Node* node)
{
    return node->getParent() ? node->getParent()->getWorldToNode() : Affine{};
}

} // namespace mirel
