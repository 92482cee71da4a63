#pragma once

#include "engine/render/Image.h"
#include "engine/render/Paint.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

namespace mirel {

class Device;
class Pass;
class View;

/// Collects what nodes submit into a pass, and draws the pass when it ends: by global z, then in the order of coming.
///
/// Positions are in the target's units, y up: design points for the screen, pixels for a render texture. Whatever is
/// submitted is copied or held, so its node may change or die at once. Outside any pass it is dropped.
class Renderer final {
public:
    Renderer();
    ~Renderer();

    /// Needs a current GL context, until `close`. Closing empties the caches of textures and sprite frames.
    bool open();
    void close();
    bool isOpen() const { return device_ != nullptr; }

    /// Without `rasterise` the frame is collected and counted, and the screen left as it is.
    /// `margin` is the pixels of the window that lie left of and below the frame; they are left black.
    void beginFrame(const View& view, bool rasterise, Vec2 margin = {});
    void endFrame();
    /// The last frame that was rasterised, opaque; read it before the window presents it.
    Image readScreen();
    /// Waits until all drawing is done, for those who time it.
    void finish();
    /// Of the last frame, with those of the render textures since the frame before.
    int getDrawCalls() const { return drawCalls_; }

    /// Stretches `texels` (from the image's top left; a negative side mirrors) over `area`, which is in the node's
    /// space. The cheapest way to draw anything large: what is clear or hidden is left out.
    void drawRect(const Paint& paint, const Rect& area, const Rect& texels, Rgba color, const Affine& toTarget);
    void drawQuad(const Paint& paint, const Quad& quad, const Affine& toTarget = {});
    /// Nothing is drawn if an index points past the vertices.
    void drawTriangles(const Paint& paint, std::span<const Vertex> vertices, std::span<const std::uint16_t> indices,
                       const Affine& toTarget = {});
    /// A line one pixel wide, between points of the target.
    void drawLine(const Paint& paint, Vec2 from, Vec2 to, Rgba color);

    /// Has `command` called when the pass is drawn and its turn comes. It may use the four calls below, which act on
    /// what follows it in the pass, and may not submit.
    void custom(float globalZ, std::function<void()> command);
    /// Clips to `area`, within any clip that is already on.
    void pushScissor(const Rect& area);
    void popScissor();
    /// The clip that is on, or nothing.
    std::optional<Rect> getScissor() const;
    void setBlendEquation(BlendEquation equation);

    /// How the target's units lie on its pixels, for nodes that must be sharp.
    Affine getTargetToPixels() const;
    float getPixelsPerUnit() const { return getTargetToPixels().xAxis.x; }

    // For render textures.

    /// Opens a pass into the texture, whose first row is the bottom one. Passes nest.
    void beginPass(Texture& target);
    /// Draws the innermost pass now.
    void endPass();
    void clear(Texture& target, Rgba color);
    /// The rows as they are stored.
    Image read(Texture& target);

private:
    Pass& pushPass();
    void popPass();
    Pass* getPass() const { return depth_ > 0 ? passes_[depth_ - 1].get() : nullptr; }

    std::unique_ptr<Device> device_;
    /// Those from `depth_` on are idle, and kept for their memory.
    std::vector<std::unique_ptr<Pass>> passes_;
    std::size_t depth_ = 0;
    Size frameSize_;
    int drawCalls_ = 0;
    int drawCallsSoFar_ = 0;
};

Renderer& renderer();

} // namespace mirel
