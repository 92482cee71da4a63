#pragma once

#include "engine/render/Paint.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"

#include <string_view>

namespace mirel {

/// A node that shows a texture or a part of one, anchored in the middle. Without a texture it shows nothing.
class Sprite : public Node, public Painted {
public:
    static Sprite* create() { return make<Sprite>(); }
    /// Each gives null when there is no such picture.
    static Sprite* create(std::string_view file);
    static Sprite* createWithTexture(Texture* texture);
    static Sprite* createWithSpriteFrame(const SpriteFrame* frame);

    Sprite();

    // Each set-up gives the sprite a picture and that picture's size. Anchor, colour, flips, material and a chosen
    // blend stay as they are, and so does everything when it fails. Rectangles count from the image's top left.

    virtual bool initWithFile(std::string_view file, bool premultiplied = true);
    virtual bool initWithFile(std::string_view file, const Rect& rect, bool premultiplied = true);
    virtual bool initWithSpriteFrame(const SpriteFrame* frame);
    bool initWithTexture(Texture* texture);
    /// Every other set-up comes through this one.
    virtual bool initWithTexture(Texture* texture, const Rect& rect, bool rotated = false);

    Texture* getTexture() const { return frame_.texture; }
    /// Shows the whole of another texture; null leaves the sprite empty, at the size it had.
    void setTexture(Texture* texture);
    const Rect& getTextureRect() const { return frame_.rect; }
    /// Shows another part of the texture, and takes its size.
    void setTextureRect(const Rect& rect);
    const SpriteFrame& getSpriteFrame() const { return frame_; }

    /// Flips mirror the picture in place, and not the children.
    bool isFlippedX() const { return flippedX_; }
    void setFlippedX(bool flipped) { flippedX_ = flipped; }
    bool isFlippedY() const { return flippedY_; }
    void setFlippedY(bool flipped) { flippedY_ = flipped; }

    /// The picture keeps its own size, at the lower left, whatever content size the node is given.
    void draw(Renderer& renderer, const Affine& toTarget) override;
    /// Stretches `part` of the picture, flipped as it is and in points from its lower left, over `area`. Colour,
    /// opacity and global z are those of `owner`.
    void drawPart(Renderer& renderer, const Affine& toTarget, const Rect& part, const Rect& area,
                  const Node& owner) const;

protected:
    Blend getNaturalBlend() const override;

private:
    SpriteFrame frame_;
    bool flippedX_ = false;
    bool flippedY_ = false;
};

} // namespace mirel
