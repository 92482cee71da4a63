/*
 * Runs what does not depend on which cake step is on: set-up, start, photo hiding, finger tips,
 * pick-up and the glide home. A step calls initStep with its layout, which drives its findNodes
 * and prepare; startGame later calls its begin. What a photo hides is kept in hiddenForPhoto_
 * until the panel closes.
 */
#include "activities/cake/CakeScene.h"

#include "engine/actions/Actions.h"
#include "services/Common.h"
#include "services/GameSaveData.h"
#include "services/animation/Interaction.h"
#include "services/animation/JTTipHelper.h"

#include <fmt/format.h>

namespace mirel {
namespace {

constexpr float kStarBarWait = 1.f;
constexpr float kGlideSpeed = 1000.f;
constexpr float kSeedScale = 0.1f;
/// The oven, the mixer and the sieve.
constexpr std::string_view kLoopedSounds[] = {"P004:011", "P004:024", "P004:032"};

} // namespace

std::string getCreamPatternFile(int cream)
{
    return fmt::format("game/03_minigames/p004/pattern/{:03}.png", cream);
}

bool CakeScene::initStep(std::string_view layout)
{
    if (!PBase::init())
        return false;
    initSceneJson(layout);
    if (isLayoutWhole())
        findNodes();
    // Asked afresh, since findNodes may have found a node missing; prepare can therefore use its
    // nodes without null checks.
    if (isLayoutWhole())
        prepare();
    return isLayoutWhole();
}

void CakeScene::startGame()
{
    PBase::startGame();
    starBar_->show(true, kStarBarWait, false);
    if (isLayoutWhole())
        begin();
}

void CakeScene::onExit()
{
    for (const std::string_view key : kLoopedSounds)
        Common::sound.stop(key);
    PBase::onExit();
}

void CakeScene::restoreStars()
{
    if (const int stars = GameSaveData::getInstance()->getp004HeartNum(); stars > 0)
        starBar_->lightToStar(stars, false, false);
}

void CakeScene::onSnapshotBefore()
{
    Activity::onSnapshotBefore();
    if (!sceneJson_)
        return;
    for (const std::string_view finger :
         {JTTipHelper::kDragFinger, JTTipHelper::kTouchFinger, JTTipHelper::kPinchFinger})
        hideForPhoto(sceneJson_->getChildByName(finger));
}

void CakeScene::onSnapshotClosed()
{
    Activity::onSnapshotClosed();
    // The list is emptied before the nodes are shown, so closing a second time shows nothing
    // again.
    for (Node* node : std::exchange(hiddenForPhoto_, {}))
        node->setVisible(true);
}

void CakeScene::hideForPhoto(Node* node)
{
    // A node that was hidden already is not noted, or closing the panel would reveal it.
    if (!node || !node->isVisible())
        return;
    node->setVisible(false);
    hiddenForPhoto_.emplace_back(node);
}

void CakeScene::showDragTip(Vec2 from, Vec2 to, float wait)
{
    JTTipHelper::playFingerDragTip(sceneJson_, from, to, wait);
}

void CakeScene::stopDragTip()
{
    JTTipHelper::stopFingerDragTip(sceneJson_);
}

void CakeScene::pickUp(Node& node, const QXTouchEvent& event, Vec2 offset)
{
    node.stopAllActions();
    Interaction::move(&node, NVAniTypeMove::Linear, event.position() + offset);
    Common::sound.play("Common:009");
}

void CakeScene::glideHome(QXBase& item, Callback then)
{
    // After a mere tap the jump to the finger is still under way, and the two moves would add up.
    Node* node = item.nodeInstance();
    node->stopAllActions();
    // A distance of 500 takes half a second, one of 250 a quarter.
    const float seconds = glm::distance(node->getPosition(), item.getSavedPosition()) / kGlideSpeed;
    node->runAction(sequence(moveTo(seconds, item.getSavedPosition()), call(std::move(then))));
}

Action* CakeScene::growIn(QXSprite& picture, float seconds)
{
    // Size and opacity are set as the action is built, not when it runs, so showSelf reveals a
    // small clear picture that then grows and fades in together.
    picture.setScale(kSeedScale);
    picture.setOpacity(0);
    return sequence(showSelf(), together(scaleTo(seconds, picture.getSavedScale()), fadeIn(seconds)));
}

void CakeScene::playThen(QXSkeletonAnimation& skeleton, std::string_view animation, Callback then, int track)
{
    if (TrackEntry* entry = skeleton.playAnimation(animation, false, track))
        entry->setCompleteListener(std::move(then));
    else
        then();
}

void CakeScene::playSoundLater(std::string_view key, float wait)
{
    Common::sound.play(key, 0.f, wait);
}

} // namespace mirel
