#pragma once

#include "engine/text/Label.h"

#include <string_view>

namespace mirel::GameUtils {

/// Shows the message of that key. A null label or a missing message changes nothing.
void setLableString(Label* label, std::string_view key);
/// The same, and in the system font when the game runs in Chinese.
void setLabelTxt(Label* label, std::string_view key);

/// Gives `target` a twin, in another colour, of the label that `source` has under that name.
void copyLabel(const Node* source, Node* target, std::string_view name, Rgba color);
/// A label that looks like `label`. With `useMessage` it says the message "common:" + `name`, outlined in white.
Label* cloneTTFLabel(const Label* label, std::string_view name, bool useMessage);

} // namespace mirel::GameUtils
