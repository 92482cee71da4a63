#pragma once

#include "engine/render/Paint.h"
#include "engine/scene/Layer.h"

namespace mirel {

/// A layer filled with its own colour and opacity.
class ColorLayer : public Layer, public Painted {
public:
    /// The size of the window. The colour is not premultiplied.
    static ColorLayer* create(Rgba color) { return make<ColorLayer>(color); }
    static ColorLayer* create(Rgba color, Size size);

    explicit ColorLayer(Rgba color);

    void draw(Renderer& renderer, const Affine& toTarget) override;
};

} // namespace mirel
