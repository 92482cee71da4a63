#pragma once

#include "config/ConfigDataTemplate.h"

#include <string>

namespace mirel {

/// The texts of the photo contest.
struct TextConfig {
    std::string key;
    std::string text; ///< an e-mail is recipient|subject|body| and awaits its attachment

    static void InitData();
};

} // namespace mirel
