/*
 * Brackets the drawing of a sprite and its children with two renderer commands, one that switches
 * the blend equation and one that puts Add back for whatever is drawn next.
 */
#include "framework/draw/QXSpriteBlendEquation.h"

#include "engine/render/Renderer.h"

namespace mirel {

QXSpriteBlendEquation* QXSpriteBlendEquation::create(std::string_view file)
{
    auto* sprite = make<QXSpriteBlendEquation>();
    sprite->initWithFile(file);
    return sprite;
}

void QXSpriteBlendEquation::visit(Renderer& renderer, const Affine& parentToTarget)
{
    const float z = getGlobalZOrder();
    // The captured Ref keeps the sprite alive until the renderer has run the command.
    renderer.custom(z, [self = Ref(this)] { self->onBeforeVisitScissor(); });
    QXSprite::visit(renderer, parentToTarget);
    renderer.custom(z, [self = Ref(this)] { self->onAfterVisitScissor(); });
}

void QXSpriteBlendEquation::onBeforeVisitScissor()
{
    if (equation_ != BlendEquation::Add)
        renderer().setBlendEquation(equation_);
}

void QXSpriteBlendEquation::onAfterVisitScissor()
{
    if (equation_ != BlendEquation::Add)
        renderer().setBlendEquation(BlendEquation::Add);
}

} // namespace mirel
