/*
 * Keeps a layer of stickers that can be added, dragged, thrown away, copied and stored in a
 * property list. A sticker lives in two places, as a child of decoContainer_ and in the list of
 * its category; deleting takes it out of the list at once, while the node may stay for its flight.
 * Touches run from the handlers set in listenTo to pickUp and putDown, and a drop in a bad place
 * ends in deleteDecoration. Adding, dropping and deleting finish with autoSave. A category's
 * maximum must be set before its stickers are added or loaded.
 */
#include "components/decorations/DecorationLayer.h"

#include "engine/core/Random.h"
#include "engine/render/RenderTexture.h"
#include "engine/storage/Files.h"
#include "engine/storage/Mishaps.h"
#include "engine/storage/Plist.h"
#include "framework/nodes/QXSkeletonAnimation.h"
#include "framework/nodes/QXSprite.h"
#include "framework/util/Text.h"
#include "services/Common.h"
#include "services/animation/JTActionHelper.h"
#include "services/animation/JTTipHelper.h"
#include "services/util/Pixels.h"
#include "services/util/Placement.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace mirel {

namespace {

constexpr int kDecorationZ = 10;
constexpr float kThrowSeconds = 1.2f;
/// Enough for an area that covers a thousandth of its rectangle.
constexpr int kRandomTries = 20000;
// kRandomSpot lies at -1000 on both axes, so this limit catches it without comparing floats for
// equality.
constexpr float kRandomBelow = -999.f;
// What play leaves in a file lies well within these; anything beyond was not written by the game.
constexpr float kFarthestStored = 100'000.f;
constexpr float kLargestStoredScale = 10.f;

// A decoration's user tag.
constexpr float kFixed = 0.f;
constexpr float kMovable = 1.f;

// Gives the key for both maps and for the user string. An empty category has to pass through here
// before getDecorations sees it, which would otherwise take it for the whole layer.
std::string orCommon(std::string_view category)
{
    return std::string(category.empty() ? DecorationLayer::kCommonCategory : category);
}

// A skeleton is told its own file name so that resourceOf can hand it back when the sticker is
// saved. Null from either kind makes addDecoration add nothing.
QXBase* createDecoration(std::string_view resource)
{
    if (resource.ends_with(".png"))
        return QXSprite::create(resource);
    QXSkeletonAnimation* skeleton = QXSkeletonAnimation::createWithFile(resource);
    if (skeleton)
        skeleton->setSkeletonDataFile(resource);
    return skeleton;
}

std::string resourceOf(const QXBase& decoration)
{
    if (const auto* sprite = dynamic_cast<const QXSprite*>(&decoration))
        return sprite->getSpriteFileName();
    const auto* skeleton = dynamic_cast<const QXSkeletonAnimation*>(&decoration);
    return skeleton ? skeleton->getSkeletonDataFile() : "";
}

/// The selected flag marks one that has been deleted and is still flying off.
bool isLeaving(const QXBase& decoration)
{
    return decoration.isSelected();
}

/// The angle that it has when it is not swinging.
float restingRotation(const QXBase& decoration)
{
    // During a swing the node's angle is a passing one: a sticker saved at 30 degrees may stand at
    // 34 just now, and the answer is 30.
    const Node* node = decoration.nodeInstance();
    return node->getActionByTag(JTActionHelper::kClockSwingTag) ? decoration.getSavedRotation() : node->getRotation();
}

// The swing has to stop before the angle is set, or it would go on changing it. Saving the angle
// last makes it the one that restingRotation gives during the next swing.
void stopSwinging(QXBase& decoration, float rotation)
{
    decoration.nodeInstance()->stopActionByTag(JTActionHelper::kClockSwingTag);
    decoration.nodeInstance()->setRotation(rotation);
    decoration.saveCurrentRotation();
}

// A NaN coordinate fails its comparison and so counts as out of reach.
bool isWithinReach(Vec2 world)
{
    return std::abs(world.x) <= kFarthestStored && std::abs(world.y) <= kFarthestStored;
}

// Both "cake" and "cake.plist" lead to cake.plist in the writable folder.
std::string pathOf(std::string_view name)
{
    return fmt::format("{}{}{}", files::writableFolder(), name, name.ends_with(".plist") ? "" : ".plist");
}

} // namespace

