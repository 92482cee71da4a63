/*
 * Works on the pixels of an image in memory: compares colours, converts to and from premultiplied
 * alpha, and fills areas. `fillColor` keeps a stack of seeds; for each one `fillLine` paints the
 * row to both sides, and `searchNewSeed` looks through the rows above and below that stretch for
 * pixels still to be filled.
 */
#include "framework/draw/QXGraphics.h"

#include "engine/render/Image.h"

#include <algorithm>
#include <cstdlib>

namespace mirel::QXGraphics {

namespace {

/// Replaces each colour channel with `convert(channel, alpha from 0 to 1)`, rounded down.
template <class Convert> void convertChannels(Image& image, Convert convert)
{
    // Alpha itself stays as it is. Rounding down loses a little on a round trip: 200 at alpha 100
    // is blended to 78 and unblended to 198.
    for (Rgba& pixel : image.getPixels())
        for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b})
            *channel = static_cast<std::uint8_t>(std::min(convert(*channel, pixel.a / 255.f), 255.f));
}

} // namespace

Rgba getPointColor(const Image& image, int x, int y)
{
    return image.getPixel(x, y);
}

void setPointColor(Image& image, int x, int y, Rgba color)
{
    image.setPixel(x, y, color);
}

bool ccc4BEqual(Rgba color, std::span<const Rgba> others, int tolerance)
{
    // With no colours to compare, the answer is false, so a fill without borders has no colour to
    // stop it.
    return std::ranges::any_of(others, [=](Rgba other) {
        const int difference = std::abs(color.r - other.r) + std::abs(color.g - other.g) + std::abs(color.b - other.b) +
                               std::abs(color.a - other.a);
        return difference <= tolerance;
    });
}

void blendAlpha(Image& image)
{
    convertChannels(image, [](float channel, float alpha) { return channel * alpha; });
    image.markPremultiplied(true);
}

void unblendAlpha(Image& image)
{
    // Fully transparent pixels keep their channels, which avoids a division by zero.
    convertChannels(image, [](float channel, float alpha) { return alpha > 0.f ? channel / alpha : channel; });
    image.markPremultiplied(false);
}

int fillLine(Image& image, Vec2 seed, Rgba fill, std::span<const Rgba> borders, bool leftward, int tolerance)
{
    const int y = static_cast<int>(seed.y);
    const int step = leftward ? -1 : 1;
    int count = 0;
    // The leftward pass leaves out the seed's own pixel, so that the two passes together count it
    // once.
    for (int x = static_cast<int>(seed.x) - (leftward ? 1 : 0); leftward ? x > 0 : x < image.getWidth() - 1;
         x += step) {
        if (ccc4BEqual(image.getPixel(x, y), borders, tolerance))
            break;
        image.setPixel(x, y, fill);
        ++count;
    }
    return count;
}

void searchNewSeed(const Image& image, std::vector<Vec2>& seeds, int xLeft, int xRight, int y, Rgba fill,
                   std::span<const Rgba> borders, int tolerance)
{
    if (y <= 0 || y >= image.getHeight() - 1)
        return;
    bool inRun = false;
    for (int x = xLeft; x <= xRight; ++x) {
        const Rgba pixel = image.getPixel(x, y);
        const bool fillable = pixel != fill && !ccc4BEqual(pixel, borders, tolerance);
        // This seed is one past the run, which the leftward pass then fills: with columns 3 to 6
        // open and a border at 7, the seed is 7 and four pixels are painted, from 6 down to 3.
        if (inRun && !fillable)
            seeds.emplace_back(x, y);
        inRun = fillable;
    }
    if (inRun)
        seeds.emplace_back(xRight, y);
}

void fillColor(Image& image, Vec2 seed, Rgba fill, std::span<const Rgba> borders, int tolerance)
{
    if (image.isEmpty())
        return;
    std::vector<Vec2> seeds{glm::floor(glm::clamp(seed, Vec2{}, image.getSize().toVec2() - 1.f))};
    while (!seeds.empty()) {
        const Vec2 from = seeds.back();
        // Popped before the search, which pushes onto the same vector.
        seeds.pop_back();
        const int left = static_cast<int>(from.x) - fillLine(image, from, fill, borders, true, tolerance);
        // With 3 pixels filled to the left of a seed at 10 and 5 to the right, the stretch runs
        // from 7 to 14.
        const int right = static_cast<int>(from.x) + fillLine(image, from, fill, borders, false, tolerance) - 1;
        for (const int row : {-1, 1})
            searchNewSeed(image, seeds, left, right, static_cast<int>(from.y) + row, fill, borders, tolerance);
    }
}

void fillColor(Image& image, Vec2 seed, Rgba fill, Rgba border, int tolerance)
{
    fillColor(image, seed, fill, std::span(&border, 1), tolerance);
}

} // namespace mirel::QXGraphics
