/*
 * Fits the design area over the window frame by the larger of the two ratios, so the frame is
 * filled and any excess is cropped equally on both sides.
 */
#include "engine/scene/View.h"

#include "engine/core/Object.h"

#include <algorithm>

namespace mirel {

float View::getScale() const
{
    const Size design = getDesignSize();
    return std::max(frameSize_.width / design.width, frameSize_.height / design.height);
}

// A 1000 by 500 design in a 1000 by 1000 frame has scale 2, so the viewport is 2000 by 1000 at
// (-500, 0).
Rect View::getViewport() const
{
    const Size size = getDesignSize() * getScale();
    return {frameSize_.center() - size.center(), size};
}

Rect View::getVisibleRect() const
{
    const Size design = getDesignSize();
    const float scale = getScale();
    const Size size{std::min(design.width, frameSize_.width / scale),
                    std::min(design.height, frameSize_.height / scale)};
    return {design.center() - size.center(), size};
}

// Window y runs downwards, so it is flipped first.
Vec2 View::toDesign(Vec2 windowPixel) const
{
    return (Vec2{windowPixel.x, frameSize_.height - windowPixel.y} - getViewport().origin()) / getScale();
}

View& view()
{
    return immortal<View>();
}

} // namespace mirel
