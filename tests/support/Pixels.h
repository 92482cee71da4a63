#pragma once

#include "engine/render/Image.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <ostream>

namespace mirel {

inline void PrintTo(const Rgba& color, std::ostream* out)
{
    *out << '(' << +color.r << ", " << +color.g << ", " << +color.b << ", " << +color.a << ')';
}

/// The largest difference in any channel.
inline int distanceBetween(Rgba a, Rgba b)
{
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), std::abs(a.a - b.a)});
}

/// That colour, but for rounding.
MATCHER_P(LooksLike, color, "")
{
    return distanceBetween(arg, color) <= 2;
}

namespace paints {
inline constexpr Rgba kRed{255, 0, 0, 255};
inline constexpr Rgba kGreen{0, 255, 0, 255};
inline constexpr Rgba kBlue{0, 0, 255, 255};
inline constexpr Rgba kYellow{255, 255, 0, 255};
inline constexpr Rgba kPaper{255, 255, 255, 255};
/// What the screen shows where nothing is drawn.
inline constexpr Rgba kNight{0, 0, 0, 255};

/// Red and green above, blue and yellow below.
inline Image quarters(int width, int height)
{
    Image image(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, y < height / 2 ? (x < width / 2 ? kRed : kGreen) : (x < width / 2 ? kBlue : kYellow));
    return image;
}
} // namespace paints

} // namespace mirel
