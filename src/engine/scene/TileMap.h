#pragma once

#include "engine/render/Paint.h"
#include "engine/scene/Node.h"

#include <string_view>
#include <vector>

namespace mirel {

/// A node that shows the tile layers of an orthogonal TMX map, and is as large as the map.
///
/// Tile sets may be inside the map or in files of their own; layers may be CSV, plain XML or uncompressed base 64.
class TileMap final : public Node, public Painted {
public:
    /// Null for a file that is missing, damaged or of another kind.
    static TileMap* create(std::string_view file) { return make<TileMap>(file); }
    using Node::init;
    bool init(std::string_view file);

    /// Of all visible layers, without the empty cells.
    int getTileCount() const { return static_cast<int>(tiles_.size()); }

    void draw(Renderer& renderer, const Affine& toTarget) override;

private:
    class Reader;

    struct Tile {
        Ref<Texture> texture;
        Rect texels;
        /// From the unit square about the origin to the tile's place, flips included.
        Affine placement;
        std::uint8_t opacity = kOpaque;
    };

    std::vector<Tile> tiles_;
};

} // namespace mirel
