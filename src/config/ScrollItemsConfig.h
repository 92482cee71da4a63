#pragma once

#include "config/ConfigDataTemplate.h"

#include <string>
#include <string_view>

namespace mirel {

/// What a menu makes of an item that is dragged out of it.
enum class DragoutKind { Sprite = 0, Skeleton = 1, Model = 2 };

/// How an item is won. The menus' lock states share these numbers.
enum class UnlockRule { Free = 0, Hearts = 3, DailyBonus = 4, StarBonus = 5, Level = 6 };

/// One numbered item of a menu category.
struct ScrollItemsConfig {
    std::string key;          ///< see keyOf
    bool isGuestNeed = false; ///< a visiting pet may wish for it
    DragoutKind dragoutKind = DragoutKind::Sprite;
    std::string modelName; ///< a ModelConfig key
    std::string animation; ///< looped on a dragged skeleton or model
    std::string skin;
    float scale = 0.f;        ///< of the dragged node
    std::string offset;       ///< "{x, y}" from the finger to the dragged node
    std::string itemFile;     ///< the picture or skeleton that is dragged
    std::string resourcePath; ///< the picture or folder that the activity applies
    UnlockRule unlockType = UnlockRule::Free;
    std::string unlockParam; ///< the price in hearts, or the level that opens it

    static void InitData();

    /// The key of a category's item, counted from 1: "mirel_hat_3".
    static std::string keyOf(std::string_view category, int number);
};

} // namespace mirel
