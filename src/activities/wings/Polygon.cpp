/*
 * Answers the geometry questions behind the hit shapes, nearly all through the sign of one cross
 * product. A point is tested by casting a ray to a random far end and flipping a flag at each
 * crossed edge; a ray that meets a vertex is dropped and another is drawn. Segments are compared
 * by their bounding boxes first and by sides second. Nothing is kept between calls except the
 * state of the C library's random generator.
 */
#include "activities/wings/Polygon.h"

#include "engine/scene/Node.h"

#include <cmath>
#include <cstdlib>
#include <optional>

namespace mirel {
namespace {

constexpr double kEpsilon = 2.2204e-16;
// The parity of the crossings is only right while the far end lies outside the polygon, so both of
// its coordinates start here.
constexpr long kNearestFarPoint = 1000;

/// Not from the game's own chance: the answer is the same for every ray, and a stroke should not change a replay.
Vec2 randomFarPoint()
{
    const auto coordinate = [] { return static_cast<float>(lrand48() + kNearestFarPoint); };
    return {coordinate(), coordinate()};
}

bool isOnEdge(Vec2 point, Vec2 a, Vec2 b)
{
    const Vec2 spans = (a - point) * (b - point);
    return std::abs(cross(point, a, b)) < kEpsilon && spans.x < kEpsilon && spans.y < kEpsilon;
}

/// Nothing when the ray passes through a vertex, where one crossing cannot be told from two.
std::optional<bool> isInsideByRay(Vec2 point, Vec2 far, std::span<const Vec2> vertices)
{
    bool inside = false;
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const Vec2 a = vertices[i];
        const Vec2 b = vertices[(i + 1) % vertices.size()];
        // Comes before the vertex check, since a point that sits on a vertex would have that
        // vertex on the line of every ray, and no new ray could settle it.
        if (isOnEdge(point, a, b))
            return true;
        if (std::abs(cross(point, far, a)) < kEpsilon)
            return std::nullopt;
        if (cross(point, a, far) * cross(point, b, far) < -kEpsilon &&
            cross(a, point, b) * cross(a, far, b) < -kEpsilon)
            inside = !inside;
    }
    return inside;
}

bool straddles(const Line& segment, const Line& line)
{
    return cross(line.start, line.end, segment.start) * cross(line.start, line.end, segment.end) <= 0.;
}

Rect boundsOf(const Line& line)
{
    return Rect::between(glm::min(line.start, line.end), glm::max(line.start, line.end));
}

} // namespace

double cross(Vec2 a, Vec2 b, Vec2 c)
{
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

bool PointInPolygon(Vec2 point, std::span<const Vec2> vertices)
{
    for (;;) {
        if (const std::optional<bool> inside = isInsideByRay(point, randomFarPoint(), vertices))
            return *inside;
    }
}

bool IsOnline(Vec2 point, const Line& line)
{
    const Vec2 spans = (point - line.start) * (point - line.end);
    return std::abs(cross(line.start, line.end, point)) < kEpsilon && spans.x <= 0.f && spans.y <= 0.f;
}

bool Intersect(const Line& a, const Line& b)
{
    // The pieces (0,0)-(1,0) and (2,0)-(3,0) lie on one line, so all cross products are 0 and
    // isLineCross holds; the boxes tell them apart.
    return boundsOf(a).intersects(boundsOf(b)) && isLineCross(a, b);
}

bool isLineCross(const Line& a, const Line& b)
{
    return straddles(a, b) && straddles(b, a);
}

Rect calculateAABBInWorld(const Node* node)
{
    const Node* parent = node->getParent();
    return parent ? parent->getNodeToWorld().apply(node->getBoundingBox()) : node->getBoundingBox();
}

} // namespace mirel
