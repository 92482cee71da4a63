#pragma once

#include "engine/render/Sprite.h"

#include <string>

namespace mirel {

/// A picture that nodes can be drawn into, and a node that shows it, centred on its position. It starts transparent.
///
///     picture->begin();
///     node->visit(renderer());
///     picture->end();
///
/// In between, a unit is one of its pixels and the origin is its lower left corner. This works inside the frame's
/// drawing or outside it, and one render texture may be begun within another.
class RenderTexture final : public Node {
public:
    enum class Rows { Upright, AsStored };

    /// Null unless both sides are from 1 to Image::kMaxSide.
    static RenderTexture* create(int width, int height);
    /// Fractions are cut off.
    static RenderTexture* create(Size size);

    Size getSize() const { return texture_->getSize(); }
    /// It stores the bottom row first, so a plain sprite shows it upside down.
    Texture* getTexture() const { return texture_; }
    /// The sprite that shows it, upright.
    Sprite* getSprite() const { return sprite_; }

    void begin();
    void beginWithClear(Rgba color = {});
    /// All that was submitted is in the texture when this returns.
    void end();
    /// Every pixel becomes exactly this.
    void clear(Rgba color = {});
    /// Begins, visits the node and ends. Null is skipped.
    void paint(Node* node);

    /// Queued, as at first, a clear between `begin` and `end` takes its turn among what is submitted, by global z.
    /// Otherwise it draws what has been submitted and takes effect at once.
    bool isQueueRenderMode() const { return queued_; }
    void setQueueRenderMode(bool queued) { queued_ = queued; }

    Image readImage(Rows rows = Rows::Upright) const;
    /// Takes the image's pixels and size, and can be drawn into as before. False for an empty image.
    bool replaceFromImage(Image image, Rows rows = Rows::AsStored);
    /// Upright; see Image::save. A path that is not absolute lies in the writable folder.
    bool save(const std::string& path, bool keepAlpha = true) const;

    void visit(Renderer& renderer, const Affine& parentToTarget = {}) override;

private:
    bool setUp(int width, int height);

    Ref<Texture> texture_;
    Ref<Sprite> sprite_;
    bool queued_ = true;
    bool begun_ = false;
};

} // namespace mirel
