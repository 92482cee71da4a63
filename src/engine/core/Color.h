/*
 * Color values with 8-bit channels and the arithmetic on them, usable at compile time. Products
 * treat a channel as a fraction of 255 and stay in whole numbers; mixing goes through float and
 * comes back by way of `toChannel`, which rounds and clamps.
 */
#pragma once

#include <cstdint>

namespace mirel {

struct Rgb {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;

    constexpr bool operator==(const Rgb&) const = default;
};

struct Rgba {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    constexpr Rgb rgb() const { return {r, g, b}; }
    constexpr bool operator==(const Rgba&) const = default;
};

inline constexpr Rgb kWhite{255, 255, 255};
inline constexpr Rgb kBlack{0, 0, 0};
inline constexpr std::uint8_t kOpaque = 255;

constexpr Rgba withAlpha(Rgb color, std::uint8_t alpha = kOpaque)
{
    return {color.r, color.g, color.b, alpha};
}

/// The product of two channels, where 255 stands for one.
constexpr std::uint8_t modulate(std::uint8_t a, std::uint8_t b)
{
    // Adding 127 rounds to the nearest: 100 * 130 = 13000 gives 51, where plain division would cut
    // 50.98 down to 50.
    return static_cast<std::uint8_t>((a * b + 127) / 255);
}

constexpr Rgb modulate(Rgb a, Rgb b)
{
    return {modulate(a.r, b.r), modulate(a.g, b.g), modulate(a.b, b.b)};
}

constexpr Rgba premultiplied(Rgb color, std::uint8_t alpha)
{
    // Red 200 at alpha 128 becomes 100, and alpha itself stays 128.
    return withAlpha(modulate(color, {alpha, alpha, alpha}), alpha);
}

/// The nearest channel to `value`, which an overshooting curve may have carried outside 0 to 255.
constexpr std::uint8_t toChannel(float value)
{
    // NaN fails both comparisons and gives 0.
    return value >= 255.f ? 255 : value > 0.f ? static_cast<std::uint8_t>(value + 0.5f) : 0; // NOLINT
}

constexpr std::uint8_t mixChannel(std::uint8_t from, std::uint8_t to, float t)
{
    // The difference is an int, so it can be negative: from 200 to 100 at 0.25 gives 175.
    return toChannel(static_cast<float>(from) + static_cast<float>(to - from) * t);
}

constexpr Rgb mixColor(Rgb from, Rgb to, float t)
{
    return {mixChannel(from.r, to.r, t), mixChannel(from.g, to.g, t), mixChannel(from.b, to.b, t)};
}

} // namespace mirel
