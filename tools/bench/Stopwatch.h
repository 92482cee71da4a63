#pragma once

#include "engine/render/Renderer.h"

#include <algorithm>
#include <chrono>
#include <vector>

namespace mirel {

/// Times frames, each until its last pixel is drawn.
class Stopwatch final {
public:
    /// Gives the seconds that this one took.
    template <class Frame> double time(Frame&& frame)
    {
        const auto start = std::chrono::steady_clock::now();
        frame();
        renderer().finish();
        return seconds_.emplace_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }

    /// In seconds, of at least one frame. Unlike a mean, it shrugs off the other work of a busy machine.
    double median()
    {
        const auto middle = seconds_.begin() + std::ssize(seconds_) / 2;
        std::ranges::nth_element(seconds_, middle);
        return *middle;
    }

private:
    std::vector<double> seconds_;
};

} // namespace mirel
