/*
 * Converts design points to device pixels and back using the view's scale, and for positions the
 * viewport's origin too. Pixels are cut to whole numbers while points keep their fraction, so a
 * round trip can lose a little.
 */
#include "framework/bridge/Pixels.h"

#include "engine/scene/View.h"

#include <cmath>

namespace mirel::QXUtils {
namespace {

float scaled(int points)
{
    return static_cast<float>(points) * view().getScale();
}

int place(int points, float origin, QXAlignment alignment)
{
    // With origin 10 and scale 1.5, 5 points give 17.5, cut to 17; `MinusOrigin` makes that 7 and
    // `PlusOrigin` 27.
    float pixels = std::trunc(origin + scaled(points));
    if (alignment == QXAlignment::MinusOrigin)
        pixels -= origin;
    else if (alignment == QXAlignment::PlusOrigin)
        pixels += origin;
    return static_cast<int>(pixels);
}

} // namespace

int design2RuntimeX(int x, QXAlignment alignment)
{
    return place(x, view().getViewport().x, alignment);
}

int design2RuntimeY(int y, QXAlignment alignment)
{
    return place(y, view().getViewport().y, alignment);
}

int design2RuntimeW(int width)
{
    return static_cast<int>(scaled(width));
}

int design2RuntimeH(int height)
{
    return design2RuntimeW(height);
}

float runtime2DesignW(int width)
{
    return static_cast<float>(width) / view().getScale();
}

float runtime2DesignH(int height)
{
    return runtime2DesignW(height);
}

} // namespace mirel::QXUtils
