#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>

namespace mirel {

/// A point or an offset, zero unless given. glm supplies distance, length, normalize, mix and the rest.
using Vec2 = glm::vec2;

struct Size {
    float width = 0.f;
    float height = 0.f;

    constexpr Size() = default;
    constexpr Size(auto w, auto h) : width(static_cast<float>(w)), height(static_cast<float>(h)) {}

    constexpr Vec2 toVec2() const { return {width, height}; }
    constexpr Vec2 center() const { return {width / 2.f, height / 2.f}; }
    constexpr Size operator*(float factor) const { return {width * factor, height * factor}; }
    constexpr bool operator==(const Size&) const = default;

    /// The largest whole size of this shape that fits the room; a difference of one unit counts as none.
    Size fittedInto(Size room) const;
};

/// An upright rectangle, given by its lower left corner. Its edges belong to it.
struct Rect {
    float x = 0.f;
    float y = 0.f;
    float width = 0.f;
    float height = 0.f;

    constexpr Rect() = default;
    constexpr Rect(auto left, auto bottom, auto w, auto h)
        : x(static_cast<float>(left)), y(static_cast<float>(bottom)), width(static_cast<float>(w)),
          height(static_cast<float>(h))
    {
    }
    constexpr Rect(Vec2 origin, Size size) : Rect(origin.x, origin.y, size.width, size.height) {}
    static constexpr Rect between(Vec2 low, Vec2 high) { return {low.x, low.y, high.x - low.x, high.y - low.y}; }

    constexpr float minX() const { return x; }
    constexpr float midX() const { return x + width / 2.f; }
    constexpr float maxX() const { return x + width; }
    constexpr float minY() const { return y; }
    constexpr float midY() const { return y + height / 2.f; }
    constexpr float maxY() const { return y + height; }
    constexpr Vec2 origin() const { return {x, y}; }
    constexpr Vec2 center() const { return {midX(), midY()}; }
    constexpr Vec2 topRight() const { return {maxX(), maxY()}; }
    constexpr Size size() const { return {width, height}; }

    constexpr bool contains(Vec2 p) const { return p.x >= x && p.x <= maxX() && p.y >= y && p.y <= maxY(); }
    constexpr bool intersects(const Rect& other) const
    {
        return x <= other.maxX() && other.x <= maxX() && y <= other.maxY() && other.y <= maxY();
    }
    /// The shared area; the zero rectangle when there is none.
    Rect intersection(const Rect& other) const;
    /// The smallest rectangle that holds both.
    Rect united(const Rect& other) const;

    constexpr bool operator==(const Rect&) const = default;
};

/// A map of the plane, told by where it takes the two unit vectors and the origin.
struct Affine {
    Vec2 xAxis{1.f, 0.f};
    Vec2 yAxis{0.f, 1.f};
    Vec2 origin{0.f, 0.f};

    Vec2 applyToVector(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
    Vec2 apply(Vec2 point) const { return applyToVector(point) + origin; }
    /// The upright rectangle around the mapped one.
    Rect apply(const Rect& rect) const;

    /// First `inner`, then this.
    Affine operator*(const Affine& inner) const
    {
        return {applyToVector(inner.xAxis), applyToVector(inner.yAxis), apply(inner.origin)};
    }

    float determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }
    /// A flattened map has no inverse; its stand-in takes every point far away, where it hits nothing.
    Affine inverse() const;

    bool operator==(const Affine&) const = default;
};

/// The point at `t` of the cubic Bezier curve from `start` to `end`.
Vec2 cubicBezier(Vec2 start, Vec2 control1, Vec2 control2, Vec2 end, float t);

} // namespace mirel
