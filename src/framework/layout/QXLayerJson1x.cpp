#include "framework/layout/QXLayerJson1x.h"

#include "framework/layout/LayoutValues.h"
#include "framework/util/FileNames.h"
#include "framework/util/Text.h"

namespace mirel {
namespace {

using layoutValues::parseJsonChannel;

constexpr float kDefaultFontSize = 20.f;
constexpr int kVerticalDirection = 1;

constexpr std::pair<std::string_view, JsonNodeType> kKinds[] = {
    {"Panel", JsonNodeType::Layer},           {"ImageView", JsonNodeType::Sprite},
    {"Button", JsonNodeType::Button},         {"Label", JsonNodeType::Label},
    {"NVSpineView", JsonNodeType::Skeleton},  {"LabelBMFont", JsonNodeType::BitmapLabel},
    {"ScrollView", JsonNodeType::ScrollView}, {"ListView", JsonNodeType::ListView},
    {"PageView", JsonNodeType::PageView},
};

bool listsSheets(const Json& document)
{
    return !document["textures"].empty() && document["textures"].size() == document["texturesPng"].size();
}

/// The JSON within a skeleton's "customProperty"; absent unless it names both files.
Json readSkeletonProperty(const Json& options)
{
    Json property = Json::parse(options["customProperty"].asString());
    return property["JsonFile"].isString() && property["AtlasFile"].isString() ? std::move(property) : Json{};
}

Rgb readColor(const Json& options, const std::string& prefix = "color")
{
    return {parseJsonChannel(options[prefix + "R"]), parseJsonChannel(options[prefix + "G"]),
            parseJsonChannel(options[prefix + "B"])};
}

Size readSize(const Json& options)
{
    return {options["width"].asFloat(), options["height"].asFloat()};
}

bool hasOwnSize(const Json& options)
{
    return !options["ignoreSize"].asBool(true);
}

/// Colour, opacity and a size of its own.
void readLook(const Json& options, Node& node)
{
    node.setColor(readColor(options));
    node.setOpacity(parseJsonChannel(options["opacity"]));
    if (auto* sprite = dynamic_cast<Sprite*>(&node)) {
        sprite->setFlippedX(options["flipX"].asBool());
        sprite->setFlippedY(options["flipY"].asBool());
    }
    if (hasOwnSize(options))
        node.setContentSize(readSize(options));
}

void readPanel(const Json& options, QXLayer& panel)
{
    panel.setContentSize(readSize(options));
    if (options["clipAble"].asBool())
        panel.setClipArea({Vec2{}, readSize(options)}, false);
}

void readLabel(const Json& options, Label& label)
{
    const Vec2 area{options["areaWidth"].asFloat(), options["areaHeight"].asFloat()};
    if (area.x != 0.f && area.y != 0.f)
        label.setDimensions({std::max(std::trunc(area.x), 0.f), std::max(std::trunc(area.y), 0.f)});
    label.setTextColor(withAlpha(readColor(options)));
    label.setOpacity(parseJsonChannel(options["opacity"]));
    label.setFontSize(std::trunc(options["fontSize"].asFloat(kDefaultFontSize)));
    label.setFont(options["fontName"].asString());

    const auto alignment = [&](std::string_view key) { return std::clamp(options[key].asInt(1), 0, 2); };
    label.setAlignment(static_cast<HAlign>(alignment("hAlignment")), static_cast<VAlign>(alignment("vAlignment")));
    label.setString(options["text"].asString());
}

void readBitmapLabel(const Json& options, Label& label)
{
    if (const std::string font = QXLayerJson1x::getJsonOptionsPath(options, "fileNameData"); !font.empty())
        label.setBitmapFont(font);
    label.setString(options["text"].asString());
    readLook(options, label);
}

void readGeneralOptions(const Json& options, Node& node)
{
    node.setLocalZOrder(options["ZOrder"].asInt());
    node.setPosition(options["x"].asFloat(), options["y"].asFloat());
    node.setScale(options["scaleX"].asFloat(1.f), options["scaleY"].asFloat(1.f));
    node.setAnchorPoint({options["anchorPointX"].asFloat(0.5f), options["anchorPointY"].asFloat(0.5f)});
    node.setRotation(options["rotation"].asFloat());
    node.setTag(options["tag"].asInt());
    node.setVisible(options["visible"].asBool(true));
}

/// The node after `read`; null when it is not the T that its options are for.
template <class T, class Read> Node* readAs(Node* node, Read read)
{
    auto* typed = dynamic_cast<T*>(node);
    if (typed)
        read(*typed);
    return typed;
}

} // namespace

QXLayerJson1x* QXLayerJson1x::create(std::string_view fileName)
{
    return makeWith<QXLayerJson1x>([&](QXLayerJson1x& layout) { return layout.initFromJsonFile(fileName); });
}

bool QXLayerJson1x::initFromJson(const Json& document, std::string_view fileName)
{
    if (!QXLayerJson::initFromJson(document, fileName))
        return false;

    sheetsLoaded_ = listsSheets(document);
    const std::string folder = QXUtils::getFilePath(fileName);
    for (std::size_t i = 0; sheetsLoaded_ && i < document["textures"].size(); ++i)
        spriteFrames().addSheet(folder + document["textures"][i].asString(),
                                folder + document["texturesPng"][i].asString());

    // Whatever the root claims to be, it is this layer.
    const Json& root = document["widgetTree"];
    if (getJsonNodeType(root["options"]) == JsonNodeType::Layer)
        readPanel(root["options"], *this);
    readGeneralOptions(root["options"], *this);
    saveCurrentProperties();
    readChildren(root, *this);

    readAllJsonAnimation(document["animation"]);
    return true;
}

JsonNodeType QXLayerJson1x::getJsonNodeType(const Json& item)
{
    const std::string type = item["classname"].asString();
    for (const auto& [name, kind] : kKinds)
        if (name == type)
            return kind;
    return JsonNodeType::None;
}

std::string QXLayerJson1x::getJsonOptionsPath(const Json& options, std::string_view key)
{
    return options[key]["path"].asString();
}

Node* QXLayerJson1x::createAndReadJsonNode(const Json& widget)
{
    const JsonNodeType kind = getJsonNodeType(widget);
    if (kind == JsonNodeType::None)
        return nullptr;

    const Json& options = widget["options"];
    const std::string name = options["name"].asString();
    const bool needsOptions = kind == JsonNodeType::Skeleton || isScrollKind(kind);
    Node* node = readJsonNodeOptions(options, needsOptions ? nullptr : createJsonNodeByType(name, kind));
    if (!node)
        return nullptr;

    addSubNode(name, node);
    node->setName(name);
    readChildren(widget, *node);
    if (getJsonNodeType(options) == JsonNodeType::ListView)
        alignListToTop(*node);
    readJsonNodeCompleted(name, node);
    return node;
}

void QXLayerJson1x::readChildren(const Json& widget, Node& parent)
{
    for (const Json& childWidget : widget["children"]) {
        Node* child = createAndReadJsonNode(childWidget);
        if (!child)
            continue;
        parent.addChild(child);
        child->setPosition(child->getPosition() + parent.getAnchorPoint() * parent.getContentSize().toVec2());
        if (QXBase* base = convertToQXBase(child))
            base->saveCurrentPosition();
        if (auto* list = dynamic_cast<QXScrollLayer*>(child))
            list->initWithSubNodes(list->isClipAreaEnabled());
    }
}

Node* QXLayerJson1x::readJsonNodeOptions(const Json& options, Node* node)
{
    node = readKindOptions(options, getJsonNodeType(options), node);
    if (!node)
        return nullptr;

    readGeneralOptions(options, *node);
    if (auto* skeleton = dynamic_cast<QXSkeletonAnimation*>(node); skeleton && hasOwnSize(options))
        skeleton->setTouchAbleSize(readSize(options));
    if (QXBase* base = convertToQXBase(node))
        base->saveCurrentProperties();
    return node;
}

Node* QXLayerJson1x::readKindOptions(const Json& options, JsonNodeType kind, Node* node)
{
    switch (kind) {
    case JsonNodeType::Layer: return readAs<QXLayer>(node, [&](QXLayer& panel) { readPanel(options, panel); });
    case JsonNodeType::Sprite:
        return readAs<QXSprite>(node, [&](QXSprite& sprite) {
            readPicture(getJsonOptionsPath(options, "fileNameData"), sprite);
            readLook(options, sprite);
        });
    case JsonNodeType::Button: return readAs<QXButton>(node, [&](QXButton& button) { readButton(options, button); });
    case JsonNodeType::Label: return readAs<Label>(node, [&](Label& label) { readLabel(options, label); });
    case JsonNodeType::BitmapLabel: return readAs<Label>(node, [&](Label& label) { readBitmapLabel(options, label); });
    case JsonNodeType::Skeleton: return createSkeleton(options);
    default: return isScrollKind(kind) ? createScrollLayer(options, kind) : node;
    }
}

void QXLayerJson1x::readPicture(const std::string& path, QXSprite& sprite) const
{
    if (path.empty())
        return;
    if (sheetsLoaded_)
        sprite.initWithSpriteFrameName(path);
    else
        sprite.initWithFile(path);
}

void QXLayerJson1x::readButton(const Json& options, QXButton& button) const
{
    const std::string normal = getJsonOptionsPath(options, "normalData");
    button.setNormalFileName(normal);
    readPicture(normal, button);
    if (const std::string pressed = getJsonOptionsPath(options, "pressedData"); !pressed.empty()) {
        button.setSelectedFileName(pressed);
        button.noClickMoveEffect();
    }
    if (const std::string disabled = getJsonOptionsPath(options, "disabledData"); !disabled.empty())
        button.setDisabledFileName(disabled);
    if (options["text"].isString() && options["fontName"].isString())
        button.setTitle(options["text"].asString(), options["fontName"].asString(),
                        options["fontSize"].asFloat(kDefaultFontSize), readColor(options, "textColor"));
    readLook(options, button);
}

Node* QXLayerJson1x::createSkeleton(const Json& options)
{
    const Json property = readSkeletonProperty(options);
    if (!property)
        return nullptr;

    Node* node = createJsonNodeByType(options["name"].asString(), JsonNodeType::Skeleton,
                                      property["JsonFile"].asString(), property["AtlasFile"].asString());
    return readAs<QXSkeletonAnimation>(node, [&](QXSkeletonAnimation& skeleton) {
        skeleton.setSkin(property["Skin"].asString());
        skeleton.playAnimation(property["Animation"].asString(), property["AniLoop"].asBool());
    });
}

Node* QXLayerJson1x::createScrollLayer(const Json& options, JsonNodeType kind)
{
    const bool horizontal = options["direction"].asInt() != kVerticalDirection;
    Node* node = createJsonNodeByType(options["name"].asString(), kind, {}, {}, horizontal);
    return readAs<QXScrollLayer>(node, [&](QXScrollLayer& list) {
        list.setContentSize(readSize(options));
        // Only switches clipping on: the list works out its own window once it has its entries.
        if (options["editorClipAble"].asBool())
            list.setClipArea({}, false);
        list.setPageViewMode(kind == JsonNodeType::PageView);
    });
}

void QXLayerJson1x::readAllJsonAnimation(const Json& animations)
{
    animations_.clear();
    const auto nodeNamed = [this](std::string_view name) { return getSubNode(name); };
    for (const Json& item : animations["actionlist"])
        if (item["name"].isString() && !item["actionnodelist"].empty())
            animations_.insert_or_assign(item["name"].asString(), QXJsonAnimation(item, nodeNamed));
}

const QXJsonAnimation* QXLayerJson1x::findAnimation(std::string_view name) const
{
    const auto found = animations_.find(name);
    return found == animations_.end() ? nullptr : &found->second;
}

QXActionTimeline* QXLayerJson1x::playAllAnimation(bool stopOthers, bool, Node*, const TimelineCallback&)
{
    for (auto& [name, animation] : animations_)
        animation.playAnimation(stopOthers);
    return nullptr;
}

QXActionTimeline* QXLayerJson1x::playAnimation(std::string_view name, bool stopOthers, bool, Node*,
                                               const TimelineCallback&)
{
    if (const auto found = animations_.find(name); found != animations_.end())
        found->second.playAnimation(stopOthers);
    else
        noteMissing("animation", name);
    return nullptr;
}

void QXLayerJson1x::stopAnimation(std::string_view name)
{
    if (const auto found = animations_.find(name); found != animations_.end())
        found->second.stopAnimation();
}

void QXLayerJson1x::stopAllAnimation()
{
    for (auto& [name, animation] : animations_)
        animation.stopAnimation();
}

float QXLayerJson1x::getAnimationDuration(std::string_view name) const
{
    const QXJsonAnimation* animation = findAnimation(name);
    if (!animation && !name.empty())
        noteMissing("animation", name);
    return animation ? animation->getDuration() : 0.f;
}

bool QXLayerJson1x::isAnimationLoop(std::string_view name) const
{
    const QXJsonAnimation* animation = findAnimation(name);
    return animation && animation->isLoop();
}

bool QXLayerJson1x::isAnimationPlaying(std::string_view name) const
{
    const QXJsonAnimation* animation = findAnimation(name);
    return animation && animation->isAnimationPlaying();
}

void QXLayerJson1x::parseJsonPreloadRoot(PreloadJsonResourceInfo& info, const Json& document)
{
    const bool hasSheets = listsSheets(document);
    if (hasSheets)
        for (const Json& picture : document["texturesPng"])
            info.addImage(QXUtils::getFilePath(info.request.fileName) + picture.asString());
    parseJsonPreloadNode(document["widgetTree"], info, hasSheets);
}

void QXLayerJson1x::parseJsonPreloadNode(const Json& widget, PreloadJsonResourceInfo& info, bool skipFiles)
{
    const Json& options = widget["options"];
    const JsonNodeType kind = getJsonNodeType(widget);
    if (kind == JsonNodeType::Skeleton) {
        if (const Json property = readSkeletonProperty(options))
            info.addSkeleton(property["JsonFile"].asString(), property["AtlasFile"].asString());
    } else if (!skipFiles && kind == JsonNodeType::Sprite) {
        info.addImage(getJsonOptionsPath(options, "fileNameData"));
    } else if (!skipFiles && kind == JsonNodeType::BitmapLabel) {
        info.addImage(QXUtils::replace(getJsonOptionsPath(options, "fileNameData"), ".fnt", ".png"));
    } else if (!skipFiles && kind == JsonNodeType::Button) {
        for (const auto* key : {"normalData", "pressedData", "disabledData"})
            info.addImage(getJsonOptionsPath(options, key));
    }
    for (const Json& child : widget["children"])
        parseJsonPreloadNode(child, info, skipFiles);
}

} // namespace mirel
