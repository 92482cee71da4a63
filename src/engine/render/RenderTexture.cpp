/*
 * Wraps a texture as something to draw into, and shows it through a sprite kept as a protected
 * child. Beginning opens a renderer pass on the texture and ending draws that pass, while a flag
 * keeps the two in step. Clearing, reading and replacing go to the texture directly when no pass
 * stands between.
 */
#include "engine/render/RenderTexture.h"

#include "engine/render/Renderer.h"

namespace mirel {

RenderTexture* RenderTexture::create(int width, int height)
{
    return makeWith<RenderTexture>([&](RenderTexture& picture) { return picture.setUp(width, height); });
}

RenderTexture* RenderTexture::create(Size size)
{
    // Zero, negative, NaN and too large lengths become 0, which create refuses. This also keeps
    // the cast within the range of int.
    const auto side = [](float length) {
        return length > 0.f && length < Image::kMaxSide + 1 ? static_cast<int>(length) : 0;
    };
    return create(side(size.width), side(size.height));
}

bool RenderTexture::setUp(int width, int height)
{
    if (width > Image::kMaxSide || height > Image::kMaxSide)
        return false;
    texture_ = Texture::create(Image(width, height));
    if (!texture_)
        return false;
    sprite_ = Ref<Sprite>::construct();
    sprite_->initWithTexture(texture_);
    sprite_->setFlippedY(true);
    getProtectedNode()->addChild(sprite_);
    setCascadeEnabled(true);
    return true;
}

void RenderTexture::begin()
{
    // A second begin opens no second pass, so a single end is enough.
    if (!std::exchange(begun_, true))
        renderer().beginPass(*texture_);
}

void RenderTexture::beginWithClear(Rgba color)
{
    clear(color);
    begin();
}

void RenderTexture::end()
{
    if (std::exchange(begun_, false))
        renderer().endPass();
}

void RenderTexture::clear(Rgba color)
{
    if (!begun_) {
        renderer().clear(*texture_, color);
    } else if (queued_) {
        // The replacing blend lets even a transparent colour overwrite what is there.
        renderer().drawRect({.blend = kReplaceBlend, .globalZ = getGlobalZOrder()}, texture_->getRect(), {}, color, {});
    } else {
        // Ending draws what was submitted and resets the flag, so the clear within beginWithClear
        // takes the direct way before a new pass opens.
        end();
        beginWithClear(color);
    }
}

void RenderTexture::paint(Node* node)
{
    if (!node)
        return;
    begin();
    node->visit(renderer());
    end();
}

Image RenderTexture::readImage(Rows rows) const
{
    Image image = renderer().read(*texture_);
    if (rows == Rows::Upright)
        image.flipVertically();
    return image;
}

bool RenderTexture::replaceFromImage(Image image, Rows rows)
{
    image.premultiply();
    if (rows == Rows::Upright)
        image.flipVertically();
    // The sprite is set up again because its rectangle and size still belong to the former image.
    return texture_->replace(image) && sprite_->initWithTexture(texture_);
}

bool RenderTexture::save(const std::string& path, bool keepAlpha) const
{
    return readImage().save(path, keepAlpha);
}

void RenderTexture::visit(Renderer& renderer, const Affine& parentToTarget)
{
    // The picture stays centred on the position, whatever content size and anchor the node is given.
    getProtectedNode()->setPosition(isAnchorIgnored() ? Vec2{} : getAnchorPoint() * getContentSize().toVec2());
    Node::visit(renderer, parentToTarget);
}

} // namespace mirel
