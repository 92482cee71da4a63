#pragma once

#include "engine/skeleton/Atlas.h"

#include <cstdint>
#include <string>
#include <vector>

namespace mirel {

/// Where something lies in its parent's space. Within a skeleton, angles are degrees counter-clockwise.
struct Placement {
    Vec2 at;
    float angle = 0.f;
    Vec2 scale{1.f, 1.f};

    Affine toAffine() const;
};

/// What a slot can show: a picture, a bending mesh, or an outline for hit tests.
struct Attachment {
    enum class Kind { Region, Mesh, WeightedMesh, Polygon };

    /// One bone's pull on a point of a weighted mesh.
    struct Weight {
        std::size_t bone = 0;
        Vec2 at;
        float share = 0.f;
    };

    std::string name;
    Kind kind = Kind::Region;
    AtlasRegion region;

    /// A region's centre on the slot's bone, and its size there.
    Placement placement;
    Size size;

    /// On the slot's bone; a weighted mesh has `weights` instead.
    std::vector<Vec2> points;
    std::vector<std::vector<Weight>> weights;
    /// A mesh's, from 0 to 1 in the region, one for each point.
    std::vector<Vec2> uvs;
    std::vector<std::uint16_t> triangles;

    bool isPicture() const { return kind != Kind::Polygon; }
    /// What a region's trimmed picture covers, before its placement.
    Rect getArea() const;
    /// Shows another picture in the same place. A region works out its corners from its placement and size here.
    void setRegion(AtlasRegion picture);
};

} // namespace mirel
