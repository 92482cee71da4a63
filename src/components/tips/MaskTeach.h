#pragma once

#include "engine/render/RenderTexture.h"
#include "framework/nodes/QXLayer.h"
#include "framework/nodes/QXSprite.h"

namespace mirel {

/// Darkens the screen but for a round hole over one control, and takes every touch until the hole is tapped.
class MaskTeach final : public QXLayer {
public:
    static MaskTeach* create() { return make<MaskTeach>(); }
    bool init() override;

    /// Where the hole closes in, in the world. Comes before `beginTeach`.
    void setMaskEndPos(Vec2 world);
    /// Shrinks the hole to `scale` in a second; only then does it take a tap.
    void beginTeach(float scale = 1.f);
    /// Opens the hole wide, and then ends the teaching.
    void endTouch();
    void endTeach();

    /// Called once, when the teaching has ended.
    void setEndTechCallBack(Callback callback) { endTechCallBack_ = std::move(callback); }
    /// Called whenever a finger lands on the mask.
    void setEndTouchedCallBack(Callback callback) { endTouchedCallBack_ = std::move(callback); }

    void update(float /*dt*/) override { updateRender(); }
    void onExit() override;

private:
    void updateRender();
    bool onLayerTouchAble();
    void onLayerTouchEnded(const QXTouchEvent* event);

    Ref<QXLayer> touchLayer_;
    Ref<QXSprite> circle_;
    Ref<RenderTexture> maskTexture_;
    /// Where the hole lay when the mask was last drawn.
    std::optional<Affine> drawnHole_;
    bool opening_ = false;
    Callback endTechCallBack_;
    Callback endTouchedCallBack_;
};

} // namespace mirel
