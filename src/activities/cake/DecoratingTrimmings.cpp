/*
 * Dresses the creamed cake and hands it to the next step. Menu taps and drops on the cake both end
 * in decorate, which sends stickers to addSticker and eyes, ears and horns to addSpecial, and
 * brings up the next button. The pieces live in decorationLayer_, where a worn one carries its
 * item number as its tag. initScrollDecorate has to run first, once patternSprite_ exists.
 * Pressing next sets finished_, which shuts out further changes from the menu, and handOverCake
 * then saves the cake.
 */
#include "activities/cake/Decorating.h"

#include "services/GameSaveData.h"
#include "services/animation/JTTipHelper.h"
#include "services/util/Particles.h"
#include "services/util/Placement.h"

#include <fmt/format.h>

#include <algorithm>

// The face, the ears, the horn and the stickers, and handing the cake over.

namespace mirel {
namespace {

constexpr std::string_view kEyes = "p004_eye";
constexpr std::string_view kHorns = "p004_horn";
constexpr std::string_view kEars = "p004_ear";
constexpr std::string_view kStickers = "p004_deco";
/// As in the menu.
constexpr std::array kCategories{kEyes, kHorns, kEars, kStickers};
constexpr float kCategorySpacing = 30.f;

constexpr int kDecorationLayerZ = 90;
constexpr int kEyesZ = 7;
constexpr int kHornZ = 8;
constexpr int kEarsZ = 9;
constexpr int kMostStickers = 100;
/// Above the cake's middle, as a share of half its height.
constexpr float kEyesRise = 0.2f;
/// Where the menu holds what is dragged out of it.
constexpr Vec2 kStickerFromFinger{-30.f, 30.f};
constexpr int kDecorationParticles = 8;

std::string resourceOf(const ItemIcon& icon)
{
    return ScrollBaseLayer::getItemConfig(&icon).resourcePath;
}

} // namespace

void P004_4::initScrollDecorate()
{
    decorationLayer_ = DecorationLayer::create(patternSprite_, true, true);
    decorationLayer_->setLocalZOrder(kDecorationLayerZ);
    decorationLayer_->setMaxDecorations(kMostStickers);
    for (const std::string_view category : {kEyes, kEars, kHorns})
        decorationLayer_->setMaxDecorations(1, category);

    decoMenu_ = ScrollDoubleLayer::create(_eDirection::Right, this);
    if (!decoMenu_)
        return;
    decoMenu_->initCategoryIcons({kCategories.begin(), kCategories.end()}, kCategorySpacing);
    decoMenu_->setLocalZOrder(kMenuZ);
    decoMenu_->onItemClicked = [this](ItemIcon* icon, QXTouchEvent*) { onDecorationClicked(*icon); };
    decoMenu_->onDragoutNodeEnded = [this](ItemIcon* icon, QXTouchEvent* event) {
        handleDecoreteDragEvent(*icon, event->touch.location);
        decoMenu_->resumeScroll(icon);
    };
    decoMenu_->updataCloseBtn();
    decoMenu_->showWithDragTip("p004_4_deco", decorationLayer_->getPosition(), 1.5f);
    if (isDecorationWished())
        runActionDelay(2.f, [this] { remindOfWish(); });
}

/// The menu cannot tell: it knows only the items of the open category, and none is open at first.
bool P004_4::isDecorationWished() const
{
    const std::string wish = GameSaveData::getInstance()->getSaveGuestNeedKey();
    // The underscore is part of the test, so that p004_eye_001 counts as eyes but a longer
    // category name beginning with p004_eye does not.
    return std::ranges::any_of(
        kCategories, [&](std::string_view category) { return wish.starts_with(fmt::format("{}_", category)); });
}

void P004_4::onDecorationClicked(const ItemIcon& icon)
{
    if (finished_)
        return;
    // Cancelling asks for the latest piece of the common category; eyes, ears and horns are added
    // under their own names and come off when their item is tapped again.
    if (icon.isCancelItem())
        decorationLayer_->deleteLatestDecoration(DecorationLayer::kCommonCategory);
    else
        decorate(icon, DecorationLayer::kRandomSpot);
}

void P004_4::handleDecoreteDragEvent(const ItemIcon& icon, Vec2 touch)
{
    if (finished_)
        return;
    const std::string& category = icon.getCategory();
    // The finger decides, not the dragged picture. The plain cake is hidden by now, but its box
    // still gives the area.
    if (plainCake_->getBoundingBox().contains(touch)) {
        // A touch at (400, 300) puts a sticker at (370, 330).
        decorate(icon, touch + kStickerFromFinger);
    } else if (category != kStickers) {
        // Pulling it out has marked it in the menu, in place of what the cake wears.
        const int worn = getWornItem(category);
        // Goes back to the worn item; with nothing worn it passes 0 and false.
        decoMenu_->setItemIsSelected(category, worn, worn != 0);
    }
}

void P004_4::decorate(const ItemIcon& icon, Vec2 world)
{
    if (icon.getCategory() == kStickers)
        addSticker(icon, world);
    else
        addSpecial(icon);
    hasDecorated_ = true;
    showNextButton();
    checkIsNeed(icon.getKey());
}

void P004_4::addSticker(const ItemIcon& icon, Vec2 world)
{
    if (const Node* sticker = decorationLayer_->addDecoration(resourceOf(icon), world)) {
        JTTipHelper::playFingerPinchTip(getGameNumber(), sceneJson_, sticker->getWorldPosition());
        playDecorateParticle(*sticker);
    }
}

int P004_4::getWornItem(std::string_view category) const
{
    const DecorationLayer::Decorations worn = decorationLayer_->getDecorations(category);
    // The tag is the item number that wear has set. Items count from 1, which leaves 0 free to
    // mean none.
    return worn.empty() ? 0 : worn.front()->getTag();
}

void P004_4::addSpecial(const ItemIcon& icon)
{
    const std::string& category = icon.getCategory();
    const int item = icon.getIndex();
    // Choosing the worn item again takes it off: with horn 3 on, horn 3 leaves the cake without a
    // horn, while horn 5 takes its place.
    if (getWornItem(category) == item)
        decorationLayer_->deleteLatestDecoration(category, false);
    else if (category == kEyes)
        wear(icon, aboveMiddle(kEyesRise), kEyesZ);
    else if (category == kEars)
        wear(icon, earPlaces_.at(item - 1)->getPosition(), kEarsZ);
    else
        wear(icon, hornPlaces_.at(item - 1)->getPosition(), kHornZ);
}

void P004_4::addEye(const ItemIcon& icon)
{
    // The layer exists only once the cream is finished; before that the call does nothing.
    if (decorationLayer_)
        wear(icon, aboveMiddle(0.15f), kEyesZ);
}

void P004_4::addEar(const ItemIcon& icon)
{
    if (decorationLayer_)
        wear(icon, aboveMiddle(0.85f), kEarsZ);
}

void P004_4::addHorn(const ItemIcon& icon)
{
    if (decorationLayer_)
        wear(icon, aboveMiddle(0.95f), kHornZ);
}

Vec2 P004_4::aboveMiddle(float share) const
{
    // A layer 400 high has a half height of 200, so a share of 0.2 lies 40 above its position.
    return decorationLayer_->getPosition() + Vec2{0.f, share * decorationLayer_->getContentSize().height / 2.f};
}

void P004_4::wear(const ItemIcon& icon, Vec2 place, int z)
{
    // The old piece goes first, since the category has room for just one.
    decorationLayer_->deleteLatestDecoration(icon.getCategory(), false);
    Node* node = decorationLayer_->addDecoration(resourceOf(icon), place, false, icon.getCategory());
    if (QXBase* decoration = QXBase::convertToQXBase(node)) {
        node->setLocalZOrder(z);
        node->setTag(icon.getIndex());
        // A worn piece keeps its place: it cannot be scaled, turned or touched.
        decoration->setZoomAble(false);
        decoration->setRotateAble(false);
        decoration->setEnabled(false, true);
        playDecorateParticle(*node);
    }
}

/// In the layout: whatever is beside the decoration counts as one, and would be served with the cake.
void P004_4::playDecorateParticle(const Node& decoration)
{
    // The bursts run through deco001 to deco008 in turn: the ninth finds a count of 8, and 8 % 8 +
    // 1 is 1 again.
    const int number = decorationsPlayed_++ % kDecorationParticles + 1;
    if (Node* burst = JTUtils::playParticle(fmt::format("deco{:03}", number), sceneJson_, kHeldZ))
        burst->setPosition(decoration.getWorldPosition());
}

void P004_4::onNextButtonClick(Node* node, QXTouchEvent* event)
{
    PBase::onNextButtonClick(node, event);
    // The order matters: without a decoration the exchange is not reached, so finished_ stays
    // false and a later press can still count. Once it is true, further presses stop here.
    if (!hasDecorated_ || std::exchange(finished_, true))
        return;

    decorationLayer_->setEnabled(false, true);
    decoMenu_->setEnabled(false, true);
    playSoundLater("Common:057", 0.4f);
    if (Node* pinchTip = sceneJson_->getChildByName(JTTipHelper::kPinchFinger))
        pinchTip->setVisible(false);
    for (const std::string_view name : {"change03", "fishtail001"})
        JTUtils::reorderNodeToOtherParent(JTUtils::playParticle(name, patternSprite_), this);
    runActionDelay(1.8f, [this] { handOverCake(); });
}

void P004_4::handOverCake()
{
    QXLayer* kept = QXLayer::create();
    // The new layer takes the old one's size, anchor and position, so that what moves across keeps
    // its place.
    kept->setContentSize(decorationLayer_->getContentSize());
    kept->setAnchorIgnored(false);
    kept->setAnchorPoint({0.5f, 0.5f});
    kept->setPosition(decorationLayer_->getPosition());
    sceneJson_->addChild(kept);

    // A copy stays on the screen while this scene fades.
    decorationLayer_->cloneToNode(sceneJson_, QXBase::kSameZOrder, false, true);
    GameUtils::layerChange(decorationLayer_, kept);
    GameSaveData::getInstance()->saveGameNode(kept);
    goOnTo(GameNumber::CakeServing);
}

} // namespace mirel
