// The hub's map under a finger, and the moves that it makes by itself.

#include "engine/actions/Actions.h"
#include "flow/hub/Hub.h"
#include "services/Common.h"
#include "services/GameSaveData.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace mirel {
namespace {

constexpr int kTouchSurfaceZ = 800;
constexpr int kScriptedMoveTag = 20180314;

constexpr float kEntryGlideSeconds = 3.f;
constexpr float kFirstEntryGlideSeconds = 6.f;
constexpr float kShowcaseGlideSeconds = 2.f;
constexpr std::string_view kShowcaseSound = "Common:050";

constexpr float kScrollSpeed = 3500.f;
constexpr float kSettleSeconds = 0.2f;
constexpr float kGapAboveBar = 30.f;

} // namespace

void P010::initSceneControl()
{
    // The lowest y at which the top of the map still reaches the top of the screen. With the
    // screen's top at 1000 and a map 2000 high it is -1000, so the map rests between -900 and
    // -100.
    physics_ = MapPhysics(std::trunc(visibleRect_.maxY() - kMapSize.height));

    sceneJson_->setAnchorIgnored(false);
    sceneJson_->setAnchorPoint({0.f, 0.f});
    sceneJson_->setPosition(0.f, MapPhysics::getSoftMaxY());
    // Saved before the first-run start is set, because the scripted moves glide to this saved
    // position. On the first run the map therefore starts at its top and glides down from there.
    sceneJson_->saveCurrentProperties();
    if (GameSaveData::getInstance()->getIsFirstRunGame())
        sceneJson_->setPositionY(physics_.getSoftMinY());

    QXLayer* surface = QXLayer::create();
    surface->setContentSize(kMapSize);
    // The surface lies over the whole map, so it must let touches through to the entries and
    // characters beneath it.
    surface->setTouchSwallowsTouches(false);
    surface->noClickMoveEffect();
    surface->setOnTouchAble([this](Node*, QXTouchEvent*) { return onSceneTouchAble(); });
    surface->setOnWillMoveTo([this](Node*, QXTouchEvent* event) { return onSceneWillMoveTo(*event); });
    surface->setOnTouchEnded([this](Node*, QXTouchEvent*) { onSceneTouchEnded(); });
    surface->setOnTouchCancelled([this](Node*, QXTouchEvent*) { onSceneTouchCancelled(); });
    sceneJson_->addChild(surface, kTouchSurfaceZ);

    physics_.setLastPosition(sceneJson_->getPositionY());
}

// The finger

bool P010::onSceneTouchAble()
{
    if (!canClick_)
        return false;
    // A touch takes over from a scripted move and drops its ending uncalled. Moves that lock
    // canClick_ never get this far, so of the moves started here only the showcase can be
    // interrupted; its ending would have stopped the sound, hence the stop here.
    if (std::exchange(isAutoMoving_, false)) {
        Common::sound.stop(kShowcaseSound);
        sceneJson_->stopActionByTag(kScriptedMoveTag);
        moveEnding_ = {};
    }
    physics_.setLastPosition(sceneJson_->getPositionY());
    isTouching_ = true;
    return true;
}

bool P010::onSceneWillMoveTo(const QXTouchEvent& event)
{
    sceneJson_->setPositionY(physics_.drag(sceneJson_->getPositionY(), event.deltaY));
    // The surface goes along with the map, and must not be moved a second time.
    return false;
}

// Runs once a frame in one of three modes: a scripted move owns the map and nothing is done; a
// finger owns it and only its speed is measured; or the map is free and coasts.
void P010::sceneMove(float dt)
{
    if (isAutoMoving_)
        return;
    if (isTouching_)
        physics_.measure(sceneJson_->getPositionY(), dt);
    else
        sceneJson_->setPositionY(physics_.coast(sceneJson_->getPositionY(), dt));
}

// Scripted moves

void P010::runScriptedMove(Action* move, Callback ending)
{
    isAutoMoving_ = true;
    // Forgets the speed of an earlier fling, which would otherwise carry the map on once it is
    // free again.
    physics_.stop();
    moveEnding_ = std::move(ending);
    sceneJson_->runAction(sequence(move, call([this] { endScriptedMove(); })), kScriptedMoveTag);
}

