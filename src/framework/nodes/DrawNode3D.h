#pragma once

#include "engine/model/Space.h"
#include "engine/render/Paint.h"
#include "engine/scene/Node.h"

#include <vector>

namespace mirel {

/// Thin coloured lines in space, seen through the camera of the model that is its parent, or else the default one.
class DrawNode3D final : public Node, public Painted {
public:
    static DrawNode3D* create() { return make<DrawNode3D>(); }

    void drawLine(Vec3 from, Vec3 to, Rgba color) { lines_.push_back({from, to, color}); }
    void drawCube(const Box3::Corners& corners, Rgba color);
    void clear() { lines_.clear(); }
    int getVertexCount() const { return 2 * static_cast<int>(lines_.size()); }

    void draw(Renderer& renderer, const Affine& toTarget) override;

private:
    struct Line {
        Vec3 from;
        Vec3 to;
        Rgba color;
    };

    std::vector<Line> lines_;
};

} // namespace mirel
