#pragma once

#include "config/ConfigDataTemplate.h"

#include <string>

namespace mirel {

/// One category of the item menus.
struct ScrollCategoryConfig {
    std::string key;
    bool isGuestNeed = false; ///< a visiting pet may wish for its items
    std::string itemCount;    ///< a number; "+1" adds a leading cancel item, "+2" a reset item
    bool isMultiSelect = false;
    bool isClickCancelAble = false; ///< a click on a selected item deselects it
    bool isRemoveOnDragout = false;
    std::string iconPath;   ///< its own button in a two-level menu
    std::string itemFolder; ///< holds the icons 001.png, 002.png, ...
    float floatValue = 0.f;

    static void InitData();

    /// How many numbered items it has, a leading cancel or reset item aside.
    int numberedItems() const;
    /// The icon of an item, counted from 1.
    std::string itemIcon(int number) const;
};

} // namespace mirel
