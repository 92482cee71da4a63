#pragma once

#include <functional>
#include <initializer_list>
#include <string_view>

namespace mirel {
class Node;
class QXLayerJson;
} // namespace mirel

namespace mirel::JTUtils {

/// Shows or hides the named nodes of a layout; those that it lacks are skipped.
void setIsShowLayerJsonNodes(QXLayerJson* layout, bool visible, std::initializer_list<std::string_view> names);

/// Visits the direct children. The callback may add and remove them.
void makeNodeChildrenPerformCallback(Node* node, const std::function<void(Node*)>& callback);

} // namespace mirel::JTUtils
