#pragma once

// Tags by which toolbars and dialogs know what a button is for.

namespace mirel {

inline constexpr int kMainButtonTag = 3101;
/// Switches all sound off and on.
inline constexpr int kMusicButtonTag = 3102;

// The back key presses the first of these that there is. Dialogs do not look for a home button.
inline constexpr int kBackButtonTag = 3103;
inline constexpr int kHomeButtonTag = 3105;
inline constexpr int kCloseButtonTag = 3104;

} // namespace mirel
