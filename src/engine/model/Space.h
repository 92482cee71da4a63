#pragma once

#include "engine/core/Geometry.h"

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include <array>
#include <limits>

namespace mirel {

/// x and y are the scene's, and z points at the viewer.
using Vec3 = glm::vec3;

inline Vec3 transformPoint(const glm::mat4& transform, Vec3 point)
{
    return transform * glm::vec4(point, 1.f);
}

/// The map of the plane as one of space, where depth grows by as much as the plane does on average.
glm::mat4 lift(const Affine& plane);

struct Ray {
    Vec3 origin{0.f};
    Vec3 direction{0.f, 0.f, -1.f};
};

/// A box along the axes; empty until something is merged into it.
struct Box3 {
    /// 0 to 3 go round the near face from its top left, downwards; 4 to 7 round the far one, with 7 behind 0.
    using Corners = std::array<Vec3, 8>;

    Vec3 low{std::numeric_limits<float>::max()};
    Vec3 high{std::numeric_limits<float>::lowest()};

    bool isEmpty() const { return low.x > high.x || low.y > high.y || low.z > high.z; }
    void merge(Vec3 point);
    Corners getCorners() const;
    /// Whether the ray meets this box once `placement` has moved, turned and scaled it.
    bool isHitBy(const Ray& ray, const glm::mat4& placement) const;
};

} // namespace mirel
