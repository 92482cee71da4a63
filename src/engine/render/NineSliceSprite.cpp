/*
 * Draws a picture as a grid of three by three parts, of which the corners keep their size. Each
 * draw works out the cuts of both axes anew from the insets, the flips and the content size, then
 * pairs each picture part with its node part.
 */
#include "engine/render/NineSliceSprite.h"

#include <algorithm>

namespace mirel {

namespace {

/// Where the three slices of one axis begin and end, in the picture and in the node.
struct Cuts {
    std::array<float, 4> picture;
    std::array<float, 4> node;
};

// With a picture of 30 and caps of 10, a node of 100 is cut at 10 and 90. A node of 10 halves the
// caps, so both cuts fall on 5 and the middle vanishes.
Cuts cut(float pictureLength, float firstCap, float lastCap, float nodeLength)
{
    // The middle keeps a sliver to stretch, and caps that do not fit shrink together.
    constexpr float kSliver = 0.01f;
    firstCap = std::max(0.f, std::min(firstCap, pictureLength - kSliver));
    lastCap = std::max(0.f, std::min(lastCap, pictureLength - kSliver - firstCap));
    const float shrink = firstCap + lastCap > nodeLength ? nodeLength / (firstCap + lastCap) : 1.f;
    return {{0.f, firstCap, pictureLength - lastCap, pictureLength},
            {0.f, firstCap * shrink, nodeLength - lastCap * shrink, nodeLength}};
}

} // namespace

NineSliceSprite* NineSliceSprite::create(std::string_view file)
{
    return makeWith<NineSliceSprite>([&](Sprite& sprite) { return sprite.initWithFile(file); });
}

void NineSliceSprite::draw(Renderer& renderer, const Affine& toTarget)
{
    const Size picture = getOriginalSize();
    const Size size = getContentSize();
    if (!sliced_) {
        drawPart(renderer, toTarget, {{}, picture}, {{}, size}, *this);
        return;
    }

    const Size third = picture * (1.f / 3.f);
    Rect middle = capInsets_ == Rect{} ? Rect(third.toVec2(), third) : capInsets_;
    if (isFlippedX())
        middle.x = picture.width - middle.maxX();
    // The insets count from the top but the rows from the bottom, so the unflipped picture is the
    // one to mirror: in a height of 30, a middle from 5 to 15 becomes 15 to 25.
    if (!isFlippedY())
        middle.y = picture.height - middle.maxY();
    const Cuts x = cut(picture.width, middle.x, picture.width - middle.maxX(), size.width);
    const Cuts y = cut(picture.height, middle.y, picture.height - middle.maxY(), size.height);
    for (std::size_t row = 0; row < 3; ++row)
        for (std::size_t column = 0; column < 3; ++column)
            drawPart(renderer, toTarget,
                     Rect::between({x.picture[column], y.picture[row]}, {x.picture[column + 1], y.picture[row + 1]}),
                     Rect::between({x.node[column], y.node[row]}, {x.node[column + 1], y.node[row + 1]}), *this);
}

} // namespace mirel
