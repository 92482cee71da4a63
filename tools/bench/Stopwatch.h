#pragma once

#include "engine/render/Renderer.h"

#include <algorithm>
#include <chrono>
#include <vector>

namespace mirel {

/// The same in every process.
inline double steadySeconds()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

/// Times frames, each until its last pixel is drawn.
class Stopwatch final {
public:
    /// Gives the seconds that this one took.
    template <class Frame> double time(Frame&& frame)
    {
        const double start = steadySeconds();
        frame();
        renderer().finish();
        return seconds_.emplace_back(steadySeconds() - start);
    }

    /// In seconds, of at least one frame. Unlike a mean, it shrugs off the other work of a busy machine.
    double median() { return quantile(0.5); }

    /// The time that this share of the frames, less than 1, stayed within.
    double quantile(double share)
    {
        const auto place = seconds_.begin() + static_cast<std::ptrdiff_t>(share * static_cast<double>(count()));
        std::ranges::nth_element(seconds_, place);
        return *place;
    }

    std::size_t count() const { return seconds_.size(); }

private:
    std::vector<double> seconds_;
};

} // namespace mirel
