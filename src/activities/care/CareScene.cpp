/*
 * Gives the care scenes their common ground: the layout and the pet, the pet's antics, voice and
 * touches, the sliding of props and the hint arrow. initStage() has to succeed first, because the
 * pet and sound methods use the pet and the scene unchecked. A prop's saved place links the rest:
 * park() records it before moving the prop off screen, and sendBack() returns the prop to it. A
 * prop that is picked up or sent back stays untouchable until the caller enables it again.
 */
#include "activities/care/CareScene.h"

#include "components/util/MyUtils.h"
#include "config/SoundTemplate.h"
#include "engine/actions/Actions.h"
#include "services/Common.h"
#include "services/GameSaveData.h"
#include "services/animation/JTTipHelper.h"
#include "services/util/Pacing.h"
#include "services/util/Particles.h"

#include <fmt/format.h>

namespace mirel {
namespace {

constexpr int kLaterTipDelay = 6;
constexpr int kFidgetInterval = 12;
constexpr float kSlideWait = 0.5f;
constexpr float kSlideSeconds = 0.5f;

/// For the pets whose faces sit higher or lower than the others'.
constexpr std::pair<std::string_view, Vec2> kDirtAnchors[] = {
    {"sheep", {0.5f, 0.4f}},
    {"kitty", {0.5f, 0.55f}},
    {"cow", {0.5f, 0.55f}},
};

} // namespace

bool CareScene::initStage(std::string_view layout)
{
    initSceneJson(layout);
    // A missing scene gives a missing placeholder, so the one test below covers both.
    petPlaceholder_ = sceneJson_ ? sceneJson_->getSubSkeleton("pet") : nullptr;
    if (!petPlaceholder_)
        return false;
    petPlaceholder_->setVisible(false);

    petModel_ = MyUtils::CreateApet(nullptr, petPlaceholder_, GameSaveData::getInstance()->getSavePetsIndex());
    if (!petModel_)
        return false;
    petModel_->isPlayAutoVoice = true;
    petModel_->isPlayClickVoice = true;
    petModel_->getSkeleton()->setSkin("default");
    return true;
}

void CareScene::playSoundLater(float seconds, std::string_view key) const
{
    sceneJson_->runAction(sequence(delay(seconds), Common::soundAction(key)));
}

ParticleSystem* CareScene::playParticleAt(std::string_view file, Node* parent, Vec2 point, int z, float scale)
{
    ParticleSystem* effect = JTUtils::playParticle(file, parent, z);
    // Null is passed on to the caller when no effect was made.
    if (effect) {
        effect->setPosition(point);
        effect->setScale(scale);
    }
    return effect;
}

// The pet

void CareScene::letPetPlay() const
{
    const Model::Names antics{"aniHappy", "aniClick"};
    petModel_->setClickAnimationNames(antics);
    petModel_->setAutoAnimationNames(antics);
    petModel_->setAutoAnimationEnable(true, 0.f, kFidgetInterval);
    petModel_->setClickAnimationEnable(true);
}

void CareScene::playPetVoice(int number) const
{
    JTUtils::playVoice(petCallKey(petModel_->getModelName(), number));
}

void CareScene::hangDirt(QXSprite* onHead, QXSprite* onBody) const
{
    // A pet that is not in the table keeps the anchor the sprite already has.
    for (const auto& [pet, anchor] : kDirtAnchors) {
        if (pet == petModel_->getModelName())
            onHead->setAnchorPoint(anchor);
    }
    MyUtils::initHangingPoint(onHead, petModel_.get(), "waterh");
    MyUtils::initHangingPoint(onBody, petModel_.get(), "waterb");
}

void CareScene::handlePetTouches()
{
    handleTouches(*petModel_, &CareScene::onPetTouchBegin, &CareScene::onPetTouchMove, &CareScene::onPetTouchEnd);
}

// Props

void CareScene::park(QXBase& prop, float distance) const
{
    // Saved first; after the move the place on screen would be lost.
    prop.saveCurrentProperties();
    prop.nodeInstance()->setPositionX(visibleRect_.maxX() + distance);
}

void CareScene::slideIn(Node* prop, Vec2 to, Callback done)
{
    MyUtils::moveInItem(prop, prop->getPosition(), to, kSlideWait, kSlideSeconds, std::move(done));
}

void CareScene::slideOut(Node* prop, Callback done) const
{
    const Vec2 away{visibleRect_.maxX() + kParked, prop->getPositionY()};
    MyUtils::moveOutItem(prop, prop->getPosition(), away, kSlideWait, kSlideSeconds, std::move(done));
}

void CareScene::pickUp(QXBase& prop)
{
    prop.setEnabled(false, true);
    prop.nodeInstance()->stopAllActions();
    ArrowTipStop();
}

void CareScene::sendBack(QXBase& prop, Callback then)
{
    prop.setEnabled(false, true);
    // Cancels whatever still moves the prop, such as the short move to the finger in
    // P007Care002::pickUpAt(), which would pull against the way home.
    prop.nodeInstance()->stopAllActions();
    prop.nodeInstance()->runAction(sequence(moveTo(kReturnSeconds, prop.getSavedPosition()), call(std::move(then))));
}

// The hint

void CareScene::ArrowTip(Vec2 from, Vec2 to)
{
    // exchange() gives this hint the delay set so far and leaves 6 behind for the one after it.
    MyUtils::ArrowTip(this, from, to, static_cast<float>(std::exchange(tipDelay_, kLaterTipDelay)));
}

void CareScene::ArrowTipStop()
{
    MyUtils::stopArrowTip(this);
}

} // namespace mirel
