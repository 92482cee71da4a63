/*
 * Applies one operation to several nodes at once, picked either by name from a layout or as the
 * children of a node.
 */
#include "services/util/Children.h"

#include "framework/layout/QXLayerJson.h"

namespace mirel::JTUtils {

void setIsShowLayerJsonNodes(QXLayerJson* layout, bool visible, std::initializer_list<std::string_view> names)
{
    if (!layout)
        return;
    for (const std::string_view name : names)
        if (Node* node = layout->getSubNode(name))
            node->setVisible(visible);
}

void makeNodeChildrenPerformCallback(Node* node, const std::function<void(Node*)>& callback)
{
    if (!node || !callback)
        return;
    // The loop runs over a copy of the list: a child added by the callback is not visited, and one
    // removed by it still is.
    for (const Ref<Node>& child : Node::Children(node->getChildren()))
        callback(child);
}

} // namespace mirel::JTUtils
