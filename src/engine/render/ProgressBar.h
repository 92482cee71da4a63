#pragma once

#include "engine/render/Sprite.h"

namespace mirel {

/// Shows a growing part of a sprite's picture, in its own colour and opacity. Anchored in the middle.
class ProgressBar final : public Node {
public:
    /// Null for a null sprite. The sprite is held, and need be in no scene.
    static ProgressBar* create(Sprite* sprite) { return sprite ? make<ProgressBar>(*sprite) : nullptr; }

    explicit ProgressBar(Sprite& sprite);

    Sprite* getSprite() const { return sprite_; }

    /// From 0, as at first, to 100.
    float getPercentage() const { return percentage_; }
    void setPercentage(float percentage);

    /// The point that the bar grows from, in fractions of the picture; at first the middle.
    void setMidpoint(Vec2 midpoint) { midpoint_ = midpoint; }
    /// For each axis, 1 when the bar grows along it and 0 when it is always whole; at first both grow.
    void setBarChangeRate(Vec2 rate) { changeRate_ = rate; }

    void draw(Renderer& renderer, const Affine& toTarget) override;

private:
    Ref<Sprite> sprite_;
    float percentage_ = 0.f;
    Vec2 midpoint_{0.5f, 0.5f};
    Vec2 changeRate_{1.f, 1.f};
};

} // namespace mirel
