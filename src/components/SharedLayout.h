#pragma once

#include <string_view>

namespace mirel {

/// Holds the bodies of the item menus, the two badges and the star bar. Each takes its own part out of a fresh copy.
inline constexpr std::string_view kSharedLayoutFile = "game/json/sroll_double.json";
/// The short word before a level's number.
inline constexpr std::string_view kLevelWordMessage = "sroll_double:jiaobiaolevel_lbl";

} // namespace mirel
