#pragma once

#include "engine/core/Geometry.h"

namespace mirel {

/// What every layout is drawn for. A narrower screen shows its middle.
inline constexpr Size kDesignSize{1663.f, 768.f};

/// The visible size over the design size. Set at launch.
inline float TO_SCALE_WIDTH = 1.f;
inline float TO_SCALE_HEIGHT = 1.f;

} // namespace mirel
