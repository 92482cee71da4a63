#pragma once

#include <string>
#include <string_view>
#include <vector>

/// What was asked for by name and not found. The game skips such things in silence, so this is how they show.
namespace mirel::missing {

/// `kind` is a word such as "file", "node", "animation", "bone", "slot", "skin" or "message". Safe on any thread.
void note(std::string_view kind, std::string_view name);

/// Every miss once, sorted, as "kind name".
std::vector<std::string> list();
void clear();

} // namespace mirel::missing
