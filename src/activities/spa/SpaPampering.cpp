// The mask and the cucumbers go on, the clock runs, and they go back into the dish.

#include "activities/spa/Spa.h"

#include "engine/actions/Actions.h"
#include "framework/bridge/Sound.h"
#include "services/Common.h"
#include "services/animation/Interaction.h"
#include "services/animation/JTActionHelper.h"
#include "services/util/Collision.h"
#include "services/util/Particles.h"
#include "services/util/Placement.h"

#include <algorithm>

namespace mirel {
namespace {

/// How far above its bone the mask lies, in the order of the pets.
constexpr std::array kMaskLifts{-16.f, 0.f, 0.f, 0.f, 8.f, 46.f, 0.f};

constexpr std::string_view kTickSound = "P005:007";
constexpr std::string_view kAlarmSound = "P005:008";
// Marks the shaking animation so that moveClockOut can stop it by itself.
constexpr int kShakeTag = 1008611;

constexpr std::string_view kPeelSound = "P005:010";
constexpr float kLiftedCucumberScale = 0.65f;
constexpr int kLiftedZ = 999;

void playMissSound()
{
    Common::sound.play("Common:004", 0.f, 0.2f);
}

// Sets the paused flag in every state, but pauses the effect itself only in the two states tested
// here.
void pauseSound(std::string_view key)
{
    ConParam& sound = Common::sound.getFreeConParam(key);
    sound.isPaused = true;
    if (sound.state == ConParam::State::Timed || sound.state == ConParam::State::Done)
        QXUtils::pauseEffect(sound.effectId);
}

} // namespace

void P005::createFacialDrag()
{
    draggedMask_->loadSpriteTexture(getPetFile("mask002/{:03}.png"));
}

void P005::createFacialInDish()
{
    dishMask_->loadSpriteTexture(getPetFile("mask001/{:03}.png"));
}

void P005::setFacialDelta()
{
    // The pet's index must be 0 to 6, as at() throws beyond that. Index 5 lifts the mask by 46,
    // and index 0 gives -16, which puts it below its bone.
    maskOffset_ = {0.f, kMaskLifts.at(petIndex_)};
}

// The mask has three sprites: one lies in the dish, one is worn, and one follows the finger when
// the worn one is pulled off. Each cucumber has two, one for the dish and one for the face.
void P005::initTouch02()
{
    const auto pickUpMask = [this](const QXTouchEvent& event) {
        stopDragTip();
        dishMask_->stopAllActions();
        jumpToTouch(dishMask_, event);
        Common::sound.play(kPickUpSound);
    };
    setDragHandlers(*dishMask_, pickUpMask, {}, std::bind_front(&P005::onDishMaskEnded, this));

    // The worn mask stays on its bone, and the handler moves the dragged copy instead.
    const auto carryMask = [this](const QXTouchEvent& event) {
        draggedMask_->setPositionWorld(event.touch.location);
        return false;
    };
    setDragHandlers(*faceMask_, std::bind_front(&P005::onFaceMaskBegan, this), carryMask,
                    std::bind_front(&P005::onFaceMaskEnded, this));

    for (int side = 0; side < std::ssize(eyes_); ++side) {
        QXSprite& inDish = *eyes_.at(side).inDish;
        // The sprites are bound by std::ref because bind_front would otherwise store copies.
        setDragHandlers(inDish, std::bind_front(&P005::onThingTouchBegin, this, std::ref(inDish)), onThingTouchMove,
                        std::bind_front(&P005::onThingTouchEnd, this, std::ref(inDish)));
        QXSprite& onFace = *eyes_.at(side).onFace;
        setDragHandlers(onFace, std::bind_front(&P005::onMoveOffTouchBegin, this, std::ref(onFace)), onMoveOffTouchMove,
                        std::bind_front(&P005::onMoveOffTouchEnd, this, side));
    }
}

void P005::moveInDish(Vec2 target, float wait, Callback then)
{
    JTActionHelper::playEaseMoveInScreenAction(dish_, _eDirection::Right, target, wait, std::move(then));
}

void P005::moveOutDish(Callback then)
{
    JTActionHelper::playEaseMoveOutScreenAction(dish_, _eDirection::Right, 0.f, std::move(then));
}

// The mask

void P005::gotoStep2()
{
    step_ = Step::Mask;
    // The mask becomes a child of the dish so that it rides in with it.
    JTUtils::reorderNodeToOtherParent(dishMask_, dish_);
    dishMask_->setVisible(true);
    moveInDishWithFacialMask();
}

void P005::moveInDishWithFacialMask()
{
    moveInDish(dish_->getPosition(), 1.5f, [this] {
        playFacialMaskTips();
        dishMask_->setEnabled(true);
        // Saved after the dish has arrived, so that putOnMask later puts the mask back where it
        // lay.
        dishMask_->saveCurrentPosition();
        draggedMask_->saveCurrentPosition();
    });
}

void P005::playFacialMaskTips()
{
    playDragTip(dishMask_->getPositionInNode(sceneJson_), faceMask_->getPosition());
}

void P005::onDishMaskEnded(const QXTouchEvent& event)
{
    draggedMask_->setPositionWorld(event.touch.location);
    dishMask_->setEnabled(false);
    // The finger decides, not the mask's outline: the drop counts when the touch ends inside the
    // worn mask's box.
    if (faceMask_->getWorldBoundingBox().contains(event.touch.location)) {
        putOnMask();
        return;
    }
    moveThinsToSrc(draggedMask_);
    // The mask in the dish can be picked up again only after it has landed, and then the tip
    // returns.
    moveThinsToSrc(dishMask_, [this] {
        dishMask_->setEnabled(true);
        playFacialMaskTips();
    });
}

void P005::putOnMask()
{
    Common::sound.play("P005:005");
    stopDragTip();
    dishMask_->stopAllActions();
    dishMask_->setVisible(false);
    // Hidden but back in its place, the sprite is ready for returnToDish to show it again when the
    // mask comes off.
    dishMask_->restoreSavedPosition();

    faceMask_->setVisible(true);
    attachToBone(faceMask_, kFacialBone, maskOffset_);
    JTUtils::playParticle("magic", faceMask_);
    JTActionHelper::playBounceAction(faceMask_);
    // The cucumbers start in once the empty dish has left, because both trips use the same dish.
    moveOutDish([this] {
        Common::sound.play(kPraiseSound);
        moveInDishWithCuke();
    });
}

// The cucumbers

void P005::moveInDishWithCuke()
{
    step_ = Step::Cucumbers;
    for (const Eye& eye : eyes_)
        eye.inDish->setVisible(true);
    moveInDish(dish_->getSavedPosition(), 1.5f, [this] {
        for (const Eye& eye : eyes_) {
            // Once the dish is in place, the cucumbers move over to the scene. Their places are
            // saved after that, so they are in the scene's coordinates, which the tip and the
            // flight home use.
            JTUtils::reorderNodeToOtherParent(eye.inDish, sceneJson_);
            eye.inDish->saveCurrentPosition();
            eye.inDish->setEnabled(true);
        }
        playCukeTips();
    });
}

void P005::playCukeTips()
{
    const auto& [left, right] = eyes_;
    if (left.covered && right.covered)
        return;
    // The cucumber and the eye are picked separately, since either cucumber fits either eye. If
    // the right one went on the left eye, the tip leads from the left cucumber to the right eye.
    const QXSprite* cucumber = left.inDish->isVisible() ? left.inDish : right.inDish;
    playDragTip(cucumber->getSavedPosition(), getBonePoint(left.covered ? right.bone : left.bone));
}

void P005::onThingTouchBegin(QXSprite& cucumber, const QXTouchEvent& event)
{
    stopDragTip();
    cucumber.stopAllActions();
    // Disabled until the cucumber has flown back. One that covers an eye stays disabled in its
    // hidden place.
    cucumber.setEnabled(false);
    jumpToTouch(&cucumber, event);
    Common::sound.play(kPickUpSound);

    // Looks for the highest of the four cucumber sprites and goes one above it: with orders 5, 5,
    // 6 and 6, the lifted one gets 7.
    int top = cucumber.getLocalZOrder();
    for (const Eye& eye : eyes_)
        top = std::max({top, eye.inDish->getLocalZOrder(), eye.onFace->getLocalZOrder()});
    cucumber.setLocalZOrder(top + 1);
}

void P005::onThingTouchEnd(QXSprite& cucumber, const QXTouchEvent& event)
{
    // A drop may miss the eye by half the width of a worn cucumber: 40 if it is 80 wide. Both eyes
    // use the first one's width.
    const float reach = eyes_.front().onFace->getBoundingBox().width / 2.f;
    for (int side = 0; side < std::ssize(eyes_); ++side) {
        const Eye& eye = eyes_.at(side);
        const Vec2 pupil = skeleton_->getBoneWorldPosition(eye.bone);
        // A covered eye is skipped, so a second cucumber dropped on it flies back to its place.
        if (!eye.covered && GameUtils::isPointInOtherPointCircle(event.touch.location, pupil, reach)) {
            coverEye(side, cucumber);
            return;
        }
    }
    moveThinsToSrc(&cucumber, [this, &cucumber] {
        cucumber.restoreSavedZOrder();
        cucumber.setEnabled(true);
        playCukeTips();
    });
}

// The dropped sprite can belong to the other side, so it is hidden as itself, while the worn
// cucumber and the covered flag are those of the given side.
void P005::coverEye(int side, QXSprite& dropped)
{
    dropped.stopAllActions();
    dropped.setVisible(false);
    dropped.restoreSavedPosition();
    dropped.restoreSavedZOrder();

    Eye& eye = eyes_.at(side);
    eye.covered = true;
    eye.onFace->setVisible(true);
    // Bound to the eye before its position is saved, so that the saved place is the one on the
    // face.
    bindCuke(side);
    eye.onFace->saveCurrentPosition();
    JTActionHelper::playBounceAction(eye.onFace);
    JTUtils::playParticle("magic", eye.onFace);
    Common::sound.play("P005:006");
    Common::sound.play(kPraiseSound);
    playCukeTips();

    // The dish leaves when both eyes are covered, and the clock comes in after it. The tip call
    // above does nothing in that case.
    if (std::ranges::all_of(eyes_, &Eye::covered)) {
        stopDragTip();
        moveOutDish([this] { moveInClock(); });
    }
}

void P005::bindCuke(int side)
{
    const Eye& eye = eyes_.at(side);
    attachToBone(eye.onFace, eye.bone);
}

// The clock

void P005::moveInClock()
{
    step_ = Step::Clock;
    Common::sound.play(clockVoice_, 0.f, 0.5f);
    JTActionHelper::playEaseMoveInScreenAction(clock_, _eDirection::Top, clock_->getSavedPosition(), 1.5f,
                                               [this] { playClockMoveAnim(); });
}

// The ticking lasts as long as the clock's own animation. Then the alarm and the shaking start
// together, and moveClockOut ends both two seconds later.
void P005::playClockMoveAnim()
{
    sceneJson_->playAnimation("time");
    Common::sound.play(kTickSound, 0.f, 0.f, true);
    runAction(after(sceneJson_->getAnimationDuration("time"), [this] {
        if (QXActionTimeline* shake = sceneJson_->playAnimation("shake", true, true))
            shake->setTag(kShakeTag);
        Common::sound.stop(kTickSound);
        Common::sound.play(kAlarmSound, 0.f, 0.f, true);
        clockSparkle_->resetSystem();
        moveClockOut(2.f);
    }));
}

void P005::moveClockOut(float wait)
{
    runAction(after(wait, [this] {
        // Stops the shaking by its tag, so other actions on the scene go on.
        sceneJson_->stopActionByTag(kShakeTag);
        clockSparkle_->stopSystem();
        Common::sound.stop(kAlarmSound);
        Common::sound.play("P005:009", 0.f, 0.2f);
        JTActionHelper::playEaseMoveOutScreenAction(
            clock_, _eDirection::Top, 0.f, [this] { moveInEmptyDish(); }, false);
    }));
}

// Taking it all off again

void P005::moveInEmptyDish()
{
    moveInDish(dish_->getSavedPosition(), 1.f, [this] {
        // The step changes when the dish has arrived, because playMoveOffTips returns without
        // doing anything in other steps.
        step_ = Step::Removal;
        playMoveOffTips(kTipWait);
    });
}

void P005::enableMoveOffDrag()
{
    for (const Eye& eye : eyes_)
        eye.onFace->setEnabled(true);
    faceMask_->setEnabled(true);
}

// Every landing during removal comes through here. It frees the things again and points at the
// next one: a covered eye first, then the mask if it is still visible, and with neither left it
// ends the step.
void P005::playMoveOffTips(float wait)
{
    // A cucumber that lands just after the last thing has nothing left to do.
    if (step_ != Step::Removal)
        return;
    enableMoveOffDrag();
    if (const auto* eye = std::ranges::find_if(eyes_, &Eye::covered); eye != eyes_.end())
        playDragTip(getBonePoint(eye->bone), dish_->getPosition(), wait);
    else if (faceMask_->isVisible())
        playDragTip(faceMask_->getPosition(), dish_->getPosition(), wait);
    else
        endRemoval();
}

void P005::onMoveOffTouchBegin(QXSprite& cucumber, const QXTouchEvent& event)
{
    // Taken off its bone first, so that the finger and not the pet's moving face decides where the
    // cucumber is.
    skeleton_->removeBindNode(&cucumber);
    cucumber.setEnabled(false);
    stopDragTip();
    cucumber.stopAllActions();
    jumpToTouch(&cucumber, event);
    Common::sound.play(kPeelSound);
    cucumber.setScale(kLiftedCucumberScale);
    cucumber.setLocalZOrder(kLiftedZ);
}

void P005::onMoveOffTouchEnd(int side, const QXTouchEvent& event)
{
    Eye& eye = eyes_.at(side);
    QXSprite* cucumber = eye.onFace;
    cucumber->restoreSavedZOrder();
    if (dish_->getWorldBoundingBox().contains(event.touch.location)) {
        // The flag is cleared before the flight below, so the tip that follows looks for the next
        // thing.
        eye.covered = false;
        cucumber->setVisible(false);
        returnToDish(*eye.inDish);
    } else {
        playMissSound();
    }

    // The worn cucumber goes back to its eye in both cases. After a hit it is hidden, and the
    // flight serves to reach playMoveOffTips; after a miss the child sees it return.
    Interaction::moveWithEndFunc(cucumber, NVAniTypeMove::Quick, getBonePoint(eye.bone), [this, side, cucumber] {
        cucumber->restoreSavedScale();
        bindCuke(side);
        JTActionHelper::playBounceAction(cucumber);
        playMoveOffTips(kTipWait);
    });
}

void P005::onFaceMaskBegan(const QXTouchEvent& event)
{
    stopDragTip();
    // A cucumber that lands frees the mask, which may still be on its way back from the last try.
    faceMask_->stopAllActionsByTag(Interaction::kMoveTag);
    draggedMask_->stopAllActions();

    faceMask_->setEnabled(false);
    // Hidden by opacity and not by setVisible, because playMoveOffTips reads visibility to tell
    // whether the mask is still on. A cucumber landing during this drag would otherwise end the
    // step.
    faceMask_->setOpacity(0);
    draggedMask_->setVisible(true);
    draggedMask_->setPositionWorld(event.touch.location);
    Common::sound.play(kPeelSound);
}

void P005::onFaceMaskEnded(const QXTouchEvent& event)
{
    draggedMask_->setPositionWorld(event.touch.location);
    // The mask counts as returned when its sprite overlaps the dish, while a cucumber needs the
    // finger inside the dish's box.
    if (GameUtils::isNodeIntersectOtherNode(draggedMask_, dish_)) {
        draggedMask_->setVisible(false);
        faceMask_->setVisible(false);
        returnToDish(*dishMask_);
        playMoveOffTips(kTipWait);
        return;
    }

    playMissSound();
    // The copy flies to the face while the worn mask stays transparent. They change places in the
    // callback.
    Interaction::move(draggedMask_, NVAniTypeMove::Quick, faceMask_->getSavedPosition());
    moveThinsToSrc(faceMask_, [this] {
        faceMask_->setOpacity(kOpaque);
        JTActionHelper::playBounceAction(faceMask_);
        draggedMask_->setVisible(false);
        playMoveOffTips(kTipWait);
    });
}

void P005::returnToDish(QXSprite& thing)
{
    thing.setVisible(true);
    thing.setEnabled(false);
    // The counter goes up with each return, so a later thing lies on top of those already in the
    // dish.
    JTUtils::reorderNodeToOtherParent(&thing, dish_, ++dishZ_);
    JTUtils::playParticle("magic", &thing);
    Common::sound.play(kPraiseSound);
}

void P005::endRemoval()
{
    // The new step makes playMoveOffTips return early, so a late landing cannot end the removal
    // twice.
    step_ = Step::Clearing;
    stopDragTip();
    cleanSparkle_->setVisible(true);
    cleanSparkle_->resetSystem();
    modelPlayAnim();
    pauseSound("P005:003");

    // The pet has 1.5 seconds to react. Then the dish leaves, and painting begins when it is gone.
    runAction(after(1.5f, [this] {
        faceMask_->stopAllActions();
        for (const Eye& eye : eyes_)
            eye.onFace->stopAllActions();
        if (fingerTip_)
            fingerTip_->setVisible(false);
        Common::sound.play(kStepDoneSound);
        JTUtils::playParticle("complete", sceneJson_);
        moveOutDish([this] { gotoStep03(); });
    }));
}

} // namespace mirel
