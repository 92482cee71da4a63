#pragma once

#include "framework/draw/QXSpriteBlendEquation.h"

namespace mirel {

/// A sprite drawn by a fragment program of its subclass. Make one with `QXSprite::createAs<Subclass>(file)`.
class QXSpriteShader : public QXSpriteBlendEquation {
public:
    /// The program of that name, built from the source if there is none yet. Null when it does not build.
    static Program* addShader(std::string_view name, std::string_view fragmentSource);
    static Program* getShader(std::string_view name);

    /// The second picture, for a program that reads "u_mask".
    void setMaskTexture(Texture* texture) { mask_ = texture; }

    using QXSpriteBlendEquation::initWithTexture;
    bool initWithTexture(Texture* texture, const Rect& rect, bool rotated = false) override;
    void draw(Renderer& renderer, const Affine& toTarget) override;

protected:
    virtual std::string_view getShaderName() const = 0;
    virtual std::string getShaderFrag() const = 0;
    /// Extra set-up of a subclass, which calls it itself.
    virtual void onInit() {}
    /// The sprite has a new picture, and its program.
    virtual void onInitShaderEnded() {}
    /// Sets the subclass's uniforms before each drawing.
    virtual void onDrawBindParameters(Material& /*material*/) {}

private:
    Ref<Material> ownMaterial_;
    Ref<Texture> mask_;
};

} // namespace mirel
