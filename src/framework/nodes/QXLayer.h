#pragma once

#include "engine/scene/Layer.h"
#include "framework/nodes/QXNode.h"

namespace mirel {

/// A touchable layer that can clip what it draws. Colour and opacity cascade. A finger hits the rectangle around its
/// framework children; only a layer that has none goes by its own size.
class QXLayer : public QXNode<Layer> {
public:
    static QXLayer* create() { return make<QXLayer>(); }
    QXLayer() { setCascadeEnabled(true); }

    /// Switches clipping on. An area in the parent's space stays put while the layer moves.
    void setClipArea(const Rect& area, bool inParentSpace);
    void setClipEnabled(bool enabled) { clips_ = enabled; }
    bool isClipAreaEnabled() const { return clips_; }
    void visit(Renderer& renderer, const Affine& parentToTarget = {}) override;

    virtual Rect getSelfRectInNode() { return {Vec2{}, getContentSize()}; }
    virtual Rect getSelfRectInWorld() { return getNodeToWorld().apply(getSelfRectInNode()); }
    Rect getContentRectInWorld() override;
    Rect getContentRectInNode() override { return getWorldToNode().apply(getContentRectInWorld()); }
    Size getContentScaleSize() override { return getContentRectInWorld().size(); }

    /// Loads the children's pictures and shows the layer, or unloads them and hides it.
    void spriteTexture(bool load, bool async);
    void loadSpriteTexture(bool async) override { spriteTexture(true, async); }
    void unloadSpriteTexture() override { spriteTexture(false, true); }
    void loadSpriteTextureAddSuffix(std::string_view suffix, std::string_view extra, bool async = false) override;
    void loadSpriteTextureRemoveSuffix(std::string_view suffix, bool async = false) override;

    QXBase* clone(bool withTouch = false, bool cloneOthers = false) override;
    QXInstanceType getQXInstanceType() const final { return QXInstanceType::Layer; }

protected:
    /// A world rectangle that counts as content beside the children.
    virtual std::optional<Rect> initContentRectInWorldEdge() { return std::nullopt; }

private:
    Rect clipArea_;
    bool clips_ = false;
    bool clipInParentSpace_ = false;
};

} // namespace mirel
