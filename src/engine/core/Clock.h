#pragma once

#include <cstdint>
#include <ctime>

/// The one source of time. It is the machine's until `useStepped` replaces it.
namespace mirel::clock {

/// Wall-clock milliseconds since 1970. The player can set this back or forward.
std::int64_t nowMs();
/// Milliseconds that only ever grow, for measuring a wait.
std::int64_t steadyMs();
/// The wall clock as a local date and time.
std::tm localTime();

/// From now on time stands at `wallMs` and moves only through `advance`.
void useStepped(std::int64_t wallMs);
bool isStepped();
void advance(double seconds);
/// Sets the stepped wall clock, as a player might; steady time is not touched.
void setWallMs(std::int64_t wallMs);

/// On the stepped clock a frame waits for the background work that it asked for, so that a run can be repeated; in
/// play that work goes on beside the frames. A wait of that kind is timed by one of these, on the machine's clock, so
/// that a measure of frames can leave it out.
class BackgroundWait {
public:
    BackgroundWait();
    BackgroundWait(const BackgroundWait&) = delete;
    BackgroundWait& operator=(const BackgroundWait&) = delete;
    ~BackgroundWait();

    /// The seconds waited since this was last asked.
    static double take();

private:
    std::int64_t startNs_;
};

/// The wall-clock milliseconds of a local date; months and days count from 1.
std::int64_t localMs(int year, int month, int day, int hour = 0, int minute = 0);

} // namespace mirel::clock
