/*
 * Answers time queries from one of two sources, chosen by `stepped`: the machine's clocks, or a
 * microsecond counter that `advance` moves. Stepped wall time is that counter plus an offset, so a
 * change of wall time leaves steady time alone. Background waits add up in a total of their own,
 * measured on the machine's clock in both modes.
 */
#include "engine/core/Clock.h"

#include <atomic>
#include <chrono>
#include <cmath>

namespace mirel::clock {
namespace {

std::atomic<bool> stepped{false};
std::atomic<std::int64_t> steppedMicroseconds{0};
std::atomic<std::int64_t> wallOffsetMs{0};
std::atomic<std::int64_t> backgroundWaitNs{0};

template <class MachineClock> std::int64_t machineMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(MachineClock::now().time_since_epoch()).count();
}

std::int64_t machineNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

} // namespace

std::int64_t nowMs()
{
    return stepped ? wallOffsetMs + steadyMs() : machineMs<std::chrono::system_clock>();
}

std::int64_t steadyMs()
{
    return stepped ? steppedMicroseconds / 1000 : machineMs<std::chrono::steady_clock>();
}

std::tm localTime()
{
    const std::time_t seconds = nowMs() / 1000;
    std::tm time{};
    localtime_r(&seconds, &time);
    return time;
}

void useStepped(std::int64_t wallMs)
{
    // Must come first, since `setWallMs` subtracts `steadyMs`, which has to read the counter by
    // then.
    stepped = true;
    setWallMs(wallMs);
}

bool isStepped()
{
    return stepped;
}

void advance(double seconds)
{
    steppedMicroseconds += std::llround(seconds * 1e6);
}

void setWallMs(std::int64_t wallMs)
{
    // With 5000 ms stepped so far, a wall time of 90000 stores 85000, and `nowMs` adds the 5000
    // back.
    wallOffsetMs = wallMs - steadyMs();
}

BackgroundWait::BackgroundWait() : startNs_(machineNs()) {}

BackgroundWait::~BackgroundWait()
{
    backgroundWaitNs += machineNs() - startNs_;
}

double BackgroundWait::take()
{
    // Reading and zeroing in one exchange loses no wait that another thread adds meanwhile.
    return static_cast<double>(backgroundWaitNs.exchange(0)) * 1e-9;
}

std::int64_t localMs(int year, int month, int day, int hour, int minute)
{
    std::tm time{};
    time.tm_year = year - 1900;
    time.tm_mon = month - 1;
    time.tm_mday = day;
    time.tm_hour = hour;
    time.tm_min = minute;
    time.tm_isdst = -1;
    return std::int64_t{std::mktime(&time)} * 1000;
}

} // namespace mirel::clock
