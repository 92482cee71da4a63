#pragma once

#include "engine/render/Sprite.h"

namespace mirel {

/// A sprite that fills its content size: the corners of its picture keep their size, and the rest stretches.
class NineSliceSprite final : public Sprite {
public:
    static NineSliceSprite* create() { return make<NineSliceSprite>(); }
    /// Null when there is no such picture.
    static NineSliceSprite* create(std::string_view file);

    /// The size of the picture, unstretched.
    Size getOriginalSize() const { return getSpriteFrame().getSize(); }

    /// The middle slice, from the picture's top left. Zero stands for the middle third.
    const Rect& getCapInsets() const { return capInsets_; }
    void setCapInsets(const Rect& insets) { capInsets_ = insets; }

    /// On at first. Off, the whole picture stretches evenly.
    bool isScale9Enabled() const { return sliced_; }
    void setScale9Enabled(bool enabled) { sliced_ = enabled; }

    void draw(Renderer& renderer, const Affine& toTarget) override;

private:
    Rect capInsets_;
    bool sliced_ = true;
};

} // namespace mirel
