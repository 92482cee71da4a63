#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

#include <cstdint>
#include <vector>

namespace mirel {

class Image;

/// A coarse map of where a texture is clear and where it is solid, from which the renderer learns what it need not
/// draw. Areas are in texels, from the first row's first; they are taken generously, so that filtering is allowed for.
class Coverage final {
public:
    /// Bits, so that the kind of an area is the union of its tiles' kinds.
    enum Kind : std::uint8_t { Clear = 1, Solid = 2, Mixed = Clear | Solid };

    Coverage() = default;
    Coverage(int width, int height, Rgba fill);
    explicit Coverage(const Image& image);

    Kind getKind(const Rect& area) const;
    /// The area has been drawn on, and could now hold anything.
    void forget(const Rect& area);

private:
    static constexpr int kTile = 8;

    struct Tiles {
        int left, top, right, bottom;
    };
    Tiles tilesUnder(const Rect& area) const;

    int columns_ = 0;
    int rows_ = 0;
    std::vector<std::uint8_t> kinds_;
};

} // namespace mirel
