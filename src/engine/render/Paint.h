#pragma once

#include "engine/render/Blend.h"
#include "engine/render/Material.h"

#include <array>
#include <optional>

namespace mirel {

class Node;

struct Vertex {
    Vec2 position;
    /// (0, 0) is the top left of the texture's image, (1, 1) the bottom right.
    Vec2 uv;
    /// Multiplies the texture; premultiplied if the texture is.
    Rgba color;
};

/// Lower left, lower right, upper left, upper right.
using Quad = std::array<Vertex, 4>;

inline Quad makeQuad(const Rect& area, Vec2 topLeftUv, Vec2 bottomRightUv, Rgba color)
{
    return {{{{area.minX(), area.minY()}, {topLeftUv.x, bottomRightUv.y}, color},
             {{area.maxX(), area.minY()}, bottomRightUv, color},
             {{area.minX(), area.maxY()}, topLeftUv, color},
             {{area.maxX(), area.maxY()}, {bottomRightUv.x, topLeftUv.y}, color}}};
}

/// How geometry is filled. Neighbours that are filled alike make one draw call.
struct Paint {
    /// Null for plain colour.
    Texture* texture = nullptr;
    /// Null for texture times colour.
    Material* material = nullptr;
    Blend blend;
    float globalZ = 0.f;
};

/// What every node with a picture of its own has: a blend and a material. Cross-cast a Node to reach it.
class Painted {
public:
    virtual ~Painted() = default;

    /// Until one is set, the blend that suits the node's texture.
    Blend getBlendFunc() const { return blend_.value_or(getNaturalBlend()); }
    virtual void setBlendFunc(Blend blend) { blend_ = blend; }

    Material* getMaterial() const { return material_; }
    /// Null for the plain look.
    void setMaterial(Material* material) { material_ = material; }

protected:
    virtual Blend getNaturalBlend() const { return kPremultipliedBlend; }
    Paint getPaint(const Node& node, Texture* texture) const;

private:
    std::optional<Blend> blend_;
    Ref<Material> material_;
};

/// The node's displayed colour and opacity as a vertex colour for the texture, which may be null.
Rgba vertexColorOf(const Node& node, const Texture* texture = nullptr);

} // namespace mirel
