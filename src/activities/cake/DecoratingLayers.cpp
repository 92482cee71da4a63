/*
 * Has five layers dragged from a menu onto a guide picture until the cake stands. A drop goes
 * through handleDragEvent, which accepts it only at that item's own place and notes it in
 * placedLayers_; the fifth one calls endMoveCake, which swaps the stack for the plain cake and
 * starts the cream. A tap or a new drop restarts the wait for the drag tip, while pulling a layer
 * out stops it.
 */
#include "activities/cake/Decorating.h"

#include "engine/actions/Actions.h"
#include "services/Common.h"
#include "services/GameSaveData.h"
#include "services/animation/Interaction.h"
#include "services/animation/JTActionHelper.h"
#include "services/animation/JTTipHelper.h"
#include "services/util/Particles.h"
#include "services/util/Placement.h"

// Stacking the five layers.

namespace mirel {
namespace {

constexpr std::string_view kLayerCategory = "p004_bing";
/// Where each item of the menu goes, counted from the top of the cake.
constexpr std::array kSlotOfItem{1, 3, 0, 4, 2};
constexpr int kMiddleSlot = 2;
constexpr int kLayerZStep = 100;
/// The part of the guide's height that is the cake's top, seen from above.
constexpr float kTopFaceHeight = 90.f;

constexpr int kLayerTipTag = 4401;
constexpr Vec2 kTipBelowPlace{0.f, -24.f};
constexpr int kStackedStars = 2;

} // namespace

void P004_4::initLayerMenu()
{
    layerMenu_ = ScrollLayer::create(_eDirection::Right, kLayerCategory, this);
    if (!layerMenu_)
        return;
    layerMenu_->onItemClicked = [this](ItemIcon* icon, QXTouchEvent* event) {
        flashTappedLayer(*icon, event);
        cakeMoveTips();
    };
    layerMenu_->onDragoutNodeCreated = [this](ItemIcon* icon, QXTouchEvent* event) {
        Interaction::move(icon->getDragoutNode(), NVAniTypeMove::Linear, layerMenu_->toLocal(event->touch.location));
        stopLayerTip();
    };
    layerMenu_->onDragoutNodeEnded = [this](Ref<ItemIcon> icon, QXTouchEvent* event) {
        handleDragEvent(*icon, event->touch.location);
        layerMenu_->resumeScroll(icon);
    };
    layerMenu_->updataCloseBtn();
}

void P004_4::offerLayers()
{
    std::vector<Vec2> targets;
    for (int item = 1; item <= kLayers; ++item)
        targets.push_back(getLayerPlace(item) + kTipBelowPlace);
    if (layerMenu_)
        layerMenu_->showWithDragTip("", std::move(targets), 1.f);
}

Vec2 P004_4::getLayerPlace(int item) const
{
    // The slots are evenly spaced about the middle one. For a guide 590 high a step is (590 - 90)
    // / 5 = 100, so item 3 in slot 0 lies 200 above the guide's position and item 4 in slot 4 lies
    // 200 below it.
    const float step = (colorHint_->getBoundingBox().height - kTopFaceHeight) / kLayers;
    return colorHint_->getPosition() + Vec2{0.f, step * static_cast<float>(kMiddleSlot - kSlotOfItem.at(item - 1))};
}

/// A tap places nothing; the ghost shows that the layer comes loose.
void P004_4::flashTappedLayer(ItemIcon& icon, const QXTouchEvent* event)
{
    Node* ghost = icon.cloneToNode(layerMenu_, kHeldZ)->nodeInstance();
    ghost->setScale(1.25f * ghost->getScale());
    if (event)
        ghost->setPosition(layerMenu_->toLocal(event->touch.location));
    ghost->runAction(sequence(fadeOut(0.5f), removeSelf()));
}

void P004_4::handleDragEvent(const ItemIcon& icon, Vec2 touch)
{
    const int item = icon.getIndex();
    QXBase* dragged = QXBase::convertToQXBase(icon.getDragoutNode());
    if (!dragged || placedLayers_.contains(item))
        return;
    cakeMoveTips();

    QXBase* copy = dragged->clone();
    Node* layer = copy->nodeInstance();
    // The copy is put at its goal before the test, so its box there is what the touch has to hit.
    // After a miss it is dropped without having joined the layout.
    layer->setPosition(getLayerPlace(item));
    layer->setScale(1.f);
    layer->setOpacity(kOpaque);
    if (!layer->getBoundingBox().contains(touch)) {
        if (!Common::sound.isPlaying("P004:005"))
            Common::sound.play("P004:005");
        return;
    }

    // Higher slots cover lower ones: item 3 in slot 0 gets 500, item 4 in slot 4 gets 100.
    sceneJson_->addChild(layer, kLayerZStep * (kLayers - kSlotOfItem.at(item - 1)), icon.getKey() + "_placed");
    placedLayers_[item] = layer;
    copy->saveCurrentProperties();
    JTActionHelper::playBounceAction(layer);
    JTUtils::reorderNodeToOtherParent(JTUtils::playParticle("magic004", layer), sceneJson_, kHeldZ);
    Common::sound.play("Common:056");
    layerMenu_->removeScrollItem(kLayerCategory, item);

    // The map holds an item once, so the count reaches five only with five different layers.
    if (std::ssize(placedLayers_) == kLayers)
        endMoveCake();
}

/// By its tag alone: the scene's other pending steps, such as the way home, must go on.
void P004_4::stopLayerTip()
{
    stopActionByTag(kLayerTipTag);
    layerMenu_->stopDragTip();
    JTTipHelper::stopFingerDragTip2(layerMenu_);
}

void P004_4::cakeMoveTips()
{
    stopLayerTip();
    runAction(after(1.5f, [this] { layerMenu_->showDragTip(); }), kLayerTipTag);
}

void P004_4::endMoveCake()
{
    playSoundLater("Common:057", 0.5f);
    GameSaveData::getInstance()->setp004HeartNum(kStackedStars);
    starBar_->lightToStar(kStackedStars);

    // A reminder still waiting would otherwise bring its tip back after the menu has gone.
    stopLayerTip();
    layerMenu_->hide();
    sponge_->setVisible(false);
    plainCake_->setVisible(true);
    JTUtils::playParticle("004cover", plainCake_);
    // The stack stays a moment longer under the cover effect. The guide is hidden, not removed,
    // because offerTools still takes its position as the end of the cream tip.
    runActionDelay(0.2f, [this] {
        colorHint_->setVisible(false);
        for (const auto& [item, layer] : placedLayers_)
            layer->removeFromParent();
    });
    startScrawlCake();
}

} // namespace mirel
