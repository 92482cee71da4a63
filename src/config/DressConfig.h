#pragma once

#include "config/ConfigDataTemplate.h"

#include <string>

namespace mirel {

/// How the items of one category are put on a model.
struct DressConfig {
    std::string key;             ///< "mirel" or "pets", '_' and the category
    std::string skinPrefix;      ///< when set, an item is the skin of this name and two digits
    std::string resetCategories; ///< taken off first, joined by '#'
    std::string slots;           ///< the slots that an item is drawn into, joined by '#'
    std::string offset;          ///< "{x, y}" on the skeleton, where a dropped item flies to

    static void InitData();
};

} // namespace mirel
