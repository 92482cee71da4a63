#pragma once

#include "config/ScrollItemsConfig.h"

#include <string>

namespace mirel {

/// What still keeps an item from the player.
enum class _eItemState { Available = 0, Hearts = 3, DailyBonus = 4, StarBonus = 5, Level = 6 };

/// By the stored progress.
_eItemState stateOf(const ScrollItemsConfig& item);

/// The key under which the item is stored as owned. A pet has one key in all the menus that offer it.
const std::string& unlockKeyOf(const ScrollItemsConfig& item);

/// Pays the item's price and makes it the player's, in one write. False, and nothing changes, with too few hearts or
/// for an item that is not for sale.
bool buyWithHearts(const ScrollItemsConfig& item);

} // namespace mirel
