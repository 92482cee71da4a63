/*
 * Shows the share of a sprite's picture that the percentage calls for, by way of the sprite's own
 * drawPart.
 */
#include "engine/render/ProgressBar.h"

#include <algorithm>

namespace mirel {

namespace {
constexpr float kFull = 100.f;
}

ProgressBar::ProgressBar(Sprite& sprite) : sprite_(&sprite)
{
    setAnchorPoint({0.5f, 0.5f});
    Node::setContentSize(sprite.getContentSize());
}

void ProgressBar::setPercentage(float percentage)
{
    // NaN fails the comparison and becomes 0.
    percentage_ = percentage > 0.f ? std::min(percentage, kFull) : 0.f;
}

void ProgressBar::draw(Renderer& renderer, const Affine& toTarget)
{
    const Vec2 size = sprite_->getSpriteFrame().getSize().toVec2();
    // At 25 percent and rates (1, 0), a 200 by 40 picture shows 50 by 40.
    const Vec2 shown = size * glm::mix(Vec2(1.f), Vec2(percentage_ / kFull), changeRate_);
    // Centred on the midpoint, until that would take it past an edge.
    const Vec2 low = glm::clamp(midpoint_ * size - shown / 2.f, Vec2{}, size - shown);
    const Rect part = Rect::between(low, low + shown);
    sprite_->drawPart(renderer, toTarget, part, part, *this);
}

} // namespace mirel
