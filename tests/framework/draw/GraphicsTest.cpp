/*
 * Checks a flood fill and two alpha conversions on small images without a window. The fill tests
 * draw an image from rows of characters, fill it and write the result back as characters, so a
 * failure can be read as a picture.
 */
#include "framework/draw/QXGraphics.h"

#include "engine/render/Image.h"

#include <gtest/gtest.h>

namespace mirel::QXGraphics {
namespace {

using Rows = std::vector<std::string>;

constexpr Rgba kInk{100, 100, 100, 255};
constexpr Rgba kPaint{255, 0, 0, 255};

/// '#' is ink, '+' ten steps from it and '-' eleven; 'o' is what has been filled.
Rows fill(Rows rows, Vec2 seed, int tolerance = 0)
{
    // Tolerance is held against the sum of the channel differences: for '+' 4 + 3 + 0 + 3 = 10,
    // for '-' 11. At tolerance 10 a '+' is therefore a border and a '-' is filled over.
    const std::map<char, Rgba> colors{{'.', {}}, {'#', kInk}, {'+', {104, 103, 100, 252}}, {'-', {105, 103, 100, 252}}};
    Image image(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()));
    for (int y = 0; y < image.getHeight(); ++y)
        for (int x = 0; x < image.getWidth(); ++x)
            setPointColor(image, x, y, colors.at(rows[y][x]));
    fillColor(image, seed, kPaint, kInk, tolerance);
    for (int y = 0; y < image.getHeight(); ++y)
        for (int x = 0; x < image.getWidth(); ++x)
            if (getPointColor(image, x, y) == kPaint)
                rows[y][x] = 'o';
    return rows;
}

TEST(GraphicsTest, AFillGoesRoundBordersAndSparesTheFrame)
{
    const Rows maze{".........", //
                    "..#..#...", //
                    "..#..#...", //
                    ".....#...", //
                    "........."};
    EXPECT_EQ(fill(maze, {1, 1}), (Rows{".........", //
                                        ".o#oo#...", //
                                        ".o#oo#...", //
                                        ".oooo#...", //
                                        "........."}));
    // A seed outside the image is moved in, here to the right-hand chamber.
    EXPECT_EQ(fill(maze, {99, 2})[3], ".....#oo.");
    EXPECT_EQ(fill(maze, {5, 2})[2], ".o#oo#...") << "a seed on a border fills to its left";
    EXPECT_EQ(fill({".......", "..-.+..", "......."}, {1, 1}, 10)[1], ".ooo+..");
}

TEST(GraphicsTest, AlphaConversionsRoundDownSkipClearPixelsAndNeverWrap)
{
    Image image(3, 1);
    setPointColor(image, 0, 0, {200, 100, 50, 128});
    blendAlpha(image);
    EXPECT_EQ(getPointColor(image, 0, 0), (Rgba{100, 50, 25, 128}));

    setPointColor(image, 1, 0, {9, 0, 0, 0});
    setPointColor(image, 2, 0, {200, 0, 0, 100});
    unblendAlpha(image);
    // 100 * 255 / 128 is 199.2, cut to 199, so a round trip can lose one. Alpha 0 leaves the pixel
    // alone, as there is nothing to divide by, and 200 * 255 / 100 = 510 stops at 255.
    EXPECT_EQ(getPointColor(image, 0, 0), (Rgba{199, 99, 49, 128}));
    EXPECT_EQ(getPointColor(image, 1, 0), (Rgba{9, 0, 0, 0}));
    EXPECT_EQ(getPointColor(image, 2, 0), (Rgba{255, 0, 0, 100}));
}

} // namespace
} // namespace mirel::QXGraphics
