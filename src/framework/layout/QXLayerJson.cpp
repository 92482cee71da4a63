#include "framework/layout/QXLayerJson.h"

#include "engine/core/Missing.h"
#include "engine/storage/Files.h"
#include "framework/layout/QXLayerJson1x.h"
#include "framework/layout/QXLayerJson2x.h"
#include "framework/nodes/QXSkeletonDataCache.h"

#include <fmt/format.h>

namespace mirel {
namespace {

QXSkeletonAnimation* createSkeleton(std::string_view skeletonFile, std::string_view atlasFile)
{
    QXSkeletonData* cached = QXSkeletonDataCache::getInstance()->getSkeletonData(skeletonFile);
    if (!cached)
        return skeletonFile.empty() ? nullptr : QXSkeletonAnimation::createWithFile(skeletonFile, atlasFile);

    QXSkeletonAnimation* skeleton = QXSkeletonAnimation::createWithData(cached);
    skeleton->setSkeletonDataFile(skeletonFile);
    skeleton->setAtlasFile(atlasFile);
    return skeleton;
}

} // namespace

QXLayerJson* QXLayerJson::create(std::string_view fileName)
{
    const Json document = readJsonFromFile(fileName);
    const auto read = [&](QXLayerJson& layout) { return layout.initFromJson(document, fileName); };
    if (isJson1x(document))
        return makeWith<QXLayerJson1x>(read);
    return makeWith<QXLayerJson2x>(read);
}

bool QXLayerJson::initFromJson(const Json& document, std::string_view fileName)
{
    if (!document)
        return false;
    fileName_ = fileName;
    removeAllChildren();
    while (hasProtectedNode() && getProtectedNode()->getChildByTag(kBackgroundTag))
        getProtectedNode()->removeChildByTag(kBackgroundTag);
    subNodes_.clear();
    return true;
}

int QXLayerJson::getSubNodeIndexByKey(std::string_view name) const
{
    const auto found = std::ranges::find(subNodes_, name, &SubNode::name);
    return found == subNodes_.end() ? -1 : static_cast<int>(found - subNodes_.begin());
}

Node* QXLayerJson::getSubNodeByIndex(int index) const
{
    return index >= 0 && index < getSubNodeCount() ? subNodes_[index].node.get() : nullptr;
}

std::string QXLayerJson::getSubKeyByIndex(int index) const
{
    return index >= 0 && index < getSubNodeCount() ? subNodes_[index].name : "";
}

std::string QXLayerJson::getSubKeyByNode(const Node* node) const
{
    const auto found = std::ranges::find_if(subNodes_, [node](const SubNode& sub) { return sub.node.get() == node; });
    return node && found != subNodes_.end() ? found->name : "";
}

void QXLayerJson::addSubNode(std::string_view name, Node* node)
{
    subNodes_.push_back({std::string(name), node});
}

void QXLayerJson::setSubNode(std::string_view name, Node* node)
{
    if (const int index = getSubNodeIndexByKey(name); index >= 0)
        subNodes_[index].node = node;
    else
        addSubNode(name, node);
}

void QXLayerJson::replaceSubNode(std::string_view name, Node* node, bool withProperties)
{
    Node* old = getSubNode(name);
    if (!old || !node || old == node)
        return;

    node->setName(old->getName());
    if (withProperties) {
        node->setPosition(old->getPosition());
        node->setScale(old->getScale());
        node->setRotation(old->getRotation());
        node->setOpacity(old->getOpacity());
        node->setColor(old->getColor());
    }
    if (Node* parent = old->getParent())
        parent->addChild(node, old->getLocalZOrder(), old->getTag());
    old->removeFromParent();
    setSubNode(name, node);
}

void QXLayerJson::removeSubNode(std::string_view name, bool withCleanup)
{
    const int index = getSubNodeIndexByKey(name);
    if (Node* node = getSubNodeByIndex(index)) {
        subNodes_.erase(subNodes_.begin() + index);
        node->removeFromParent(withCleanup);
    }
}

QXBase* QXLayerJson::setSubNodeOnClick(std::string_view name, TouchCallback onClick, int effectMode, int touchPriority,
                                       bool swallow)
{
    QXBase* base = getSubBase(name);
    if (!base)
        return nullptr;

    base->setOnClick(std::move(onClick));
    if (effectMode == kNoEffect)
        base->noClickMoveEffect();
    else if (effectMode == kDefaultEffect)
        base->defaultClickMoveEffect();
    base->setTouchSwallowsTouches(swallow);
    base->setTouchPriority(touchPriority);
    return base;
}

QXActionTimeline* QXLayerJson::playAnimationOnly(std::string_view, bool, bool, Node*, const TimelineCallback&)
{
    return nullptr;
}

QXActionTimeline* QXLayerJson::playAnimationFramesOnly(std::string_view, bool, bool, Node*, const TimelineCallback&)
{
    return nullptr;
}

QXActionTimeline* QXLayerJson::playAnimationRelative(Node*, std::string_view, bool, bool, const TimelineCallback&)
{
    return nullptr;
}

std::string QXLayerJson::readJsonFileData(std::string_view fileName)
{
    return files::read(fileName).value_or("");
}

Node* QXLayerJson::createJsonNodeByType(std::string_view /*name*/, JsonNodeType kind, std::string_view file1,
                                        std::string_view file2, bool horizontal)
{
    if (isScrollKind(kind))
        return horizontal ? cascading(QXHScrollLayer::create()) : cascading(QXVScrollLayer::create());

    switch (kind) {
    case JsonNodeType::Layer: return cascading(QXLayer::create());
    case JsonNodeType::Sprite: return cascading(QXSprite::create());
    case JsonNodeType::Button: return cascading(QXButton::create());
    case JsonNodeType::Label:
    case JsonNodeType::BitmapLabel: return cascading(Label::create());
    case JsonNodeType::Skeleton: return cascading(createSkeleton(file1, file2));
    default: return nullptr;
    }
}

bool QXLayerJson::isScrollKind(JsonNodeType kind)
{
    return kind == JsonNodeType::ScrollView || kind == JsonNodeType::ListView || kind == JsonNodeType::PageView;
}

void QXLayerJson::alignListToTop(Node& node)
{
    const auto* list = dynamic_cast<QXScrollLayer*>(&node);
    if (!list || list->isHScrollbox() || list->getChildren().empty())
        return;

    const Node& first = *list->getChildren().front();
    const float excess = first.getPositionY() + first.getContentSize().height * (1.f - first.getAnchorPoint().y) -
                         list->getContentSize().height;
    if (excess <= 0.f)
        return;
    for (Node* child : list->getChildren()) {
        child->setPositionY(child->getPositionY() - excess);
        if (QXBase* base = convertToQXBase(child))
            base->saveCurrentPosition();
    }
}

Node* QXLayerJson::cascading(Node* node)
{
    if (node)
        node->setCascadeEnabled(true);
    return node;
}

void QXLayerJson::noteMissing(std::string_view kind, std::string_view name) const
{
    missing::note(kind, fmt::format("{} in {}", name, fileName_));
}

} // namespace mirel
