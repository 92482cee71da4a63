#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

#include <span>
#include <vector>

namespace mirel {
class Image;
}

/// Work on the pixels of an image in memory. Rows count from the top, and callers stay inside the image.
namespace mirel::QXGraphics {

Rgba getPointColor(const Image& image, int x, int y);
void setPointColor(Image& image, int x, int y, Rgba color);

inline Rgba getImagePointColor(const Image& image, int x, int y)
{
    return getPointColor(image, x, y);
}

inline void setImagePointColor(Image& image, int x, int y, Rgba color)
{
    setPointColor(image, x, y, color);
}

/// Whether the four channels differ from those of one of `others` by no more than `tolerance` in sum.
bool ccc4BEqual(Rgba color, std::span<const Rgba> others, int tolerance);

/// Multiplies the colours by their alpha, or divides them by it. Both round down.
void blendAlpha(Image& image);
void unblendAlpha(Image& image);

/// Fills outwards from the seed as far as the border colours, sparing the image's outermost frame.
void fillColor(Image& image, Vec2 seed, Rgba fill, std::span<const Rgba> borders, int tolerance = 0);
void fillColor(Image& image, Vec2 seed, Rgba fill, Rgba border, int tolerance = 0);

/// Fills from the seed to the right, or from the pixel before it to the left, and counts the pixels.
int fillLine(Image& image, Vec2 seed, Rgba fill, std::span<const Rgba> borders, bool leftward, int tolerance);
/// Adds a seed for each run of row `y` that is still to be filled between the two columns.
void searchNewSeed(const Image& image, std::vector<Vec2>& seeds, int xLeft, int xRight, int y, Rgba fill,
                   std::span<const Rgba> borders, int tolerance);

} // namespace mirel::QXGraphics