bool DecorationLayer::init(Node* areaNode, bool rotateAble, bool zoomAble)
{
    if (!areaNode || !areaNode->getParent() || !QXLayer::init())
        return false;
    setUp(areaNode->getContentSize(), rotateAble, zoomAble);
    // Size, anchor and position are taken over so that a point local to the layer falls on the
    // same point of the node's picture.
    setAnchorIgnored(areaNode->isAnchorIgnored());
    setAnchorPoint(areaNode->getAnchorPoint());
    setPosition(areaNode->getPosition());
    setAddDecorationEnableArea(areaNode);
    areaNode->getParent()->addChild(this, areaNode->getLocalZOrder() + 1);
    return true;
}

bool DecorationLayer::init(Size size, bool rotateAble, bool zoomAble)
{
    if (!QXLayer::init())
        return false;
    setUp(size, rotateAble, zoomAble);
    setAnchorIgnored(false);
    setAnchorPoint({0.5f, 0.5f});
    return true;
}

void DecorationLayer::setUp(Size size, bool rotateAble, bool zoomAble)
{
    rotateAble_ = rotateAble;
    zoomAble_ = zoomAble;
    setContentSize(size);
    // Children of the container are placed at points local to the layer, so the container has to
    // keep the layer's origin and scale.
    decoContainer_ = QXLayer::create();
    decoContainer_->setContentSize(size);
    addChild(decoContainer_);
}

// Where stickers may lie

void DecorationLayer::setAddDecorationEnableArea(Node* node)
{
    // An image is in place even if no picture can be made. Without one, isAddDecorationEnable
    // would accept the whole rectangle, as it does for a layer made from a size.
    areaImage_.emplace();
    RenderTexture* picture = RenderTexture::create(node->getContentSize());
    if (!picture)
        return;

    const Vec2 position = node->getPosition();
    const Vec2 anchor = node->getAnchorPoint();
    const bool anchorIgnored = node->isAnchorIgnored();
    // The node is centred on the picture for the painting, a 200 by 100 node at (100, 50), and
    // then gets its own anchor and position back.
    node->setAnchorIgnored(false);
    node->setAnchorPoint({0.5f, 0.5f});
    node->setPosition(node->getContentSize().center());
    picture->paint(node);
    node->setAnchorIgnored(anchorIgnored);
    node->setAnchorPoint(anchor);
    node->setPosition(position);
    areaImage_ = picture->readImage();
}

bool DecorationLayer::isAddDecorationEnable(Vec2 world) const
{
    const Vec2 point = toLocal(world);
    if (!areaImage_)
        return Rect{Vec2{}, getContentSize()}.contains(point);

    // Looks for paint in a widening cross: first at the point itself, then one unit left, right,
    // up and down, and so on to searchRadius. A drop 12 units to the right of the paint is
    // accepted at reach 12 through the step (-12, 0). Paint that lies only diagonally from the
    // point is not found. A negative radius still tests the point itself.
    for (int reach = 0; reach <= std::max(searchRadius, 0); ++reach)
        for (const Vec2 step : {Vec2(-reach, 0), Vec2(reach, 0), Vec2(0, reach), Vec2(0, -reach)})
            if (!JTUtils::isPointTransparentInImage(point + step, *areaImage_))
                return true;
    return false;
}

bool DecorationLayer::acceptsDrop(Vec2 world, const std::string& resource) const
{
    return placeCheck ? placeCheck(world, resource) : isAddDecorationEnable(world);
}

std::optional<Vec2> DecorationLayer::findRandomSpot(const std::string& resource) const
{
    // Draws points until one fits. If a thousandth of the rectangle is painted, 20000 tries hit it
    // about 20 times on average, and all miss only about twice in a billion. Unlike a drop, a
    // random spot must lie on the paint itself, as searchRadius plays no part. The spot stays in
    // the container's coordinates; only placeCheck gets it as a world point.
    const glm::ivec2 size = decoContainer_->getContentSize().toVec2();
    for (int attempt = 0; attempt < kRandomTries; ++attempt) {
        const Vec2 spot{rng::below(size.x), rng::below(size.y)};
        if (placeCheck ? placeCheck(toWorld(spot), resource)
                       : !areaImage_ || !GameUtils::isTransparentPoint(*areaImage_, spot))
            return spot;
    }
    return std::nullopt;
}

