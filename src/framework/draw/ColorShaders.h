#pragma once

#include "framework/draw/QXSpriteShader.h"

// Sprites that mix their colours with those of a mask texture, or with one colour.

namespace mirel {

/// The mask's hue.
class QXSpriteShaderHue final : public QXSpriteShader {
    std::string_view getShaderName() const override { return "hue"; }
    std::string getShaderFrag() const override;
};

/// The mask's saturation.
class QXSpriteShaderSaturation final : public QXSpriteShader {
    std::string_view getShaderName() const override { return "saturation"; }
    std::string getShaderFrag() const override;
};

/// The mask's lightness.
class QXSpriteShaderLuminosity final : public QXSpriteShader {
    std::string_view getShaderName() const override { return "luminosity"; }
    std::string getShaderFrag() const override;
};

/// The mask's hue and saturation.
class QXSpriteShaderColor final : public QXSpriteShader {
    std::string_view getShaderName() const override { return "color"; }
    std::string getShaderFrag() const override;
};

/// Lightened by the mask.
class QXSpriteShaderScreen final : public QXSpriteShader {
    std::string_view getShaderName() const override { return "screen"; }
    std::string getShaderFrag() const override;
};

/// Darkened by the mask, and cut out by its alpha.
class QXSpriteShaderMultiply final : public QXSpriteShader {
    std::string_view getShaderName() const override { return "multiply"; }
    std::string getShaderFrag() const override;
};

/// Multiplied by the mask where it is dark, screened where it is light.
class QXSpriteShaderOverlay final : public QXSpriteShader {
    std::string_view getShaderName() const override { return "overlay"; }
    std::string getShaderFrag() const override;
};

/// Dyed: it takes the mask colour's hue, and keeps its own shading.
class QXSpriteShaderColorHSL final : public QXSpriteShader {
public:
    void setMaskColor(Rgb color) { maskColor_ = glm::vec3(color.r, color.g, color.b) / 255.f; }
    void setSaturationScale(float scale) { saturationScale_ = scale; }
    void setLuminosityScale(float scale) { luminosityScale_ = scale; }

private:
    std::string_view getShaderName() const override { return "colorhsl"; }
    std::string getShaderFrag() const override;
    void onDrawBindParameters(Material& material) override;

    glm::vec3 maskColor_{0.f};
    float saturationScale_ = 1.f;
    float luminosityScale_ = 1.f;
};

} // namespace mirel
