#pragma once

#include <string_view>
#include <vector>

/// What only a process of its own can measure: this program starts itself again, as `mirel-bench --probe NAME`.
namespace mirel::probes {

inline constexpr std::string_view kFlag = "--probe";

/// Launches the game, and prints the steady clock, in seconds, when the first frame is drawn.
inline constexpr std::string_view kFirstFrame = "first-frame";
/// Plays the tour with its sound, and prints the peak resident bytes and the most bytes of textures.
inline constexpr std::string_view kTourMemory = "tour-memory";

/// In the new process. Gives its exit status.
int run(std::string_view name);
/// Starts the process, waits for its end, and gives the numbers that it printed: none when it failed.
std::vector<double> ask(std::string_view name);

} // namespace mirel::probes
