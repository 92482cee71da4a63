#pragma once

#include "config/ConfigDataTemplate.h"

#include <string>

namespace mirel {

/// The icon of a gift on the horoscope's gift bar.
struct P009PathConfig {
    std::string key; ///< the round (1 to 4), ':' and the visit day (1, 4 or 7)
    std::string iconPath;

    static void InitData();
};

} // namespace mirel
