/*
 * Shows a sprite frame, which is a rectangle of a texture that may be rotated or trimmed. The
 * set-ups end in the one that takes a texture and a rectangle, which fills in the frame and the
 * content size. Drawing goes through drawPart, which turns flips, trimmed margins and rotation
 * into one rectangle of texels and one transform for the renderer. Other nodes can call drawPart
 * too, lending their own colour.
 */
#include "engine/render/Sprite.h"

#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"

namespace mirel {

Sprite* Sprite::create(std::string_view file)
{
    return makeWith<Sprite>([&](Sprite& sprite) { return sprite.initWithFile(file); });
}

Sprite* Sprite::createWithTexture(Texture* texture)
{
    return makeWith<Sprite>([&](Sprite& sprite) { return sprite.initWithTexture(texture); });
}

Sprite* Sprite::createWithSpriteFrame(const SpriteFrame* frame)
{
    return makeWith<Sprite>([&](Sprite& sprite) { return sprite.initWithSpriteFrame(frame); });
}

Sprite::Sprite()
{
    setAnchorPoint({0.5f, 0.5f});
}

bool Sprite::initWithFile(std::string_view file, bool premultiplied)
{
    return initWithTexture(textures().load(file, premultiplied));
}

bool Sprite::initWithFile(std::string_view file, const Rect& rect, bool premultiplied)
{
    return initWithTexture(textures().load(file, premultiplied), rect);
}

bool Sprite::initWithSpriteFrame(const SpriteFrame* frame)
{
    if (!frame)
        return false;
    const SpriteFrame copy = *frame; // it may be our own
    if (!initWithTexture(copy.texture, copy.rect, copy.rotated))
        return false;
    // The set-up above knows nothing of trimming, so the full frame is put back here, and the size
    // with it.
    frame_ = copy;
    setContentSize(frame_.getSize());
    return true;
}

bool Sprite::initWithTexture(Texture* texture)
{
    return texture && initWithTexture(texture, texture->getRect());
}

bool Sprite::initWithTexture(Texture* texture, const Rect& rect, bool rotated)
{
    if (!texture)
        return false;
    frame_ = {texture, rect, rotated};
    setContentSize(frame_.getSize());
    return true;
}

void Sprite::setTexture(Texture* texture)
{
    // After a failure only the texture goes. The rectangle and the content size stay.
    if (!initWithTexture(texture))
        frame_.texture = nullptr;
}

void Sprite::setTextureRect(const Rect& rect)
{
    // Rotation, full size and offset are reset, since they described the former part.
    frame_ = {frame_.texture, rect};
    setContentSize(frame_.getSize());
}

void Sprite::draw(Renderer& renderer, const Affine& toTarget)
{
    const Rect whole({}, frame_.getSize());
    drawPart(renderer, toTarget, whole, whole, *this);
}

void Sprite::drawPart(Renderer& renderer, const Affine& toTarget, const Rect& part, const Rect& area,
                      const Node& owner) const
{
    if (!frame_.texture)
        return;

    // From here on, points are those of the unflipped picture, and `place` takes them to the target.
    const Vec2 flipped(flippedX_, flippedY_);
    // On a flipped axis the part is taken from the opposite side: of a picture 100 wide, the part
    // from 0 to 30 comes from 70 to 100.
    const Vec2 mirroredOrigin = frame_.getSize().toVec2() - part.topRight();
    const Rect source(glm::mix(part.origin(), mirroredOrigin, flipped), part.size());
    // The margins that were cut off have no texels, so only the overlap with what is left is
    // drawn.
    const Rect shown = source.intersection({frame_.offset, frame_.rect.size()});
    if (shown.width <= 0.f || shown.height <= 0.f)
        return;
    // A flip makes the stretch negative and starts from the far edge. In the example above,
    // unstretched, x = 70 lands on 30 and x = 100 on 0.
    const Vec2 stretch = area.size().toVec2() / source.size().toVec2() * (1.f - 2.f * flipped);
    const Vec2 start = glm::mix(area.origin(), area.topRight(), flipped);
    const Affine place = toTarget * Affine{{stretch.x, 0.f}, {0.f, stretch.y}, start - source.origin() * stretch};

    const Paint paint = getPaint(owner, frame_.texture);
    const Rgba color = vertexColorOf(owner, frame_.texture);
    const Vec2 inset = shown.origin() - frame_.offset;
    if (frame_.rotated) {
        // Lying on its side, the picture's x runs down the texture and its y to the right.
        const Rect texels(frame_.rect.x + inset.y, frame_.rect.y + inset.x + shown.width, shown.height, -shown.width);
        renderer.drawRect(paint, {shown.y, shown.x, shown.height, shown.width}, texels, color,
                          {place.yAxis, place.xAxis, place.origin});
    } else {
        // The inset counts from the bottom but texels count from the top: with a rectangle from y
        // 20 to 80, an inset of 10 and a shown height of 30, the top is at 40.
        const Vec2 topLeft(frame_.rect.x + inset.x, frame_.rect.maxY() - inset.y - shown.height);
        renderer.drawRect(paint, shown, {topLeft, shown.size()}, color, place);
    }
}

Blend Sprite::getNaturalBlend() const
{
    return frame_.texture ? frame_.texture->getNaturalBlend() : kPremultipliedBlend;
}

} // namespace mirel
