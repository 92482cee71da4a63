/*
 * Carries placements of the plane into space and tests boxes against rays. A box starts inside
 * out, so the first point merged into it becomes both its corners.
 */
#include "engine/model/Space.h"

#include <glm/matrix.hpp>

#include <algorithm>
#include <cmath>

namespace mirel {

glm::mat4 lift(const Affine& plane)
{
    // The determinant is the growth of areas, so its root is the mean growth of lengths: scales of
    // 2 and 8 give a depth of 4. A mirrored plane has a negative one, hence the abs.
    const float depth = std::sqrt(std::abs(plane.determinant()));
    return {glm::vec4(plane.xAxis, 0.f, 0.f), glm::vec4(plane.yAxis, 0.f, 0.f), glm::vec4(0.f, 0.f, depth, 0.f),
            glm::vec4(plane.origin, 0.f, 1.f)};
}

void Box3::merge(Vec3 point)
{
    low = glm::min(low, point);
    high = glm::max(high, point);
}

Box3::Corners Box3::getCorners() const
{
    return {Vec3{low.x, high.y, high.z},
            Vec3{low.x, low.y, high.z},
            Vec3{high.x, low.y, high.z},
            high,
            Vec3{high.x, high.y, low.z},
            Vec3{high.x, low.y, low.z},
            low,
            Vec3{low.x, high.y, low.z}};
}

bool Box3::isHitBy(const Ray& ray, const glm::mat4& placement) const
{
    if (isEmpty() || glm::determinant(placement) == 0.f)
        return false;
    const glm::mat4 toBox = glm::inverse(placement);
    const Vec3 origin = transformPoint(toBox, ray.origin);
    // With w at 0 the direction is turned and scaled but not moved.
    const Vec3 direction = toBox * glm::vec4(ray.direction, 0.f);

    // Narrows down the stretch of the ray that lies between each pair of faces.
    float enters = 0.f;
    float leaves = std::numeric_limits<float>::max();
    for (int axis = 0; axis < 3; ++axis) {
        // Parallel to these faces, the ray is between them for its whole length or nowhere, and
        // dividing would fail.
        if (direction[axis] == 0.f) {
            if (origin[axis] < low[axis] || origin[axis] > high[axis])
                return false;
            continue;
        }
        const float atLow = (low[axis] - origin[axis]) / direction[axis];
        const float atHigh = (high[axis] - origin[axis]) / direction[axis];
        enters = std::max(enters, std::min(atLow, atHigh));
        leaves = std::min(leaves, std::max(atLow, atHigh));
    }
    return enters <= leaves;
}

} // namespace mirel
