#pragma once

#include "engine/core/Geometry.h"

#include <array>
#include <span>

namespace mirel {

class Node;

struct Line {
    Vec2 start;
    Vec2 end;
};

/// A closed polygon, small enough to be tested without allocating.
struct MulPolygon {
    static constexpr std::size_t kMaxVertices = 8;

    std::array<Vec2, kMaxVertices> points{};
    std::size_t count = 0;

    std::span<Vec2> vertices() { return std::span(points).first(count); }
    std::span<const Vec2> vertices() const { return std::span(points).first(count); }
    /// From that vertex to the next; the last leads back to the first.
    Line line(std::size_t index) const { return {points.at(index), points.at((index + 1) % count)}; }
};

/// Positive when `c` lies to the left of the way from `a` to `b`.
double cross(Vec2 a, Vec2 b, Vec2 c);
/// The edges belong to the polygon, which may be concave.
bool PointInPolygon(Vec2 point, std::span<const Vec2> vertices);
bool IsOnline(Vec2 point, const Line& line);
/// Whether the two segments share a point.
bool Intersect(const Line& a, const Line& b);
/// Whether each straddles or touches the other's line, which two pieces of one line do however far apart.
bool isLineCross(const Line& a, const Line& b);

Rect calculateAABBInWorld(const Node* node);

} // namespace mirel
