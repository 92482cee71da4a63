/*
 * Lifts every node of a tree to the highest global order, then hangs the tree on the director's
 * overlay; later children are not lifted.
 */
#include "host/desktop/Overlay.h"

#include "engine/scene/Director.h"

#include <limits>

namespace mirel {
namespace {

void raise(Node& node)
{
    node.setGlobalZOrder(std::numeric_limits<float>::max());
    node.setCascadeOpacityEnabled(true);
    for (Node* child : node.getChildren())
        raise(*child);
}

} // namespace

void addToOverlay(Node* node)
{
    raise(*node);
    director().getOverlay()->addChild(node);
}

} // namespace mirel