// How many there are

void DecorationLayer::setMaxDecorations(int max, std::string_view category)
{
    // Only later additions look at the maximum. With 5 stickers and a new maximum of 3, the 5
    // stay, and addDecoration gives null until fewer than 3 are left.
    maxDecorations_[orCommon(category)] = max;
}

int DecorationLayer::getMaxDecosCount(std::string_view category) const
{
    const auto max = maxDecorations_.find(orCommon(category));
    return max == maxDecorations_.end() ? 0 : max->second;
}

DecorationLayer::Decorations DecorationLayer::getDecorations(std::string_view category) const
{
    // The container also holds stickers in flight, which their category has already lost. Just
    // after one of three is thrown, this list has 3 entries and the category's has 2.
    if (category.empty())
        return decoContainer_->getChildren();
    const auto list = decorationsByCategory_.find(category);
    return list == decorationsByCategory_.end() ? Decorations{} : list->second;
}

int DecorationLayer::getDecorationsCount(std::string_view category) const
{
    return static_cast<int>(getDecorations(category).size());
}

// Adding

Node* DecorationLayer::addDecoration(std::string_view resource, Vec2 world, bool movable, std::string_view category,
                                     bool playSound)
{
    // The real name is needed before counting, since an empty one would count the stickers of
    // other categories and those flying off.
    const std::string group = orCommon(category);
    if (getDecorationsCount(group) >= getMaxDecosCount(group))
        return nullptr;
    const bool anywhere = world.x < kRandomBelow && world.y < kRandomBelow;
    const std::optional<Vec2> spot = anywhere ? findRandomSpot(std::string(resource)) : toLocal(world);
    QXBase* decoration = spot ? createDecoration(resource) : nullptr;
    if (!spot || !decoration)
        return nullptr;

    Node* node = decoration->nodeInstance();
    node->setPosition(*spot);
    // adopt files the sticker under its user string, so this comes first. The node must also hang
    // in the tree before autoSave, which writes world positions.
    decoration->setUserString(group);
    decoration->setUserTag(movable ? kMovable : kFixed);
    listenTo(*decoration);
    adopt(*decoration);

    JTActionHelper::playClockSwingAction(node, swingPeriod);
    if (playSound && !Common::sound.isPlaying("Common:028"))
        Common::sound.play("Common:028");
    autoSave();
    return node;
}

void DecorationLayer::adopt(QXBase& decoration)
{
    // Both places are filled together; whatever removes a sticker has to empty both as well.
    decorationsByCategory_[decoration.getUserString()].emplace_back(decoration.nodeInstance());
    decoContainer_->addChild(decoration.nodeInstance(), kDecorationZ);
}

void DecorationLayer::addDecorationsFromAnother(const DecorationLayer* other, bool withCleanup)
{
    // The list holds references and is taken before clear, so the originals outlive it even if
    // both layers are the same one.
    const Decorations originals = other->getDecorations();
    clear(withCleanup);
    for (Node* node : originals) {
        QXBase* original = convertToQXBase(node);
        QXBase* copy = original && !isLeaving(*original) ? original->clone() : nullptr;
        if (!copy)
            continue;
        // adopt needs the category on the copy. It does not check the maximum, so a full set is
        // copied whatever this layer allows.
        copy->setUserString(original->getUserString());
        adopt(*copy);
    }
}

// Dragging

