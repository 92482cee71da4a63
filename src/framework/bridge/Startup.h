#pragma once

#include <string_view>

namespace mirel::QXUtils {

/// Counts this launch. Call it before the first banner or more-games call; a second call does nothing.
void start();
/// True for the whole first launch after installation.
bool isFirstRunAfterInstall();
/// True until that launch's `start`.
bool isInstallRun();
/// Nothing to do on this platform.
inline void onAppResume(bool /*afterLongPause*/ = false) {}

/// For the operations that need `start`: without it, logs the caller's name, ends the game and answers false.
bool requireStarted(std::string_view caller);

} // namespace mirel::QXUtils
