#pragma once

#include "engine/render/Paint.h"
#include "engine/scene/Layer.h"

namespace mirel {

/// A layer that runs from one colour to another, both tinted by the node's own.
class GradientLayer final : public Layer, public Painted {
public:
    static constexpr Vec2 kDownwards{0.f, -1.f};

    /// The size of the window. The colours are not premultiplied.
    static GradientLayer* create(Rgba start, Rgba end, Vec2 along = kDownwards)
    {
        return make<GradientLayer>(start, end, along);
    }

    GradientLayer(Rgba start, Rgba end, Vec2 along) : start_(start), end_(end), along_(along) {}

    Rgba getStartColor() const { return start_; }
    Rgba getEndColor() const { return end_; }
    Vec2 getVector() const { return along_; }

    void draw(Renderer& renderer, const Affine& toTarget) override;

private:
    Rgba start_;
    Rgba end_;
    Vec2 along_;
};

} // namespace mirel
