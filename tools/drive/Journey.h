#pragma once

#include "drive/Player.h"

namespace mirel {

/// A play from the hub and back, by touches and keys alone. Each file in tests/journeys defines one as a constant.
class Journey final {
public:
    Journey(std::string_view name, void (*play)(Player&));

    /// Throws Stuck when the journey fails, or when there is none of that name.
    static void play(std::string_view name, Player& player);
    /// Plays it up to that step, counted from 1, and lets go of everything. A shorter journey is played whole.
    static void begin(std::string_view name, int steps, Player& player);
};

} // namespace mirel