/// Also cuts a move short for the next one, which must not cost the player what was to follow it.
void P010::endScriptedMove()
{
    sceneJson_->stopActionByTag(kScriptedMoveTag);
    physics_.setLastPosition(sceneJson_->getPositionY());
    // The ending is taken out of the member before it is called, since it may start another move
    // and store an ending of its own.
    if (const Callback ending = std::exchange(moveEnding_, {}))
        ending();
}

void P010::moveMainScence()
{
    // A touch would cancel the glide, and with it all that brings the hub to life.
    canClick_ = false;
    const float seconds = isFirstInstall_ ? kFirstEntryGlideSeconds : kEntryGlideSeconds;
    runScriptedMove(moveTo(seconds, sceneJson_->getSavedPosition()), [this] {
        if (isFirstInstall_)
            showMirelBubble();
        else
            showDailybonusResult([this] { updateSceneMoveStatus(); });
    });
}

// Moves the map down by dy, or up if dy is negative. The duration may share the sign of dy, hence
// the absolute value: dy = -700 at 3500 points a second gives -0.2, so the map rises 700 points in
// 0.2 seconds.
void P010::moveMainScene(float dy, float seconds, Callback then)
{
    // Must come before the lock below: the ending of an earlier move may set canClick_ to true,
    // which would leave this one open to touches.
    endScriptedMove();
    canClick_ = false;
    runScriptedMove(sequence(moveBy(std::abs(seconds), {0.f, -dy}), delay(kSettleSeconds)),
                    [this, then = std::move(then)] {
                        if (then)
                            then();
                        canClick_ = true;
                        isSceneMoveOn_ = true;
                    });
}

void P010::moveMainSceneBuildAndBg()
{
    endScriptedMove();
    // The sound is looped, so one still playing from an earlier showcase is stopped before the new
    // one starts.
    Common::sound.stop(kShowcaseSound);
    Common::sound.play(kShowcaseSound, 0.f, 0.f, true);
    sceneJson_->setPosition(0.f, physics_.getSoftMinY());
    runScriptedMove(moveTo(kShowcaseGlideSeconds, sceneJson_->getSavedPosition()), [this] {
        Common::sound.stop(kShowcaseSound);
        isAutoMoving_ = false;
    });
}

/// How far the map must go down to have the node in the middle of the screen, or as near to it as its ends allow.
float P010::getDistanceToCentre(const Node* node) const
{
    // The heights on the map that can be centred while it stays between its soft edges. With a
    // screen 1000 high and a map of 2000 they run from 600 to 1400. A node at 1700 is 300 out of
    // reach, so the map goes 300 less far down and ends exactly at its soft minimum.
    const float margin = MapPhysics::kSoftEdge + visibleRect_.height / 2.f;
    const float y = node->getPositionY();
    const float outOfReach = y - std::clamp(y, margin, sceneJson_->getContentSize().height - margin);
    return toLocal(node->getWorldPosition()).y - winSize_.height / 2.f - outOfReach;
}

void P010::scrollGameIconToVisible(const Node* entry)
{
    const float dy = getDistanceToCentre(entry);
    moveMainScene(dy, dy / kScrollSpeed);
}

void P010::scrollDecorationToVisible(const Node* decoration, Callback then)
{
    float dy = getDistanceToCentre(decoration);

    const Vec2 place = decoration->getWorldPosition();
    // Near the bottom of the map there is no room to lift the decoration further without pulling
    // the map past its soft edge.
    const bool canRise = decoration->getPositionY() >= MapPhysics::kSoftEdge + visibleRect_.height / 2.f;
    if (canRise && decoBar_->isPointInUiLayer(place)) {
        const float clearY = decoBar_->getWorldPosition().y + decoBar_->getBoundingBox().height / 2.f + kGapAboveBar;
        // `place.y - dy` is where the decoration would land. The correction makes it land 30
        // points above the bar instead. With clearY at 230, the decoration at 150 and dy at -350,
        // it would land at 500; dy becomes -80 and it lands at 230, so the map moves no more than
        // it must.
        dy -= clearY - (place.y - dy);
    }
    moveMainScene(dy, dy / kScrollSpeed, std::move(then));
}

} // namespace mirel
