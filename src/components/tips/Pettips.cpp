/*
 * Runs the reminders as endless action sequences, on one of three pets or on a bubble that the
 * scene supplies. Both ways share `bubble_`, `icon_` and the steps `reveal` and `celebrate`;
 * `takeSide` points the two members at a pet's parts, and `initJsonBubble` at the scene's.
 * `shown_` and `completed_` decide what may still start: completing needs an earlier showing, and
 * after it no reminder begins. The static checks compare item keys with the wish in the save data.
 */
#include "components/tips/Pettips.h"

#include "components/menus/ScrollBaseLayer.h"
#include "components/tips/Overlay.h"
#include "engine/actions/Actions.h"
#include "framework/layout/QXLayerJson.h"
#include "framework/util/Chance.h"
#include "services/Common.h"
#include "services/GameSaveData.h"
#include "services/util/Particles.h"
#include "services/util/Placement.h"

#include <fmt/format.h>

namespace mirel {
namespace {

constexpr float kFlightTime = 0.2f;
constexpr float kStayTime = 4.f;
constexpr float kAwayTime = 10.f;
constexpr float kCelebrationTime = 2.f;
constexpr float kBeyondScreen = 400.f;
constexpr float kIconGrowth = 1.7f;

} // namespace

bool Pettips::init(std::string_view iconPath, std::string_view standIn)
{
    iconPath_ = iconPath;
    QXLayerJson* layout = QXLayerJson::create("game/json/pettips.json");
    if (!layout)
        return false;
    addChild(layout);
    const GameSaveData* save = GameSaveData::getInstance();
    const std::string pet = save->isHadPets() ? save->getSavePetsName() : std::string(standIn);
    if (!makeAngel(layout->getSubSkeleton("angelleft"), pet, SKE_DIR::Left) ||
        !makeAngel(layout->getSubSkeleton("angelright"), pet, SKE_DIR::Right) ||
        !makeAngel(layout->getSubSkeleton("angelup"), pet, SKE_DIR::Up))
        return false;

    // Chosen before the lines below, because `getAngel` and `fitToScreen` both go by `side_`.
    side_ = SKE_DIR{QXUtils::randomInt(static_cast<int>(angels_.size()))};
    getAngel()->setSavedPosition(fitToScreen(getAngel()->getPosition()));
    takeSide(side_);
    return true;
}

// Puts a pet in the placeholder's stead and hands it the placeholder's children, so that bubble
// and icon fly along with it. It fails when "air" or "icon" is missing, since `takeSide` uses both
// without a check.
bool Pettips::makeAngel(Node* placeholder, std::string_view pet, SKE_DIR side)
{
    Model* angel = placeholder ? Model::create(placeholder, pet) : nullptr;
    if (!angel)
        return false;

    for (Node* part : Children(placeholder->getChildren()))
        GameUtils::layerChange(part, angel);
    placeholder->setVisible(false);
    angel->setVisible(false);
    angels_.at(static_cast<std::size_t>(side)) = angel;
    return angel->getChildByName<QXSkeletonAnimation>("air") && angel->getChildByName<QXSprite>("icon");
}

void Pettips::takeSide(SKE_DIR side)
{
    // This is still the pet of the old side. It must be stopped and hidden before `side_` changes,
    // or it would stay on the screen beside the new one.
    getAngel()->stopAllActions();
    getAngel()->setVisible(false);
    side_ = side;

    Model* angel = getAngel();
    angel->setPosition(getHidePosition());
    bubble_ = angel->getChildByName<QXSkeletonAnimation>("air");
    icon_ = angel->getChildByName<QXSprite>("icon");
    icon_->loadSpriteTexture(iconPath_, false);
    // Reckoned from the saved scale, so repeated calls do not add up: a saved 0.5 gives 0.85 each
    // time.
    icon_->setScale(kIconGrowth * icon_->getSavedScale());
    closeBubble();
    // Or it would be seen shrinking as the pet flies in.
    QXSkeletonAnimation::seekAnimation(bubble_->getCurrent(), bubble_->getAnimationDuration("aniEnd"));
}

Vec2 Pettips::fitToScreen(Vec2 position) const
{
    const Vec2 corner = Common::getVisibleOrigin();
    return position + (side_ == SKE_DIR::Up ? Vec2{0.f, corner.y} : Vec2{corner.x, 0.f});
}

// Only one coordinate differs from the shown place, so the pet flies in a straight line. On a
// screen from x 0 to 1000, the left pet waits at -400 and the right one at 1400.
Vec2 Pettips::getHidePosition() const
{
    const Rect screen = Common::getVisibleRect();
    const Vec2 shown = getAngel()->getSavedPosition();
    switch (side_) {
    case SKE_DIR::Left: return {screen.minX() - kBeyondScreen, shown.y};
    case SKE_DIR::Right: return {screen.maxX() + kBeyondScreen, shown.y};
    default: return {shown.x, screen.maxY() + kBeyondScreen};
    }
}

// The wish

bool Pettips::isRightItem(std::string_view key)
{
    // Without the first test, an empty key would match an empty wish.
    return !key.empty() && key == GameSaveData::getInstance()->getSaveGuestNeedKey();
}

bool Pettips::isNeedShowPettips(ScrollBaseLayer* menu)
{
    const std::string wish = GameSaveData::getInstance()->getSaveGuestNeedKey();
    return menu && !wish.empty() && menu->isContainIconInScorll(wish);
}

bool Pettips::isNeedShowPettips(GameNumber game, const Node* parent)
{
    return parent && std::ranges::any_of(parent->getChildren(), [game](const Node* child) {
               // The number is padded to three digits: 4 and a child named "cream_3" give
               // "p004_cream_3".
               return isRightItem(fmt::format("p{:03}_{}", toInt(game), child->getName()));
           });
}

// The flying pet

void Pettips::show(SKE_DIR side)
{
    // Tested here too, because `takeSide` would cut off a celebration that is under way.
    if (completed_)
        return;
    takeSide(side);
    show();
}

void Pettips::show()
{
    if (completed_)
        return;
    shown_ = true;
    Model* angel = getAngel();
    angel->setVisible(true);
    angel->stopAllActions();
    // One round takes 14.4 seconds and the opening of the bubble: 0.2 in, 4 of staying, 0.2 out
    // and 10 away. The bubble closes only after the flight out, when the pet is off the screen.
    angel->runAction(forever(
        sequence(flyIn(), reveal(), delay(kStayTime), flyOut(), call([this] { closeBubble(); }), delay(kAwayTime))));
}

void Pettips::hide()
{
    if (!shown_ || completed_)
        return;
    // The bubble keeps its state, and `bubbleShown_` with it, so that a later `complete` knows
    // whether to open it.
    getAngel()->stopAllActions();
    getAngel()->runAction(flyOut());
}

void Pettips::complete()
{
    // The order matters: before the first showing the test stops at `shown_`, and `completed_` is
    // not set.
    if (!shown_ || std::exchange(completed_, true))
        return;
    getAngel()->stopAllActions();
    getAngel()->runAction(sequence(flyIn(), celebrate(), flyOut(), call([this] { hideBubbleAndIcon(); })));
}

Action* Pettips::flyIn() const
{
    return moveTo(kFlightTime, getAngel()->getSavedPosition());
}

Action* Pettips::flyOut() const
{
    return moveTo(kFlightTime, getHidePosition());
}

// A scene's own bubble

void Pettips::initJsonBubble(QXSkeletonAnimation* bubble, QXSprite* icon)
{
    if (!bubble || !icon)
        return;
    bubble_ = bubble;
    icon_ = icon;
    // The layer is looked at only here, so `setHideLayer` has to come before this call for the
    // bubble to be moved into it.
    if (hideLayer_) {
        GameUtils::layerChange(bubble, hideLayer_);
        GameUtils::layerChange(icon, hideLayer_);
    }
    hideBubbleAndIcon();
}

void Pettips::show2()
{
    if (completed_)
        return;
    shown_ = true;
    icon_->loadSpriteTexture(iconPath_, false);
    bubble_->stopAllActions();
    bubble_->runAction(forever(sequence(reveal(), after(kStayTime, [this] { closeBubble(); }), delay(kAwayTime))));
}

void Pettips::hide2()
{
    bubble_->stopAllActions();
    // A closed bubble would have to open in order to close again.
    if (bubbleShown_)
        closeBubble();
}

void Pettips::complete2()
{
    if (!shown_ || std::exchange(completed_, true))
        return;
    bubble_->stopAllActions();
    // `celebrate` ends by starting the closing animation; hiding waits for its length so that it
    // can be seen.
    bubble_->runAction(
        sequence(celebrate(), after(bubble_->getAnimationDuration("aniEnd"), [this] { hideBubbleAndIcon(); })));
}

void Pettips::setHideLayerVisible(bool visible)
{
    if (hideLayer_)
        hideLayer_->setVisible(visible);
}

// The bubble, whoever's it is

Action* Pettips::reveal()
{
    return sequence(call([this] { openBubble(); }),
                    after(getOpeningTime(*bubble_), [this] { icon_->setVisible(true); }));
}

Action* Pettips::celebrate()
{
    const auto cheer = [this] {
        // The reminder may have been stopped after the bubble opened but before its icon appeared.
        icon_->setVisible(true);
        Common::sound.play("Common:039");
    };
    // The choice is made while the sequence is built, not when it runs. Callers therefore stop the
    // old reminder first, so that it cannot open or close the bubble in between.
    return sequence(bubbleShown_ ? call(cheer) : reveal(),
                    call([this] { GameUtils::playParticle(icon_, "particles/icon.plist"); }),
                    after(kCelebrationTime, [this] { closeBubble(); }));
}

void Pettips::openBubble()
{
    bubbleShown_ = true;
    bubble_->setVisible(true);
    openThoughtBubble(*bubble_);
}

void Pettips::closeBubble()
{
    // The icon goes at once while the bubble plays its closing. The bubble node itself stays
    // visible until `hideBubbleAndIcon`.
    bubbleShown_ = false;
    bubble_->playAnimation("aniEnd");
    icon_->setVisible(false);
}

void Pettips::hideBubbleAndIcon()
{
    bubble_->setVisible(false);
    icon_->setVisible(false);
}

} // namespace mirel
