/*
 * Runs the baking step as a chain of timed steps, each of which starts the next. begin() brings in
 * the mould, a swipe slides it into the oven with the tray, a tap on the switch starts the bake,
 * and the last step leads on to decorating. The chain waits for the child only at mouldFront_ and
 * switchOff_. Each of them is disabled until its turn comes and again as soon as it has been used,
 * so that no step starts early or twice.
 */
#include "activities/cake/Oven.h"

#include "engine/actions/Actions.h"
#include "services/Common.h"
#include "services/animation/JTActionHelper.h"
#include "services/animation/JTTipHelper.h"
#include "services/util/Particles.h"
#include "services/util/Placement.h"

namespace mirel {
namespace {

constexpr char kLayout[] = "game/json/p004_cake003.json";
const PLoader kLoader = sceneLoader<P004_3>(GameNumber::CakeOven);

/// From inside the oven, where the layout has the tray and the mould, to the open door.
constexpr Vec2 kPulledOut{0.f, -173.85f};
/// Between one thing happening and the next.
constexpr float kPause = 1.5f;
constexpr float kBakeSeconds = 4.f;
constexpr float kArrowFadeSeconds = 0.8f;

// The node is made transparent before it is shown, so it cannot flash up at full strength. Both
// happen during this call; the caller still has to run the returned fade on the same node.
Action* appear(Node& node, float seconds)
{
    node.setOpacity(0);
    node.setVisible(true);
    return fadeIn(seconds);
}

} // namespace

void P004_3::asyncLoadSceneResource()
{
    QXLayerJsonPreload::getInstance()->asyncPreload(kLayout);
}

bool P004_3::init()
{
    return initStep(kLayout);
}

void P004_3::findNodes()
{
    openDoor_ = need("oven_door002");
    shutDoor_ = need("oven_door001");
    switchOff_ = need("oven_off");
    switchOn_ = need("oven_on");
    switchHint_ = need<ParticleSystem>("hint002");
    glow_ = need("ovenworking");
    steam_ = need<ParticleSystem>("smoke");
    tray_ = need("ovendish");
    mould_ = need("muzi");
    mouldFront_ = need("muzi_f");
    batter_ = need("ziseroll");
    cake_ = need("purple");
    arrow_ = need("arrowup");
    finger_ = need("finger");
}

void P004_3::prepare()
{
    // As children of the mould these follow it wherever it goes, and hiding it below hides them
    // too.
    for (QXSprite* part : {batter_, mouldFront_, cake_})
        JTUtils::reorderNodeToOtherParent(part, mould_);
    for (QXSprite* node : {arrow_, finger_, glow_, mould_, cake_})
        node->setVisible(false);
    setDoorOpen(true);
    setSwitchOn(false);
    switchHint_->stopSystem();
    steam_->stopSystem();
    // Only the current position moves. The saved one stays inside the oven, and slideTrayIn()
    // takes it as the target.
    tray_->setPosition(tray_->getPosition() + kPulledOut);

    for (QXSprite* control : {mouldFront_, switchOff_}) {
        control->noClickMoveEffect();
        control->setEnabled(false, true);
    }
    // Any move will do for a swipe.
    mouldFront_->setOnWillMoveTo([this](Node*, QXTouchEvent* event) {
        mouldFront_->endThisTouch(event->touch);
        slideTrayIn();
        return false;
    });
    switchOff_->setOnClick([this](Node*, QXTouchEvent*) { switchOn(); });
}

void P004_3::setDoorOpen(bool open)
{
    openDoor_->setVisible(open);
    shutDoor_->setVisible(!open);
}

void P004_3::setSwitchOn(bool on)
{
    switchOn_->setVisible(on);
    switchOff_->setVisible(!on);
}

void P004_3::onSnapshotBefore()
{
    CakeScene::onSnapshotBefore();
    hideForPhoto(arrow_);
}

void P004_3::begin()
{
    restoreStars();
    playSoundLater("P004:002", 0.5f);
    JTActionHelper::playEaseMoveInScreenAction(mould_, _eDirection::Top, mould_->getSavedPosition() + kPulledOut,
                                               kPause, [this] {
                                                   // Landing has enabled the mould with all its parts.
                                                   mouldFront_->setEnabled(false, true);
                                                   runActionDelay(kPause, [this] { showTipMoveUp(); });
                                               });
}

void P004_3::showTipMoveUp()
{
    // One flash takes 0.8 + 0.8 = 1.6 seconds, so a round of two flashes and both waits lasts 1.6
    // + 0.4 + 1.6 + 5 = 8.6 seconds. It repeats until slideTrayIn() stops it.
    const auto flash = [] { return sequence(fadeIn(kArrowFadeSeconds), fadeOut(kArrowFadeSeconds)); };
    mouldFront_->setEnabled(true, true);
    arrow_->setVisible(true);
    arrow_->runAction(forever(sequence(flash(), delay(0.4f), flash(), delay(5.f))));
}

void P004_3::slideTrayIn()
{
    mouldFront_->setEnabled(false, true);
    arrow_->stopAllActions();
    arrow_->setVisible(false);
    Common::sound.play("P004:012");
    playSoundLater("Common:056", 0.5f);

    // Read before the mould changes parent, as getParent() would give the tray afterwards. The
    // mould rides in as the tray's child and returns to its old parent on arrival.
    Node* holder = mould_->getParent();
    JTUtils::reorderNodeToOtherParent(mould_, tray_);
    moveInItem(tray_, tray_->getPosition(), tray_->getSavedPosition(), 0.5f, kSlideSeconds, [this, holder] {
        JTUtils::reorderNodeToOtherParent(mould_, holder);
        JTUtils::playParticle("yellowstar", mould_);
        runActionDelay(1.f, [this] { readyBake(); });
    });
}

void P004_3::readyBake()
{
    setDoorOpen(false);
    Common::sound.play("P004:010");
    runActionDelay(kPause, [this] { showTipClickSwitch(); });
}

void P004_3::showTipClickSwitch()
{
    switchHint_->setVisible(true);
    switchHint_->resetSystem();
    JTTipHelper::playFingerTouchTip(sceneJson_, switchOff_->getPosition());
    switchOff_->setEnabled(true, true);
    runActionDelay(0.5f, [this] { JTActionHelper::playBounceAction(switchOff_); });
}

void P004_3::switchOn()
{
    // Disabled first, so that a second tap cannot start a second bake.
    switchOff_->setEnabled(false, true);
    setSwitchOn(true);
    Common::sound.play("P004:014");
    Common::sound.play("P004:011", 0.f, 0.1f, true);
    JTTipHelper::stopFingerTouchTip(sceneJson_);
    switchHint_->stopSystem();
    runActionDelay(kPause, [this] { startBake(); });
}

void P004_3::startBake()
{
    playSoundLater("P004:013", 2.f);
    steam_->resetSystem();
    glow_->runAction(appear(*glow_, kBakeSeconds));
    // The batter fades out over the same 4 seconds in which the cake fades in, so one seems to
    // turn into the other. endBake() follows 4 + 1.5 = 5.5 seconds after the start.
    batter_->runAction(fadeOut(kBakeSeconds));
    cake_->runAction(sequence(appear(*cake_, kBakeSeconds), call([] { Common::sound.stop("P004:011"); }),
                              after(kPause, [this] { endBake(); })));
}

void P004_3::endBake()
{
    Common::sound.play("P004:008");
    Common::sound.play("P004:009");
    glow_->setVisible(false);
    setDoorOpen(true);
    // This brings switchOff_ back into view, but it has stayed disabled since the tap, so the oven
    // cannot be started again.
    setSwitchOn(false);
    JTUtils::playParticle("yellowstar", mould_);
    runActionDelay(kPause, [this] { gotoNext(); });
}

void P004_3::gotoNext()
{
    JTUtils::playParticle("complete", this);
    Common::sound.play("Common:057");
    runActionDelay(kPause, [this] { goOnTo(GameNumber::CakeDecorating); });
}

} // namespace mirel
