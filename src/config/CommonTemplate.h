#pragma once

#include "config/ConfigDataTemplate.h"

#include <string>
#include <string_view>

namespace mirel {

/// The app's identity as the host needs it: identifier, store links and e-mail texts.
struct CommonTemplate {
    std::string key;   ///< "Google:" and the entry's name
    std::string value; ///< an e-mail is recipient|subject|body|attachment

    static void InitData();

    /// The value of an entry named without its group ("THIS_APP_ID"); empty when there is none.
    static std::string valueOf(std::string_view name);
};

} // namespace mirel
