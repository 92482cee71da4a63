/*
 * Gives a sprite its subclass's fragment program, through a table of programs shared by name and a
 * material of the sprite's own. A new texture sets up the material, and each draw fills in its
 * uniforms before the base class draws.
 */
#include "framework/draw/QXSpriteShader.h"

#include <map>

namespace mirel {

namespace {

struct Programs : std::map<std::string, Ref<Program>, std::less<>> {};

} // namespace

Program* QXSpriteShader::addShader(std::string_view name, std::string_view fragmentSource)
{
    Ref<Program>& program = immortal<Programs>()[std::string(name)];
    // A program that failed to build leaves null under its name, so the next call tries again.
    if (!program)
        program = Program::create(fragmentSource);
    return program;
}

Program* QXSpriteShader::getShader(std::string_view name)
{
    const Programs& programs = immortal<Programs>();
    const auto found = programs.find(name);
    return found == programs.end() ? nullptr : found->second.get();
}

bool QXSpriteShader::initWithTexture(Texture* texture, const Rect& rect, bool rotated)
{
    if (!QXSpriteBlendEquation::initWithTexture(texture, rect, rotated))
        return false;
    ownMaterial_ = Material::create(addShader(getShaderName(), getShaderFrag()));
    setMaterial(ownMaterial_);
    // The hook comes last, when the material is already in place.
    onInitShaderEnded();
    return true;
}

void QXSpriteShader::draw(Renderer& renderer, const Affine& toTarget)
{
    if (ownMaterial_ && getTexture()) {
        if (mask_)
            ownMaterial_->set("u_mask", mask_);
        onDrawBindParameters(*ownMaterial_);
    }
    QXSpriteBlendEquation::draw(renderer, toTarget);
}

} // namespace mirel