void DecorationLayer::listenTo(QXBase& decoration)
{
    // A scene may move a sticker elsewhere, and it may then outlive the layer.
    const Weak<DecorationLayer> layer = this;
    decoration.noClickMoveEffect();
    decoration.setRotateAble(rotateAble_);
    decoration.setZoomAble(zoomAble_);
    // Once the layer is gone the sticker refuses touches. The handlers belong to the sticker,
    // which is why they may hold a plain reference to it.
    decoration.setOnTouchAble(
        [layer, &decoration](Node*, QXTouchEvent*) { return layer && layer->pickUp(decoration); });
    decoration.setOnWillMoveTo([&decoration](Node*, QXTouchEvent*) { return decoration.getUserTag() == kMovable; });
    decoration.setOnTouchEnded([layer, &decoration](Node*, QXTouchEvent*) {
        if (layer && decoration.getUserTag() == kMovable)
            layer->putDown(decoration);
    });
}

bool DecorationLayer::pickUp(QXBase& decoration)
{
    // One sticker is dragged at a time, but a second finger on the same one is let through for a
    // pinch. The isTouching test keeps a sticker whose touch ended without putDown from blocking
    // the others.
    if (const QXBase* held = convertToQXBase(touchedDecoration_); held && held != &decoration && held->isTouching())
        return false;
    if (decoration.getUserTag() != kMovable)
        return true;

    Node* node = decoration.nodeInstance();
    touchedDecoration_ = node;
    // A swing that went on would fight the fingers, and leave the sticker a little more askew each time.
    stopSwinging(decoration, restingRotation(decoration));
    decoration.saveCurrentGlobalZOrder();
    node->setGlobalZOrder(static_cast<float>(dragGlobalZOrder));
    JTTipHelper::stopFingerDragTip(node);
    removeChildByName("fingerTips");
    return true;
}

void DecorationLayer::putDown(QXBase& decoration)
{
    touchedDecoration_ = nullptr;
    // A sticker deleted while in the hand has already had its global order reset, and must not be
    // saved or set swinging again.
    if (isLeaving(decoration))
        return;
    Node* node = decoration.nodeInstance();
    decoration.restoreSavedGlobalZOrder();

    if (!acceptsDrop(node->getWorldPosition(), resourceOf(decoration))) {
        // The index is looked up at the moment of the drop, because earlier deletions shift the
        // places in the group. A sticker not in its group gives an index equal to the group's
        // size, which deleteDecoration ignores.
        const Decorations group = getDecorations(decoration.getUserString());
        const auto index = std::ranges::find(group, node, &Ref<Node>::get) - group.begin();
        deleteDecoration(decoration.getUserString(), static_cast<int>(index));
        return;
    }

    // The other finger of a pinch may still be down.
    decoration.resetVariable();
    // A pinch may have turned the sticker, so its present angle becomes the resting one, before a
    // new swing starts to change it.
    decoration.saveCurrentRotation();
    if (decoration.getQXInstanceType() == QXInstanceType::Sprite)
        JTActionHelper::playClockSwingAction(node, swingPeriod);
    node->setLocalZOrder(kDecorationZ);
    autoSave();
}

// Deleting

void DecorationLayer::deleteDecoration(std::string_view category, int index, bool animated)
{
    // An unknown category gets an empty group here, so the range check below turns away any index,
    // including the -1 that deleteLatestDecoration passes for an empty group.
    Decorations& group = decorationsByCategory_[orCommon(category)];
    if (index < 0 || index >= std::ssize(group))
        return;
    // This reference keeps the node alive once the group has let go of it.
    const Ref<Node> node = group[index];
    group.erase(group.begin() + index);

    QXBase* decoration = convertToQXBase(node);
    decoration->noClickMoveEffect();
    decoration->setEnabled(false, true);
    // From here on isLeaving is true, so saving and copying pass over the sticker, and its place
    // in the category is already free.
    decoration->setIsSelected(true);
    node->setGlobalZOrder(0.f);
    if (Node* hint = node->getChildByName(JTTipHelper::kPinchFinger))
        hint->setVisible(false);

    if (animated) {
        // The throw leads away from the middle of the layer. On a layer of 400 by 200 a sticker at
        // (300, 200) gets the direction (100, 100), up and to the right. The position is read
        // after the anchor has moved to the sticker's middle.
        JTUtils::setNodeNewAnchorPoint(node, {0.5f, 0.5f});
        JTActionHelper::playThrowAction(node, node->getPosition() - getContentSize().center(), kThrowSeconds);
    } else {
        node->removeFromParent();
    }
    autoSave();
}

