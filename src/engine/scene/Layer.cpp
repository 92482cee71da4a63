/*
 * Gives a new layer its anchor settings and the design size.
 */
#include "engine/scene/Layer.h"

#include "engine/scene/View.h"

namespace mirel {

Layer::Layer()
{
    setAnchorIgnored(true);
    setAnchorPoint({0.5f, 0.5f});
    Node::setContentSize(view().getDesignSize());
}

} // namespace mirel
