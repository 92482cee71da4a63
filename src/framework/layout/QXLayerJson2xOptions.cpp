// What each kind of node in a 2.x layout has of its own.

#include "framework/layout/QXLayerJson2x.h"

#include "engine/render/ColorLayer.h"
#include "engine/render/GradientLayer.h"
#include "engine/render/NineSliceSprite.h"
#include "framework/layout/LayoutValues.h"

namespace mirel {
namespace {

using namespace layoutValues;

// Used when an item has no "FontSize".
constexpr int kDefaultFontSize = 14;
/// Skews closer than this are one rotation that was rounded twice.
constexpr float kSkewTolerance = 0.25f;

// These are the values that "ComboBoxIndex" holds in the layout file, so they must not be
// renumbered. Any other value, 0 included, means no colour background.
enum BackgroundKind { kOneColor = 1, kGradient = 2 };

// Gives the stretchable middle as an origin and a size, not as four margins: an origin of 10 and a
// width of 20 cover 10 to 30 across.
Rect readCapInsets(const Json& item)
{
    return {item["Scale9OriginX"].asFloat(), item["Scale9OriginY"].asFloat(), item["Scale9Width"].asFloat(),
            item["Scale9Height"].asFloat()};
}

float readFontSize(const Json& item)
{
    return static_cast<float>(item["FontSize"].asInt(kDefaultFontSize));
}

// Both colours of a gradient share the one "BackColorAlpha". Null means that the item asks for no
// colour.
Node* createColorBackground(const Json& item, Size size)
{
    const auto color = [&](std::string_view key) {
        return withAlpha(parseJsonColor(item[key]), parseJsonChannel(item["BackColorAlpha"]));
    };
    Node* background = nullptr;
    switch (item["ComboBoxIndex"].asInt()) {
    case kOneColor: background = ColorLayer::create(color("SingleColor")); break;
    case kGradient:
        // The direction is an X and Y pair like a scale, so the scale reader serves for it.
        background = GradientLayer::create(color("FirstColor"), color("EndColor"), parseJsonScale(item["ColorVector"]));
        break;
    default: return nullptr;
    }
    background->setContentSize(size);
    // The caller places the background at the middle of the layer, so the anchor must count and be
    // central. For a layer of 200 by 100 the position is (100, 50) and the background then covers
    // it from corner to corner.
    background->setAnchorIgnored(false);
    background->setAnchorPoint({0.5f, 0.5f});
    return background;
}

Node* createPictureBackground(const Json& item, Size size)
{
    const std::string file = parseJsonFilePath(item["FileData"]);
    if (file.empty())
        return nullptr;
    // A plain picture keeps its own size and is merely centred. Only the nine-slice form is
    // stretched to the layer.
    if (!item["Scale9Enable"].asBool())
        return Sprite::create(file);

    NineSliceSprite* background = NineSliceSprite::create(file);
    if (background) {
        background->setContentSize(size);
        background->setCapInsets(readCapInsets(item));
    }
    return background;
}

// Any of the three pictures may be absent, and then that setting is left as it was. Only the
// normal one is loaded at this point, the others are handed over as names.
void readButtonPictures(const Json& item, QXButton& button)
{
    const std::string normal = parseJsonFilePath(item["NormalFileData"]);
    if (!normal.empty()) {
        button.initWithFile(normal);
        button.setNormalFileName(normal);
    }
    if (const std::string disabled = parseJsonFilePath(item["DisabledFileData"]); !disabled.empty())
        button.setDisabledFileName(disabled);
    if (const std::string pressed = parseJsonFilePath(item["PressedFileData"]); !pressed.empty()) {
        button.setSelectedFileName(pressed);
        // A pressed picture of its own already shows the press, so the move effect is turned off.
        // If it is the same file as the normal one, or there is no normal one, the effect is left
        // alone.
        if (!normal.empty() && pressed != normal)
            button.noClickMoveEffect();
    }
}

void readButtonTitle(const Json& item, QXButton& button)
{
    const std::string text = item["ButtonText"].asString();
    const Rgb color = parseJsonColor(item["TextColor"]);
    // With a font file everything goes in one call. Without one the button keeps its own font, and
    // size and colour are set separately.
    if (const std::string font = parseJsonFilePath(item["FontResource"]); !font.empty()) {
        button.setTitle(text, font, readFontSize(item), color);
        return;
    }
    button.setTitle(text);
    button.setTitleFontSize(readFontSize(item));
    button.setTitleColor(color);
}

} // namespace

// Applies what all kinds have in common. It must run after the kind's own reader, since the touch
// area below depends on the content size.
void QXLayerJson2x::readJsonNodeOptionsGeneral(const Json& item, Node* node, JsonNodeType kind)
{
    node->setTag(item["Tag"].asInt(kNoTag));
    node->setAnchorPoint(parseJsonAnchorPoint(item["AnchorPoint"]));
    // A layer disregards its anchor for positioning unless told otherwise. With an anchor at the
    // origin the setting makes no difference, so it is changed only for other values.
    if (kind == JsonNodeType::Layer && node->getAnchorPoint() != Vec2{})
        node->setAnchorIgnored(false);
    node->setPosition(parseJsonPosition(item["Position"]));
    node->setScale(parseJsonScale(item["Scale"]));

    // The two skews say all that "Rotation" does, and always replace it.
    const float skewX = Json_getFloatRound2(item, "RotationSkewX");
    const float skewY = Json_getFloatRound2(item, "RotationSkewY");
    // Skews of 30 and 30.2 differ by less than the tolerance and both become 30, a pure rotation.
    // Skews of 30 and 40 are kept as a real skew.
    node->setRotationXY({skewX, std::abs(skewX - skewY) < kSkewTolerance ? skewX : skewY});

    // For a label "CColor" is the text colour, which readJsonNodeOptionsLabel has already set.
    // Setting it on the node as well would tint the text twice.
    if (kind != JsonNodeType::Label)
        node->setColor(parseJsonColor(item["CColor"]));
    node->setVisible(item["VisibleForFrame"].asBool(true));
    node->setOpacity(parseJsonChannel(item["Alpha"]));
    // This is separate from the node's tag above: "ActionTag" is the key for the timeline, "Tag"
    // is for lookups by code.
    node->setTimelineKey(item["ActionTag"].asInt());

    QXBase* base = convertToQXBase(node);
    if (!base)
        return;
    base->setUserString(item["UserData"].asString());
    // Any string here makes the node clickable, even an empty one. The name itself is not stored
    // by this method.
    if (item["CallBackName"].isString()) {
        base->setTouchSwallowsTouches(true);
        base->setClickAble(true);
        base->noClickMoveEffect();
        base->setCustomizeTouchRect({Vec2{}, node->getContentSize()}, true);
    }
}

// Also called for the root, with the layout itself as the node, and for scroll layers. A node that
// is not a QXLayer is returned untouched.
Node* QXLayerJson2x::readJsonNodeOptionsLayer(const Json& item, Node* node)
{
    auto* layer = dynamic_cast<QXLayer*>(node);
    if (!layer)
        return node;

    const std::optional<Size> given = parseJsonSize(item["Size"]);
    // With no size in the file the layer keeps the one it has, while the clip area and the
    // backgrounds are given a size of zero.
    const Size size = given.value_or(Size{});
    if (given)
        layer->setContentSize(size);
    if (item["ClipAble"].asBool())
        layer->setClipArea({Vec2{}, size}, false);

    // An item may have both backgrounds. They share one z, so the order of adding puts the picture
    // over the colour. They go into the protected node to stay apart from the children that the
    // layout file lists.
    for (Node* background : {createColorBackground(item, size), createPictureBackground(item, size)}) {
        if (background) {
            background->setPosition(size.center());
            layer->getProtectedNode()->addChild(background, 0, kBackgroundTag);
        }
    }
    return layer;
}

// Image views and buttons pass through here too, so both flags apply to them as well. "EditorOnly"
// drops the item with its subtree. "LayoutOnly" swaps the blank for a plain node that shows
// nothing but still positions its children.
Node* QXLayerJson2x::readJsonNodeOptionsSprite(const Json& item, Node* node)
{
    if (item["EditorOnly"].asBool())
        return nullptr;
    if (item["LayoutOnly"].asBool())
        return Node::create();

    if (auto* sprite = dynamic_cast<QXSprite*>(node)) {
        if (const std::string file = parseJsonFilePath(item["FileData"]); !file.empty())
            sprite->initWithFile(file);
        sprite->setFlippedX(item["FlipX"].asBool());
        sprite->setFlippedY(item["FlipY"].asBool());
        sprite->setBlendFunc(parseJsonBlendFunc(item["BlendFunc"]));
    }
    return node;
}

Node* QXLayerJson2x::readJsonNodeOptionsImageView(const Json& item, Node* node)
{
    node = readJsonNodeOptionsSprite(item, node);
    // The cast fails for null and for the plain node of a "LayoutOnly" item, which are then
    // returned as they are.
    if (auto* view = dynamic_cast<QXSpriteImageView*>(node)) {
        // Set after the picture is loaded, so that the size from the file replaces the picture's
        // own.
        if (const auto size = parseJsonSize(item["Size"]))
            view->setContentSize(*size);
        if (item["Scale9Enable"].asBool()) {
            view->setCapInsets(readCapInsets(item));
            view->setScale9Enabled(true);
        }
    }
    return node;
}

Node* QXLayerJson2x::readJsonNodeOptionsButton(const Json& item, Node* node)
{
    node = readJsonNodeOptionsImageView(item, node);
    if (auto* button = dynamic_cast<QXButton*>(node)) {
        readButtonPictures(item, *button);
        readButtonTitle(item, *button);
        // Comes after the pictures, so the disabled one is already known when the state is
        // applied. A missing "DisplayState" means enabled.
        button->setEnabled(item["DisplayState"].asBool(true), true);
    }
    return node;
}

Node* QXLayerJson2x::readJsonNodeOptionsLabel(const Json& item, Node* node)
{
    auto* label = dynamic_cast<Label*>(node);
    if (!label)
        return node;

    const auto color = [&](std::string_view key) { return withAlpha(parseJsonColor(item[key])); };
    // Without "IsCustomSize" the size in the file is ignored, and the label takes its extent from
    // the text.
    if (const auto size = parseJsonSize(item["Size"]); size && item["IsCustomSize"].asBool())
        label->setDimensions(*size);
    label->setAlignment(parseJsonTextHAlignment(item["HorizontalAlignmentType"]),
                        parseJsonTextVAlignment(item["VerticalAlignmentType"]));
    label->setFontSize(readFontSize(item));
    if (const std::string font = parseJsonFilePath(item["FontResource"]); !font.empty()) {
        label->setFont(font);
        // An outline is read only for a label with a font file. The shadow below does not depend
        // on one.
        if (item["OutlineEnabled"].asBool())
            label->enableOutline(color("OutlineColor"), static_cast<float>(item["OutlineSize"].asInt(1)));
    }
    if (item["ShadowEnabled"].asBool())
        label->enableShadow(color("ShadowColor"),
                            Vec2(item["ShadowOffsetX"].asInt(2), item["ShadowOffsetY"].asInt(-2)));
    label->setTextColor(color("CColor"));
    label->setString(item["LabelText"].asString());
    return label;
}

Node* QXLayerJson2x::readJsonNodeOptionsBMFont(const Json& item, Node* node)
{
    if (auto* label = dynamic_cast<Label*>(node)) {
        // Without a font file the text is still set, on the label as it was made.
        if (const std::string font = parseJsonFilePath(item["LabelBMFontFile_CNB"]); !font.empty())
            label->setBitmapFont(font);
        label->setString(item["LabelText"].asString());
    }
    return node;
}

Node* QXLayerJson2x::readJsonNodeOptionsLayerJson(const Json& item, Node* node)
{
    auto* nested = dynamic_cast<QXLayerJson2x*>(node);
    const std::string file = parseJsonFilePath(item["FileData"]);
    if (!nested || file.empty())
        return node;

    // The list must be complete before the nested file is read, because reading it builds its
    // children, and those check their own nesting against it. It is this layout's list plus this
    // layout's own file.
    nested->enclosingLayouts_ = enclosingLayouts_;
    nested->enclosingLayouts_.push_back(getJsonFileName());
    // When nesting is refused the empty layout is still returned, so the node keeps its place,
    // name and children in the tree.
    if (mayNest(file, nested->enclosingLayouts_))
        nested->initFromJsonFile(file);
    return nested;
}

Node* QXLayerJson2x::readJsonNodeOptionsParticle(const Json& item, std::string_view name)
{
    // Null when there is no file, and the item is then skipped with all below it.
    Node* node = createJsonNodeByType(name, JsonNodeType::Particle, parseJsonFilePath(item["FileData"]));
    if (auto* particles = dynamic_cast<ParticleSystem*>(node))
        particles->setBlendFunc(parseJsonBlendFunc(item["BlendFunc"]));
    return node;
}

Node* QXLayerJson2x::readJsonNodeOptionsSpine(const Json& item, std::string_view name)
{
    if (item["EditorOnly"].asBool())
        return nullptr;
    if (item["LayoutOnly"].asBool())
        return Node::create();

    const std::string file = parseJsonFilePath(item["JsonFile"]);
    Node* node = createJsonNodeByType(name, JsonNodeType::Skeleton, file, atlasOf(file));
    if (auto* skeleton = dynamic_cast<QXSkeletonAnimation*>(node)) {
        // The skin is chosen before the animation starts, so the first pose already wears it. An
        // item that says nothing about "AutoPlay" or "Loop" plays at once and repeats.
        skeleton->setSkin(item["Skin"].asString());
        if (item["AutoPlay"].asBool(true))
            skeleton->playAnimation(item["Animation"].asString(), item["Loop"].asBool(true));
    }
    return node;
}

Node* QXLayerJson2x::readJsonNodeOptionsScrollLayer(const Json& item, std::string_view name, JsonNodeType kind)
{
    // Scroll views keep their direction under another key than lists and pages do. Whatever is not
    // exactly "Vertical", a missing value included, counts as horizontal.
    const Json& direction = item[kind == JsonNodeType::ScrollView ? "ScrollDirectionType" : "DirectionType"];
    Node* node = createJsonNodeByType(name, kind, {}, {}, direction.asString() != "Vertical");
    // Size, clipping and backgrounds are read just as for a plain layer.
    node = readJsonNodeOptionsLayer(item, node);
    if (auto* list = dynamic_cast<QXScrollLayer*>(node)) {
        // Only a list that was given a background has a protected node here. Locking keeps that
        // background from moving with the content.
        if (list->hasProtectedNode())
            list->lockLayerJsonBackground();
        list->setPageViewMode(kind == JsonNodeType::PageView);
    }
    return node;
}

Node* QXLayerJson2x::readJsonNodeOptionsTMXTiledMap(const Json& item, std::string_view name)
{
    return createJsonNodeByType(name, JsonNodeType::TileMap, parseJsonFilePath(item["FileData"]));
}

} // namespace mirel