void DecorationLayer::deleteLatestDecoration(std::string_view category, bool animated)
{
    // Without orCommon an empty category would be counted over the whole layer, and the index
    // would not fit the common group.
    deleteDecoration(category, getDecorationsCount(orCommon(category)) - 1, animated);
}

void DecorationLayer::delteFirstDecoration(std::string_view category, bool animated)
{
    deleteDecoration(category, 0, animated);
}

void DecorationLayer::clear(bool withCleanup)
{
    // Stickers in flight go too. The maxima stay, and nothing is saved here.
    decoContainer_->removeAllChildren(withCleanup);
    decorationsByCategory_.clear();
}

void DecorationLayer::setDecorationsDeletingIsVisible(bool visible)
{
    // Stickers in flight are in no category any more, so they can only be reached through the
    // container.
    for (Node* node : decoContainer_->getChildren())
        if (const QXBase* decoration = convertToQXBase(node); decoration && isLeaving(*decoration))
            node->setVisible(visible);
}

// Files

bool DecorationLayer::saveToFile(std::string_view name) const
{
    Plist::Array entries;
    for (Node* node : decoContainer_->getChildren()) {
        const QXBase* decoration = convertToQXBase(node);
        if (!decoration || isLeaving(*decoration))
            continue;
        // An entry reads like star.png#{120.0,80.5}#30.000000#1.000000#common_category. As "#"
        // parts the fields, neither a resource nor a category may contain it. The resting angle is
        // written so that a save in mid-swing does not store a tilt.
        const Vec2 world = node->getWorldPosition();
        entries.emplace_back(fmt::format("{}#{{{:.1f},{:.1f}}}#{:f}#{:f}#{}", resourceOf(*decoration), world.x, world.y,
                                         restingRotation(*decoration), node->getScale(), decoration->getUserString()));
    }
    return Plist(Plist::Dict{{"decos", std::move(entries)}}).save(pathOf(name));
}

void DecorationLayer::autoSave() const
{
    if (autoSaveToFile_)
        saveToFile();
}

void DecorationLayer::addDecosFromFile(std::string_view name)
{
    // The order of the fields in an entry, as saveToFile writes them.
    enum Part { kResource, kPosition, kRotation, kScale, kCategory, kPartCount };

    // Saving on the way would replace the file by a part of itself.
    const bool autoSaves = std::exchange(autoSaveToFile_, false);
    const std::string path = pathOf(name);
    const Plist file = Plist::load(path);
    bool added = false;
    for (const Plist& entry : file["decos"].asArray()) {
        const std::vector<std::string> parts = QXUtils::split(entry.asString(), "#");
        // An entry without exactly five fields or with an unreadable position is skipped, and the
        // rest still load. The positions are world points, so the layer must be in its final place
        // before loading.
        auto world = parts.size() == kPartCount ? QXUtils::parsePositionString(parts[kPosition]) : std::nullopt;
        if (world && !isWithinReach(*world)) {
            mishaps::reportAbsurd(path);
            world.reset();
        }
        Node* node = world ? addDecoration(parts[kResource], *world, true, parts[kCategory], false) : nullptr;
        if (!node)
            continue;
        // addDecoration has just started a swing; a loaded sticker stands still at its stored
        // angle instead.
        stopSwinging(*convertToQXBase(node), Plist(parts[kRotation]).asFloat());
        // A sticker blown up past the screen would take every touch of the scene.
        float scale = Plist(parts[kScale]).asFloat(1.f);
        // Written as a negated range so that NaN, which fails both comparisons, is replaced by 1
        // too.
        if (!(scale > 0.f && scale <= kLargestStoredScale)) {
            mishaps::reportAbsurd(path);
            scale = 1.f;
        }
        node->setScale(scale);
        added = true;
    }
    // Saving waits until the setting is back. If nothing was added, the file is left as it is
    // rather than overwritten.
    autoSaveToFile_ = autoSaves;
    if (added)
        autoSave();
}

} // namespace mirel
