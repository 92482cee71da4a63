#pragma once

#include <cstdint>
#include <string>

namespace mirel {

/// The bytes of a WAV file that holds one level for that long.
inline std::string tone(float seconds, std::int16_t level = 8000)
{
    constexpr int kRate = 44100;
    const auto samples = static_cast<int>(seconds * kRate);
    const auto number = [](int value, int size) { return std::string(reinterpret_cast<const char*>(&value), size); };

    std::string bytes = "RIFF" + number(36 + 2 * samples, 4) + "WAVEfmt " + number(16, 4) + number(1, 2) +
                        number(1, 2) + number(kRate, 4) + number(2 * kRate, 4) + number(2, 2) + number(16, 2) + "data" +
                        number(2 * samples, 4);
    for (int sample = 0; sample < samples; ++sample)
        bytes += number(level, 2);
    return bytes;
}

} // namespace mirel
