#pragma once

#include "framework/nodes/QXLayer.h"

namespace mirel {

/// A layer that tells when it is placed or scaled by numbers. The setters that take a point stay silent.
class QXLayerEx final : public QXLayer {
public:
    using ChangeCallback = std::function<void(QXLayerEx*)>;

    static QXLayerEx* create() { return make<QXLayerEx>(); }
    /// A new layer that takes over the place, the name and the children of `layer`.
    static QXLayerEx* replaceAniEx(Node* layer);

    void setOnPositionChanged(ChangeCallback callback) { onPositionChanged_ = std::move(callback); }
    void setOnScaleChanged(ChangeCallback callback) { onScaleChanged_ = std::move(callback); }

    using QXLayer::setPosition;
    using QXLayer::setScale;
    void setPosition(float x, float y) override;
    void setScale(float x, float y) override;

private:
    ChangeCallback onPositionChanged_;
    ChangeCallback onScaleChanged_;
};

} // namespace mirel
