#pragma once

#include "config/ConfigDataTemplate.h"

#include <string>

namespace mirel {

/// The items that open by level, in the order in which the level-up dialog shows them.
struct ScrollItemsConfigMapLevel {
    static constexpr int kCount = 18;

    std::string key;     ///< "1" to "18"
    std::string itemKey; ///< a ScrollItemsConfig key; that row holds the level

    static void InitData();
};

} // namespace mirel
