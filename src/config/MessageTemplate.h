#pragma once

#include "config/ConfigDataTemplate.h"

#include <string>
#include <string_view>

namespace mirel {

/// A text of a dialog or label, from the current language's file in configXml/.
struct MessageTemplate {
    std::string key; ///< a layout, a colon and a label in it: "leave:leavetext"
    std::string text;

    static void InitData();

    /// The message that is to be shown. Null, and noted as missing, when the file lacks it.
    static const MessageTemplate* require(std::string_view key);
};

} // namespace mirel
