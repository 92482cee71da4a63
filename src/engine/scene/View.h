#pragma once

#include "engine/core/Geometry.h"

namespace mirel {

/// How design points lie on the screen's pixels. The design is scaled evenly until it leaves no border, so a screen
/// of another shape shows only its middle.
class View {
public:
    Size getFrameSize() const { return frameSize_; }
    void setFrameSize(Size pixels) { frameSize_ = pixels; }

    /// The size of the window in points: the frame's own until one is set.
    Size getDesignSize() const { return designSize_ == Size{} ? frameSize_ : designSize_; }
    void setDesignSize(Size points) { designSize_ = points; }

    /// Pixels to a point, the same on both axes.
    float getScale() const;
    /// The whole design in pixels, from the frame's lower left corner; it overhangs the frame on one axis.
    Rect getViewport() const;
    /// The part of the design that is on the screen.
    Rect getVisibleRect() const;

    /// From a window's pixels, which count from the top left, to points.
    Vec2 toDesign(Vec2 windowPixel) const;

private:
    Size frameSize_{1, 1};
    Size designSize_;
};

View& view();

} // namespace mirel
