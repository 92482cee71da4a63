#pragma once

#include "framework/draw/QXSpriteShader.h"

// Sprites that show each pixel as an average of its neighbours.

namespace mirel {

class QXSpriteShaderBlur final : public QXSpriteShader {
public:
    static Program* getShader();

    /// In pixels; 0 or less is ignored.
    float getBlurRadius() const { return radius_; }
    void setBlurRadius(float radius) { radius_ = radius > 0.f ? radius : radius_; }
    /// Samples along the radius; 1 or less is ignored.
    float getBlurSampleNum() const { return samples_; }
    void setBlurSampleNum(float samples) { samples_ = samples > 1.f ? samples : samples_; }

private:
    static constexpr std::string_view kName = "blur";
    static constexpr float kRadius = 5.f;
    static constexpr float kSamples = 3.f;

    std::string_view getShaderName() const override { return kName; }
    std::string getShaderFrag() const override;
    void onInitShaderEnded() override;
    void onDrawBindParameters(Material& material) override;

    float radius_ = kRadius;
    float samples_ = kSamples;
};

/// The default blur, fixed so that its loops can be unrolled.
class QXSpriteShaderBlurQuick final : public QXSpriteShader {
public:
    static Program* getShader();

private:
    static constexpr std::string_view kName = "blurQuick";

    std::string_view getShaderName() const override { return kName; }
    std::string getShaderFrag() const override;
    void onDrawBindParameters(Material& material) override;
};

/// Its blocks keep to the window's pixels, and the node's colour and opacity do not apply.
class QXSpriteShaderMosaic final : public QXSpriteShader {
public:
    static Program* getShader();

    /// The side of a block in pixels; 0 or less is ignored.
    float getMosaic() const { return side_; }
    void setMosaic(float side) { side_ = side > 0.f ? side : side_; }

private:
    static constexpr std::string_view kName = "mosaic";
    static constexpr float kSide = 12.f;

    std::string_view getShaderName() const override { return kName; }
    std::string getShaderFrag() const override;
    void onInitShaderEnded() override { side_ = kSide; }
    void onDrawBindParameters(Material& material) override;

    float side_ = kSide;
};

} // namespace mirel
