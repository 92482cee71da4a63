/*
 * Seats one guest and takes it through its meal. After half a second the helping appears, followed
 * by a hint; dropped on the mouth area it is eaten, the guest rejoices, and onSatisfied tells the
 * owner that it wants to go. Figure, helping and dish are not children of this node, so
 * removePet() has to take each of them away. The owner must set onSwallowed before the helping is
 * dropped, because playEatAnim() reads it at that moment.
 */
#include "activities/cake/Pet.h"

#include "activities/cake/CakeScene.h"
#include "config/SoundTemplate.h"
#include "engine/actions/Actions.h"
#include "engine/core/Random.h"
#include "services/Common.h"
#include "services/GameSaveData.h"
#include "services/animation/JTTipHelper.h"
#include "services/util/Collision.h"
#include "services/util/Particles.h"

#include <fmt/format.h>

namespace mirel {
namespace {

constexpr int kFidgetInterval = 12;
constexpr int kTipTag = 4501;
constexpr Vec2 kTipLift{0.f, 90.f};
constexpr float kShortestJoy = 1.7f;
constexpr int kHappyVoices = 2;

} // namespace

// Without a model it fails before the layout is touched. The pet joins the layout ahead of
// seatModel(), which adds the figure through getParent().
bool Pet::init(Node* layout, const Seat& seat, Model* model, int item)
{
    if (!model)
        return false;
    item_ = item;
    model_ = model;
    mouthArea_ = seat.mouthArea;
    layout->addChild(this);
    seatModel(seat);
    cutHelping(seat);

    dish_ = seat.dish->clone(false, true)->nodeInstance();
    dish_->setVisible(false);
    dish_->setPosition(seat.dishPosition);
    seat.dish->getParent()->addChild(dish_, seat.dish->getLocalZOrder());

    runAction(after(0.5f, [this] { showCake(); }));
    return true;
}

void Pet::onEnterTransitionDidFinish()
{
    Node::onEnterTransitionDidFinish();
    Common::sound.play("P004:029");
}

void Pet::seatModel(const Seat& seat)
{
    model_->setPosition(seat.figurePosition);
    model_->setScale(seat.figure->getScale());
    model_->setClickAnimationFromConfig();
    model_->setClickAnimationEnable(true);
    model_->setAutoAnimationFromConfig();
    model_->setAutoAnimationEnable(true, 0.f, kFidgetInterval);
    model_->clickParticleName = "love.plist";
    model_->isPlayAutoVoice = true;
    model_->isPlayClickVoice = true;
    getParent()->addChild(model_, seat.figure->getLocalZOrder());
}

/// A small copy of the child's cake; a plain one when none has been made.
void Pet::cutHelping(const Seat& seat)
{
    const GameSaveData* save = GameSaveData::getInstance();
    helping_ = dynamic_cast<QXSprite*>(seat.cake->clone(false, true));
    if (const int cream = save->getp004CakeIndex(); cream > 0)
        helping_->loadSpriteTexture(getCreamPatternFile(cream), false);
    helping_->setVisible(false);
    helping_->setPosition(seat.cakePosition);
    // What is saved here is the helping's home: the hint starts there, a missed drop flies back
    // there, and showCake() reads the scale.
    helping_->saveCurrentProperties();
    seat.cake->getParent()->addChild(helping_, seat.cake->getLocalZOrder(), getModelName() + "_helping");

    if (QXBase* decorations = QXBase::convertToQXBase(save->getGameNode())) {
        // The saved node itself is moved and scaled to match before it is copied, so this is done
        // anew for each helping.
        decorations->nodeInstance()->setPosition(helping_->getWorldPosition());
        decorations->nodeInstance()->setScale(helping_->getScale());
        decorations->cloneToNode(helping_, QXBase::kSameZOrder, false, true);
    }

    helping_->noClickMoveEffect();
    helping_->setOnTouchAble([this](Node*, QXTouchEvent*) {
        stopEatDragTip();
        // Ends a flight home that may still be running, which would pull the helping away from the
        // finger.
        helping_->stopAllActions();
        return true;
    });
    helping_->setMoveAble(true);
    helping_->setOnTouchEnded([this](Node*, QXTouchEvent*) { onThingTouchEnd(); });
}

void Pet::showCake()
{
    helping_->setVisible(true);
    dish_->setVisible(true);
    playEatDragTip();
    // The sparkles are a child of the helping and take on its scale, which the inverse cancels:
    // for a helping at 0.5 they get 2, and 0.5 times 2 is 1.
    if (Node* sparkles = JTUtils::playParticle("magic", helping_))
        sparkles->setScale(1.f / helping_->getSavedScale());
}

void Pet::playEatDragTip()
{
    if (!helping_->isEnabled() || helping_->isTouching())
        return;
    stopEatDragTip();
    const Vec2 home = helping_->getSavedPosition();
    runAction(after(1.5f, [this, home] { JTTipHelper::playFingerDragTip(getParent(), home, home + kTipLift); }),
              kTipTag);
}

// The hint may still be waiting or already on show, so both are stopped.
void Pet::stopEatDragTip()
{
    stopActionByTag(kTipTag);
    JTTipHelper::stopFingerDragTip(getParent());
}

void Pet::disableEatDrag()
{
    helping_->setEnabled(false, true);
    stopEatDragTip();
}

void Pet::onThingTouchEnd()
{
    if (GameUtils::isNodeIntersectOtherNode(helping_, mouthArea_)) {
        playEatAnim();
    } else {
        helping_->runAction(moveTo(0.8f, helping_->getSavedPosition()));
        playEatDragTip();
    }
}

void Pet::playEatAnim()
{
    const auto chew = [this] {
        model_->playAnimation("aniEat", false);
        Common::sound.play("Common:058");
        runAction(after(model_->getSkeleton()->getAnimationDuration("aniEat"), [this] { rejoice(); }));
    };
    disableEatDrag();
    const Vec2 mouth = model_->getSkeleton()->getBoneWorldPosition("zui");
    // Chewing starts when the helping reaches the mouth after 0.3 seconds, and shrinking takes
    // another 0.5, so onSwallowed comes 0.8 seconds after the drop. The wait for the end of aniEat
    // runs on the pet, apart from the helping.
    helping_->runAction(
        sequence(moveTo(0.3f, mouth), call(chew), together(scaleTo(0.5f, 0.1f), fadeOut(0.5f)), call(onSwallowed)));
}

void Pet::rejoice()
{
    const float length = model_->getSkeleton()->getAnimationDuration("aniHappy");
    model_->playClickParticle();
    Common::sound.play("P004:007");
    model_->playAnimation("aniHappy", false);
    playHappySound(0.3f * length);

    const auto glitter = [this] {
        if (Node* sparkles = JTUtils::playParticle("character", model_)) {
            sparkles->setPositionY(sparkles->getPositionY() + 75.f);
            sparkles->setScale(1.5f);
        }
    };
    // An aniHappy of 1 second is given 1.7: glitter after 1.19 seconds, onSatisfied 0.51 later.
    // One of 3 seconds gives 2.1 and 0.9.
    const float seconds = std::max(length, kShortestJoy);
    runAction(sequence(after(0.7f * seconds, glitter), after(0.3f * seconds, onSatisfied)));
}

float Pet::playHappyAni()
{
    playHappySound(0.1f);
    model_->playAnimation("aniHappy");
    return model_->getSkeleton()->getAnimationDuration("aniHappy");
}

void Pet::playHappySound(float wait) const
{
    Common::sound.play(petCallKey(getModelName(), rng::below(kHappyVoices) + 1), 0.f, wait);
}

// The hint is stopped first, as that needs the parent. The pet itself leaves last and may lose an
// owner by it, so the caller should hold a Ref during the call.
void Pet::removePet()
{
    stopEatDragTip();
    model_->removeFromParent();
    helping_->removeFromParent();
    dish_->removeFromParent();
    removeFromParent();
}

} // namespace mirel
