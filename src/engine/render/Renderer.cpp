/*
 * Runs a stack of passes over one device. A frame puts the screen's pass at the bottom, render
 * textures put theirs on top, and whatever is submitted goes to the topmost one. Popping a pass
 * draws it and adds its draw calls to a running count, which becomes the frame's count when the
 * frame ends. Without a device no pass is opened, so submissions find none and are dropped.
 */
#include "engine/render/Renderer.h"

#include "engine/render/Pass.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/View.h"

namespace mirel {

Renderer::Renderer() = default;
Renderer::~Renderer() = default;

bool Renderer::open()
{
    if (!device_)
        device_ = Device::open();
    return isOpen();
}

void Renderer::close()
{
    // The device goes last, after the passes and the caches have let go of their textures.
    passes_.clear();
    depth_ = 0;
    spriteFrames().clear();
    textures().clear();
    device_.reset();
}

void Renderer::beginFrame(const View& view, bool rasterise, Vec2 margin)
{
    if (!device_)
        return;
    frameSize_ = view.getFrameSize();
    device_->setScreenOrigin(glm::ceil(margin));
    // This clears the whole window, so that the strips beside the frame hold nothing old.
    if (rasterise && margin != Vec2()) {
        device_->setTarget(nullptr, frameSize_);
        device_->clear(withAlpha(kBlack));
    }
    const float scale = view.getScale();
    // With scale 2 and a viewport origin of (10, 0), the design point (5, 5) lands on pixel (20,
    // 10).
    pushPass().begin(nullptr, frameSize_, {{scale, 0.f}, {0.f, scale}, view.getViewport().origin()}, rasterise);
}

void Renderer::endFrame()
{
    if (!device_)
        return;
    // Also whatever render texture was left begun, which would otherwise swallow all later frames.
    while (depth_ > 0)
        popPass();
    drawCalls_ = std::exchange(drawCallsSoFar_, 0);
    device_->emptyBin();
}

Image Renderer::readScreen()
{
    if (!device_)
        return {};
    device_->setTarget(nullptr, frameSize_);
    Image image = device_->read();
    image.flipVertically();
    for (Rgba& pixel : image.getPixels())
        pixel.a = kOpaque;
    return image;
}

void Renderer::finish()
{
    if (device_)
        device_->finish();
}

void Renderer::drawRect(const Paint& paint, const Rect& area, const Rect& texels, Rgba color, const Affine& toTarget)
{
    Pass* pass = getPass();
    if (!pass)
        return;
    // Texels are divided by the texture's size to give coordinates from 0 to 1. Without a texture
    // the divisor is 1, which avoids a division by zero.
    const Vec2 size = paint.texture ? paint.texture->getSize().toVec2() : Vec2(1.f);
    pass->addPicture(paint, makeQuad(area, texels.origin() / size, texels.topRight() / size, color), toTarget);
}

void Renderer::drawQuad(const Paint& paint, const Quad& quad, const Affine& toTarget)
{
    if (Pass* pass = getPass())
        pass->addQuad(paint, quad, toTarget);
}

void Renderer::drawTriangles(const Paint& paint, std::span<const Vertex> vertices,
                             std::span<const std::uint16_t> indices, const Affine& toTarget)
{
    if (Pass* pass = getPass())
        pass->addTriangles(paint, vertices, indices, toTarget);
}

void Renderer::drawLine(const Paint& paint, Vec2 from, Vec2 to, Rgba color)
{
    // A line without length has no direction, and normalising it would give NaN.
    if (from == to)
        return;
    const Vec2 along = to - from;
    // The unit quad reaches half of this to either side of the line. At 2 pixels per unit it is
    // 0.5 units long, which is one pixel.
    const Vec2 across = glm::normalize(Vec2(-along.y, along.x)) / getPixelsPerUnit();
    drawQuad(paint, makeQuad({0.f, -0.5f, 1.f, 1.f}, {}, {}, color), {along, across, from});
}

void Renderer::custom(float globalZ, std::function<void()> command)
{
    if (Pass* pass = getPass())
        pass->addCustom(globalZ, std::move(command));
}

void Renderer::pushScissor(const Rect& area)
{
    if (Pass* pass = getPass())
        pass->pushScissor(area);
}

void Renderer::popScissor()
{
    if (Pass* pass = getPass())
        pass->popScissor();
}

std::optional<Rect> Renderer::getScissor() const
{
    return getPass() ? getPass()->getScissor() : std::nullopt;
}

void Renderer::setBlendEquation(BlendEquation equation)
{
    if (Pass* pass = getPass())
        pass->setBlendEquation(equation);
}

Affine Renderer::getTargetToPixels() const
{
    return getPass() ? getPass()->getToPixels() : Affine{};
}

void Renderer::beginPass(Texture& target)
{
    if (!device_)
        return;
    // This comes before the push because it may open and end a pass of its own, to copy pixels
    // that are shared.
    target.willBeChanged();
    pushPass().begin(&target, target.getSize(), {}, true);
}

void Renderer::endPass()
{
    // A surplus call cannot end the screen's pass, which is left to endFrame.
    if (getPass() && !getPass()->isForScreen())
        popPass();
}

void Renderer::clear(Texture& target, Rgba color)
{
    if (!device_)
        return;
    target.willBeChanged();
    device_->setTarget(&target, target.getSize());
    device_->clear(color);
    // The texture is now one colour throughout, so its coverage is known without reading it back.
    target.getCoverage() = Coverage(target.getWidth(), target.getHeight(), color);
}

Image Renderer::read(Texture& target)
{
    if (!device_)
        return {};
    device_->setTarget(&target, target.getSize());
    return device_->read();
}

Pass& Renderer::pushPass()
{
    // A new pass is made only when the nesting goes deeper than before. Passes are held by
    // pointer, so references to them survive the growth of the vector.
    if (depth_ == passes_.size())
        passes_.push_back(std::make_unique<Pass>());
    return *passes_[depth_++];
}

void Renderer::popPass()
{
    // It stays the current pass while it ends, for its custom commands to act on.
    const int drawCalls = getPass()->end(*device_);
    drawCallsSoFar_ += drawCalls;
    --depth_;
}

Renderer& renderer()
{
    return immortal<Renderer>();
}

} // namespace mirel
