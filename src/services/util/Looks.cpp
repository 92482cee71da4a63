/*
 * Changes how nodes are painted by swapping a sprite's texture or a node's material, and lays
 * coloured rectangles over nodes as layout aids. No state is kept here: the black program is
 * looked up in QXSpriteShader before its source is read, and a marker layer is found again by its
 * tag.
 */
#include "services/util/Looks.h"

#include "engine/render/ColorLayer.h"
#include "engine/render/TextureCache.h"
#include "engine/storage/Files.h"
#include "framework/draw/QXSpriteShader.h"
#include "framework/draw/QXSpriteShaderGray.h"
#include "services/util/Collision.h"
#include "services/util/Shuffle.h"

namespace mirel::JTUtils {

void replaceSpritePic(QXSprite* sprite, std::string_view file)
{
    if (!sprite)
        return;
    sprite->loadSpriteTexture(file, false, true);
    // Runs after the new texture is in place, so the one just replaced can count as unused.
    textures().removeUnused();
}

void setNodeGrayEffect(Node* node, bool gray)
{
    // The cast gives null for a null node as well as for one that is not Painted, so both are left
    // alone.
    if (auto* painted = dynamic_cast<Painted*>(node))
        painted->setMaterial(gray ? QXSpriteShaderGray::getGrayMaterial() : nullptr);
}

void addTestLayerColorToNode(Node* node)
{
    constexpr int kTintZ = 100;
    if (node)
        node->addChild(ColorLayer::create({255, 0, 0, 100}, node->getContentSize()), kTintZ);
}

} // namespace mirel::JTUtils

namespace mirel::GameUtils {
namespace {

constexpr std::string_view kBlackShader = "shader/black.fsh";

constexpr int kMarkTagOffset = 100000;
constexpr int kMarkZ = 99999;
constexpr std::uint8_t kMarkAlpha = 50;

Program* blackProgram()
{
    if (Program* cached = QXSpriteShader::getShader(kBlackShader))
        return cached;
    const auto source = files::read(kBlackShader);
    return source ? QXSpriteShader::addShader(kBlackShader, *source) : nullptr;
}

std::uint8_t fullOrNone()
{
    return randomBool() ? 255 : 0;
}

} // namespace

void changeSpriteToBlack(Sprite* sprite, std::uint8_t opacity)
{
    if (!sprite)
        return;
    sprite->setOpacity(opacity);
    sprite->setMaterial(Material::create(blackProgram()));
}

void createLayerColor(Node* node, Node* parent, Size factor)
{
    if (node && !parent)
        parent = node->getParent();
    if (!node || !parent)
        return;

    // The tag comes from the parent, not the node: under a parent tagged 7 the layer is 100007,
    // and marking another child there moves that same layer.
    const int tag = parent->getTag() + kMarkTagOffset;
    Node* mark = parent->getChildByTag(tag);
    if (!mark) {
        mark = ColorLayer::create({fullOrNone(), fullOrNone(), fullOrNone(), kMarkAlpha});
        parent->addChild(mark, kMarkZ, tag);
    }
    const Rect rect = getCollideRectInNode(node, parent, factor);
    mark->setContentSize(rect.size());
    mark->setPosition(rect.origin());
}

} // namespace mirel::GameUtils
