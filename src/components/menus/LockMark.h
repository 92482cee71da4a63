#pragma once

#include "components/menus/ItemState.h"
#include "framework/nodes/QXSprite.h"

#include <string_view>

/// The tag in the corner of a locked item's cell, which tells its price or its level.
namespace mirel::LockMark {

inline constexpr std::string_view kName = "acc_node";

/// Null when the cell has none.
QXSprite* on(const Node& cell);
/// Makes the cell's mark say `text`. Without `create`, a cell that has no mark gets none.
void show(Node& cell, _eItemState state, std::string_view text, bool create);

} // namespace mirel::LockMark
