#pragma once

#include "framework/draw/QXPen.h"

namespace mirel {

/// Two pens on one path. Each draws into a render texture of its own, so the outer one never covers the inner one.
/// Colour, opacity, rotation and blend are the outer pen's alone.
class QXPenDouble final : public QXPen {
public:
    /// Null when either brush cannot be loaded.
    static QXPenDouble* create(std::string_view outerFile, std::uint8_t outerOpacity, std::string_view innerFile)
    {
        return make<QXPenDouble>(outerFile, outerOpacity, innerFile);
    }
    bool init(std::string_view outerFile, std::uint8_t outerOpacity, std::string_view innerFile);

    bool isDoublePen() const override { return true; }
    void setPenRender(RenderTexture* outer, RenderTexture* inner);

    void drawLine(Vec2 from, Vec2 to) override;
    void drawBezier(Vec2 start, Vec2 control1, Vec2 control2, Vec2 end) override;
    void drawQuadraticBezier(Vec2 start, Vec2 control, Vec2 end) override;
    void beginDrawContinuousLine() override;
    void endDrawContinuousLine() override;
    void setPenSize(float scale) override;
    void setDrawStep(int step) override;

private:
    Ref<QXPen> inner_;
};

} // namespace mirel
