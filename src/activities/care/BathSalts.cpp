// The bath salts: four shelves come down, and the one salt that is chosen colours the water.

#include "activities/care/Bath.h"

#include "components/tips/Pettips.h"
#include "engine/actions/Actions.h"
#include "services/Common.h"
#include "services/GameSaveData.h"
#include "services/animation/Interaction.h"
#include "services/animation/JTActionHelper.h"
#include "services/util/Collision.h"
#include "services/util/Placement.h"

#include <fmt/format.h>

#include <algorithm>

namespace mirel {
namespace {

constexpr float kShelfInterval = 0.2f;
constexpr int kHeldShelfZ = 900;
constexpr int kShelfZ = 200;
constexpr int kDroppedSaltZ = 99999;
constexpr int kPaidSaltZ = 9999;
constexpr int kRaisedBathZ = 999;

constexpr Vec2 kBathBottom{0.f, -200.f}; // from the bath's front
constexpr float kDissolveSeconds = 3.f;

} // namespace

// Calls itself through a timer, with shelfInIndex_ as its place in the row. The shelves set off at
// 0, 0.2, 0.4 and 0.6 seconds and take one second each, so offerSalts(), at 0.8, comes before even
// the first has arrived.
void P007Care002::ColorbottlesIn()
{
    if (shelfInIndex_ == kSalts) {
        offerSalts();
        return;
    }
    playSoundLater(0.9f, "P007:009");
    QXSprite* shelf = salts_[shelfInIndex_].shelf;
    shelf->runAction(moveTo(1.f, shelf->getSavedPosition()));
    later(kShelfInterval, [this] {
        ++shelfInIndex_;
        ColorbottlesIn();
    });
}

void P007Care002::offerSalts()
{
    // The flag is read when the time is up and not now, since a salt may have gone in during that
    // second and a half.
    later(1.5f, [this] {
        const auto isWished = [this](const Salt& salt) {
            return Pettips::isNeedShowPettips(getStarGameNumber(), salt.shelf);
        };
        if (pettips_ && !isSaltIn_ && std::ranges::any_of(salts_, isWished))
            pettips_->show(SKE_DIR::Up);
    });
    for (const Salt& salt : salts_) {
        salt.ball->setEnabled(true, true);
        Interaction::idle(salt.ball, NVAniTypeIdle::Pulse);
    }
    Common::sound.play("P007:001");
    pointAtSalts();
}

void P007Care002::pointAtSalts()
{
    // By its saved place: at the first hint the shelf is still coming down.
    ArrowTip(sceneJson_->toWorld(salts_.front().shelf->getSavedPosition()), bath_->getWorldPosition());
}

void P007Care002::ColorbottlesOut()
{
    if (shelfOutIndex_ == kSalts) {
        // With a dropped salt this makes 3.8 seconds from the moment it reaches the bath: 0.8 for
        // the shelves and 3 here. The salt sinks for 0.2 and its pattern fades in for 3, so the
        // colour is complete before the pet's step starts.
        water_->runActionDelay(3.f, [this] { startStep(Step::Pet); });
        return;
    }
    QXSprite* shelf = salts_[shelfOutIndex_].shelf;
    shelf->stopAllActions();
    shelf->runAction(moveTo(0.5f, {shelf->getPositionX(), visibleRect_.maxY() + kParked}));
    later(kShelfInterval, [this] {
        ++shelfOutIndex_;
        ColorbottlesOut();
    });
}

// Choosing one

bool P007Care002::onBathSaltTouchBegin(Node* node, QXTouchEvent* /*event*/)
{
    ArrowTipStop();
    // The ball is ordered together with its shelf, so the whole shelf is raised to keep the
    // dragged ball over the others.
    salts_.at(node->getTag()).shelf->setLocalZOrder(kHeldShelfZ);
    if (TzClickItem(node))
        return false;
    node->stopActionByTag(JTActionHelper::kSuspenTag);
    Common::sound.play("Common:009");
    return true;
}

void P007Care002::onBathSaltTouchEnd(Node* node, QXTouchEvent* /*event*/)
{
    const Salt& salt = salts_.at(node->getTag());
    salt.shelf->setLocalZOrder(kShelfZ);
    if (GameUtils::isNodeIntersectOtherNode(bath_, node)) {
        tossIn(salt, SaltWay::Dropped);
        return;
    }

    QXSprite* ball = salt.ball;
    ball->setEnabled(false, true);
    ball->runAction(moveTo(kReturnSeconds, ball->getSavedPosition()));
    // As long as the move home, so the ball is enabled again only once it is back on its shelf.
    later(kReturnSeconds, [this, ball] {
        // Another may have gone in meanwhile, and a second one would run every later step twice.
        if (isSaltIn_)
            return;
        ball->setEnabled(true, true);
        pointAtSalts();
        JTActionHelper::playSuspenAction(ball);
    });
}

void P007Care002::enableItemClicked(UnlockType outcome, const std::string& /*itemName*/, int index)
{
    // The index counts from 1 here, so 1 means salts_[0]. Any other outcome leaves the salts as
    // they are.
    if (outcome == UnlockType::Paid)
        tossIn(salts_.at(index - 1), SaltWay::Paid);
}

void P007Care002::checkIsNeed(const QXSprite* salt)
{
    if (!pettips_ || !Pettips::isRightItem("p007_" + salt->getName()))
        return;
    pettips_->complete();
    starBar_->lightToStar(2);
    // finishRinsing() reads this 2 back to decide whether the third star is earned.
    GameSaveData::getInstance()->setDdata(kStarsKey, 2);
}

// Into the water

void P007Care002::tossIn(const Salt& salt, SaltWay way)
{
    // exchange() sets the flag and hands back its old value, so the first salt goes on and a later
    // one, dropped or paid for, stops here.
    if (std::exchange(isSaltIn_, true))
        return;
    checkIsNeed(salt.ball);
    if (pettips_)
        pettips_->hide();
    ArrowTipStop();
    for (const Salt& each : salts_) {
        each.ball->stopAllActions();
        each.ball->setEnabled(false, true);
        // One that was still on its way back would dangle into the picture when its shelf has gone.
        if (&each != &salt)
            each.ball->restoreSavedPosition();
    }

    // The ball leaves its shelf before the shelf goes up, and joins the scene, in whose space the
    // flight's target is given.
    GameUtils::layerChange(salt.ball, sceneJson_);
    salt.ball->setLocalZOrder(way == SaltWay::Dropped ? kDroppedSaltZ : kPaidSaltZ);
    Common::sound.play("P007:018");
    // The salt is caught by reference, here and on through to dissolve(). That holds only while
    // salts_ does not grow, and it is filled just once, in findNodes().
    const auto arrive = [this, &salt, way] {
        sink(salt, way);
        if (way == SaltWay::Dropped)
            ColorbottlesOut();
        else
            later(1.f, [this] { ColorbottlesOut(); });
    };
    salt.ball->runAction(sequence(moveTo(0.5f, sceneJson_->toLocal(bathFront_->getWorldPosition())), call(arrive)));
}

void P007Care002::sink(const Salt& salt, SaltWay way)
{
    bath_->setLocalZOrder(kRaisedBathZ);
    GameUtils::layerChange(salt.ball, bath_);
    salt.ball->setScale(0.7f);
    salt.ball->setLocalZOrder(bathFront_->getLocalZOrder() - 2);
    salt.ball->runAction(sequence(moveTo(0.2f, bathFront_->getPosition() + kBathBottom),
                                  call([this, &salt, way] { dissolve(salt, way); })));
}

void P007Care002::dissolve(const Salt& salt, SaltWay way)
{
    Common::sound.play("P007:010");
    salt.ball->runAction(sequence(delay(0.5f), Common::soundAction("P007:011")));
    // Hidden and not removed: the ball still has the delayed sound to play, and its tag is read
    // below.
    salt.ball->setVisible(false);
    const Vec2 surface = pattern_->getPosition() + Vec2{0.f, way == SaltWay::Dropped ? 10.f : 0.f};
    const Weak<ParticleSystem> fruit =
        playParticleAt("particles/016fruit001.plist", bath_, surface, bathFront_->getLocalZOrder() - 1);

    // The timers below take copies of this list, so the effects started after one second are the
    // same ones that are stopped after three.
    Effects foam{melt_, salt.fizz};
    if (way == SaltWay::Dropped)
        foam.push_back(extraMelt_);
    later(1.f, [fruit, foam] {
        if (fruit)
            fruit->stopSystem();
        for (ParticleSystem* effect : foam)
            effect->resetSystem();
    });

    // Ends the raising done in sink(), and puts the bath behind the pet, whose step comes next.
    bath_->setLocalZOrder(petPanel_->getLocalZOrder() - 1);
    pattern_->loadSpriteTexture(fmt::format("game/03_minigames/p007/pattern/00{}.png", salt.ball->getTag() + 1));
    pattern_->setVisible(true);
    pattern_->runAction(fadeIn(kDissolveSeconds));
    later(kDissolveSeconds, [this, foam] {
        for (ParticleSystem* effect : foam)
            effect->stopSystem();
        steam_->resetSystem();
        sceneJson_->playAnimation("patternwater", false, true);
    });
}

} // namespace mirel
