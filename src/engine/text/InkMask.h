#pragma once

#include <glm/vec2.hpp>

#include <cstdint>
#include <vector>

namespace mirel {

/// How much ink lies on each pixel of a rectangle of an endless page, whose y runs down.
class InkMask final {
public:
    InkMask() = default;
    /// Blank, from `low` up to but without `high`.
    InkMask(glm::ivec2 low, glm::ivec2 high);

    /// All the masks as one.
    static InkMask unite(const std::vector<InkMask>& masks);

    glm::ivec2 getLow() const { return low_; }
    glm::ivec2 getHigh() const { return low_ + size_; }
    bool isEmpty() const { return ink_.empty(); }

    /// No ink outside the rectangle.
    std::uint8_t at(int x, int y) const;
    /// Keeps the darker of the two. The pixel must be inside.
    void darken(int x, int y, std::uint8_t ink);

    InkMask movedBy(glm::ivec2 offset) const;
    /// Grown by `radius` pixels all round, with round corners.
    InkMask spreadBy(float radius) const;

private:
    glm::ivec2 low_{0};
    glm::ivec2 size_{0};
    std::vector<std::uint8_t> ink_;
};

} // namespace mirel
