#pragma once

#include "engine/render/RenderTexture.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace mirel {

/// The picture that a pen stamps.
class QXPenSprite final : public Sprite {
public:
    /// Both give null when there is no such picture.
    static QXPenSprite* create(std::string_view file);
    static QXPenSprite* createWithTexture(Texture* texture);
};

/// Draws by stamping a brush at even steps into whichever render texture is begun. Points are in that texture's space.
class QXPen : public Node {
public:
    /// The Bezier handles on either side of a point of a smooth line.
    struct ControlPoints {
        Vec2 before;
        Vec2 after;
    };

    /// Null when the brush cannot be loaded.
    static QXPen* create(std::string_view file) { return make<QXPen>(file); }
    bool init(std::string_view file);
    /// A pen of the same brush, size, colour, opacity, rotation, blend and step, with none of the colour or turn modes.
    virtual QXPen* clone() const;
    virtual bool isDoublePen() const { return false; }
    const std::string& getPenImageFileName() const { return file_; }

    // Lines. Each is a fresh one, unless a continuous line is open: then they join, and keep their spacing.

    virtual void drawLine(Vec2 from, Vec2 to);
    virtual void drawBezier(Vec2 start, Vec2 control1, Vec2 control2, Vec2 end);
    virtual void drawQuadraticBezier(Vec2 start, Vec2 control, Vec2 end);
    /// A curve through the points, closed when the last is the first. A tension of 0 leaves sharp corners sharp.
    virtual void drawSmoothLine(std::span<const Vec2> points, float tension);
    static ControlPoints computeControlPoint(Vec2 previous, Vec2 point, Vec2 next, float tension);

    virtual void beginDrawContinuousLine();
    /// May stamp once more: a pen that turns by itself has waited in vain for a direction.
    virtual void endDrawContinuousLine();
    bool isDrawContinuousLine() const { return continuous_; }
    /// Where a continuous line goes in place of the render texture that is begun; null for none.
    void setDrawContinuousLineRender(RenderTexture* render) { ownRender_ = render; }

    /// Points between stamps. A step below 1 is ignored.
    virtual void setDrawStep(int step);
    int getDrawStep() const { return step_; }

    // The parts of the calls above, for putting several pieces into one line.

    void beginDraw();
    void endDraw();
    void beginDrawStep();
    void endDrawStep();
    /// False when `to` is still less than a step from the last stamp.
    bool _drawLine(Vec2 from, Vec2 to);
    void _drawBezier(Vec2 start, Vec2 control1, Vec2 control2, Vec2 end);
    void _drawQuadraticBezier(Vec2 start, Vec2 control, Vec2 end);
    /// One stamp, travelling from `previous` to `next`.
    void _visitSprite(Vec2 position, Vec2 previous, Vec2 next);

    // Colour

    Rgb getPenColor() const { return stamp_->getColor(); }
    void setPenColor(Rgb color) { stamp_->setColor(color); }
    std::uint8_t getPenOpacity() const { return stamp_->getOpacity(); }
    void setPenOpacity(std::uint8_t opacity) { stamp_->setOpacity(opacity); }

    /// What random colours are picked from, and what the gradient runs through.
    void setPenColorArray(std::span<const Rgb> colors) { palette_.assign(colors.begin(), colors.end()); }
    Rgb getPenRandomColor() const;
    virtual void randomPenColor();
    bool isRandomPenColorEveryPoint() const { return randomColors_; }
    void setRandomPenColorEveryPoint(bool on) { randomColors_ = on; }

    /// The gradient takes `steps` stamps from each colour to the next, and starts anywhere.
    void setSmoothPenColorEveryPoint(bool on, int steps);
    bool isSmoothPenColorEveryPoint() const { return smoothColors_; }
    void randomSmoothPenColor();
    void setSmoothPenColor(std::int64_t index, std::int64_t step);
    /// Moves one step along the gradient. White without colours.
    Rgb getNextSmoothPenColor();

    /// The colour and the place in the gradient, so that a stroke can be drawn again alike.
    virtual void backupPenColor();
    virtual void restorePenColor();

    // Size, as a scale of the brush

    virtual float getPenSize() const { return stamp_->getScale(); }
    virtual void setPenSize(float scale);
    void setRandomPenSize(float least, float most);
    /// The longer side of a stamp, in points.
    int getPenTextureSize() const;

    // Rotation

    float getPenRotation() const { return stamp_->getRotation(); }
    void setPenRotate(float degrees) { stamp_->setRotation(degrees); }
    /// Turns each stamp by up to `range` degrees, either way.
    void setRandomPenRotate(bool on, int range);
    /// Turns each stamp along the line.
    bool isPenAutoRotate() const { return autoRotate_; }
    void setPenAutoRotate(bool on) { autoRotate_ = on; }

    // Blending

    Blend getPenBlendMode() const { return stamp_->getBlendFunc(); }
    void setPenBlendMode(Blend blend) { stamp_->setBlendFunc(blend); }
    void setPenEraserMode(bool eraser) { setPenBlendMode(eraser ? kEraseBlend : kPremultipliedBlend); }
    void setAntiAliasTexParameters() { stamp_->getTexture()->setSmooth(true); }

private:
    struct GradientPlace {
        int index = 0;
        int step = 0;
    };

    void drawOpenCurve(std::span<const Vec2> points, float tension);
    void drawClosedCurve(std::span<const Vec2> corners, float tension);
    int getPaletteSize() const { return static_cast<int>(palette_.size()); }
    Rgb getGradientColor() const;

    std::string file_;
    Ref<QXPenSprite> stamp_;
    Ref<RenderTexture> ownRender_;

    int step_ = 1;
    int nesting_ = 0;
    Vec2 lastStamp_;
    bool freshLine_ = false;
    bool continuous_ = false;
    bool firstStampPending_ = false;

    std::vector<Rgb> palette_;
    bool randomColors_ = false;
    bool smoothColors_ = false;
    int gradientSteps_ = 1;
    GradientPlace gradient_;
    GradientPlace savedGradient_;
    Rgb savedColor_ = kWhite;

    float leastSize_ = 1.f;
    float mostSize_ = 1.f;
    bool randomRotation_ = false;
    int rotationRange_ = 0;
    bool autoRotate_ = false;
};

/// The pen that erasing layers use.
class QXRotatePen final : public QXPen {
public:
    static QXRotatePen* create(std::string_view file) { return make<QXRotatePen>(file); }
};

} // namespace mirel
