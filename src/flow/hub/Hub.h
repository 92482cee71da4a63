#pragma once

#include <string_view>

namespace mirel {

/// The hub: the map that every activity starts from and returns to.
class P010 final {
public:
    /// Tells the hub to celebrate a new dress when it next goes live. Only "mirel" counts.
    static void setModelDressIsChanged(std::string_view modelName, bool changed);
};

} // namespace mirel
