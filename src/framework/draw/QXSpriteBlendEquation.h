#pragma once

#include "framework/nodes/QXSprite.h"

namespace mirel {

/// A sprite that, with all its children, can be subtracted from what lies behind it, or that from it.
class QXSpriteBlendEquation : public QXSprite {
public:
    /// Blank when the file cannot be loaded.
    static QXSpriteBlendEquation* create(std::string_view file);

    void setBlendGlFuncAdd() { equation_ = BlendEquation::Add; }
    void setBlendGlFuncSubtract() { equation_ = BlendEquation::Subtract; }
    void setBlendGlFuncReverseSutract() { equation_ = BlendEquation::ReverseSubtract; }

    void visit(Renderer& renderer, const Affine& parentToTarget = {}) override;

protected:
    /// The renderer calls these two as it comes to the sprite and as it leaves its last child.
    virtual void onBeforeVisitScissor();
    virtual void onAfterVisitScissor();

private:
    BlendEquation equation_ = BlendEquation::Add;
};

} // namespace mirel
