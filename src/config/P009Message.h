#pragma once

#include "config/ConfigDataTemplate.h"

#include <string>

namespace mirel {

/// A horoscope reading.
struct P009Message {
    std::string key; ///< the day's rating (2 to 5), ':' and a number (1 to 10)
    std::string text;

    static void InitData();
};

} // namespace mirel
