#pragma once

#include <cstdint>

namespace mirel {

/// The values are GL's, which is also how layouts write them.
enum class BlendFactor : std::uint16_t {
    Zero = 0,
    One = 1,
    SrcColor = 768,
    OneMinusSrcColor,
    SrcAlpha,
    OneMinusSrcAlpha,
    DstAlpha,
    OneMinusDstAlpha,
    DstColor,
    OneMinusDstColor,
};

enum class BlendEquation : std::uint8_t { Add, Subtract, ReverseSubtract };

/// What is drawn, times `source`, joins what was there, times `destination`.
struct Blend {
    BlendFactor source = BlendFactor::One;
    BlendFactor destination = BlendFactor::OneMinusSrcAlpha;

    /// From GL's numbers. One that names no factor gives the default for its place.
    static constexpr Blend fromNumbers(int source, int destination)
    {
        const auto factor = [](int number, BlendFactor otherwise) {
            const auto named = static_cast<BlendFactor>(number);
            const bool known = number == 0 || number == 1 ||
                               (number >= static_cast<int>(BlendFactor::SrcColor) &&
                                number <= static_cast<int>(BlendFactor::OneMinusDstColor));
            return known ? named : otherwise;
        };
        return {factor(source, BlendFactor::One), factor(destination, BlendFactor::OneMinusSrcAlpha)};
    }

    constexpr bool operator==(const Blend&) const = default;
};

inline constexpr Blend kPremultipliedBlend{BlendFactor::One, BlendFactor::OneMinusSrcAlpha};
inline constexpr Blend kStraightBlend{BlendFactor::SrcAlpha, BlendFactor::OneMinusSrcAlpha};
inline constexpr Blend kAdditiveBlend{BlendFactor::One, BlendFactor::One};
inline constexpr Blend kEraseBlend{BlendFactor::Zero, BlendFactor::OneMinusSrcAlpha};
inline constexpr Blend kReplaceBlend{BlendFactor::One, BlendFactor::Zero};

} // namespace mirel
