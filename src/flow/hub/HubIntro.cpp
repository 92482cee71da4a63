// The first visit to the hub after the installation: Quilla flies in, has a word with Mirel, and flies off.

#include "engine/actions/Actions.h"
#include "engine/storage/Settings.h"
#include "flow/hub/Hub.h"
#include "services/Common.h"
#include "services/util/Pacing.h"

#include <array>

namespace mirel {
namespace {

constexpr std::string_view kFirstInstallKey = "isFirstInstalledGamed";
constexpr std::string_view kWingBeats = "Common:052";
constexpr std::array kFlightTrails{"fly", "fly_0"};
constexpr int kTalkTrack = 1;

constexpr float kMirelTalkSeconds = 4.f;
constexpr float kSecondsBeforeAnswer = 1.5f;
constexpr float kQuillaTalkSeconds = 3.f;
constexpr float kFarewellSeconds = 2.f;

// Either trail may be missing from the layout and is then skipped.
void setFlightTrails(const QXLayerJson& map, bool on)
{
    for (const char* name : kFlightTrails) {
        ParticleSystem* trail = map.getSubParticle(name);
        if (trail && on)
            trail->resetSystem();
        else if (trail)
            trail->stopSystem();
    }
}

} // namespace

void P010::initQuilla()
{
    quillaWords_->getIcon()->loadSpriteTexture("game/01_common/animeicon/intro001.png");
}

// Does nothing unless the setting is true, and an absent setting counts as true. It must run
// before moveMainScence, which reads isFirstInstall_ to choose the longer glide and the
// conversation in place of the daily bonus.
void P010::moveHorse()
{
    if (!settings().getBool(kFirstInstallKey, true))
        return;
    Common::sound.play("Title:004");
    isFirstInstall_ = true;
    // Stored before the flight begins, so an intro that is broken off is not played again at the
    // next start.
    settings().setBool(kFirstInstallKey, false);

    Common::sound.play(kWingBeats);
    // The legs are chained from the last to the first: Fly001 ends by starting Fly002, which ends
    // by starting Fly003, which ends in landQuilla. The last leg is copied into the callback of
    // the first, because it must outlive this method.
    const auto lastLeg = [this] { playTimeline("Fly003", [this] { landQuilla(); }); };
    playTimeline("Fly001", [this, lastLeg] { playTimeline("Fly002", lastLeg); });
}

// If the layout has no such timeline, `then` is dropped and not called, so whatever was chained to
// it does not happen.
void P010::playTimeline(std::string_view name, Callback then)
{
    if (QXActionTimeline* timeline = sceneJson_->playAnimation(name))
        timeline->setLastFrameCallFunc(std::move(then));
}

void P010::landQuilla()
{
    setFlightTrails(*sceneJson_, false);
    Common::sound.stop(kWingBeats);
    Common::sound.play("Common:053");
    quilla_->stopAllAnimation();
    quilla_->playAnimation("aniIdle", true);
}

// Mirel speaks once her bubble has swollen, and four seconds later it closes and Quilla's turn
// begins. The steps hang on each other through showQuillaBubble and moveOutQuilla, without waiting
// for the voices to end.
void P010::showMirelBubble()
{
    const auto speak = [this] {
        idea_->hold();
        JTUtils::playVoice("Common:103");
    };
    const auto listen = [this] {
        idea_->close();
        showQuillaBubble();
    };
    idea_->getIcon()->loadSpriteTexture("game/01_common/animeicon/intro002.png");
    idea_->open();
    idea_->getBubble()->runAction(sequence(after(idea_->getOpeningSeconds(), speak), after(kMirelTalkSeconds, listen)));
}

void P010::showQuillaBubble()
{
    const auto speak = [this] {
        JTUtils::playVoice("Common:047");
        // Talking has a track of its own, so that fallSilent can end it by number without stopping
        // what plays on the others.
        quilla_->playAnimation("aniTalk", true, kTalkTrack);
        quillaWords_->hold();
    };
    const auto fallSilent = [this] {
        quilla_->stopAnimation(kTalkTrack);
        quillaWords_->close();
    };
    // The daily bonus comes two seconds after Quilla sets off, whether or not the "Leave" timeline
    // is over by then. It is the last step of this sequence, so the sequence must survive
    // moveOutQuilla.
    quillaWords_->getBubble()->runAction(sequence(
        after(kSecondsBeforeAnswer, [this] { quillaWords_->open(); }), after(quillaWords_->getOpeningSeconds(), speak),
        after(kQuillaTalkSeconds, fallSilent), after(quillaWords_->getClosingSeconds(), [this] { moveOutQuilla(); }),
        after(kFarewellSeconds, [this] { showDailybonusResult([this] { updateSceneMoveStatus(); }); })));
}

void P010::moveOutQuilla()
{
    // Stops the skeleton's animation and not the node's actions: the sequence that called this
    // method runs on the same node and still has the daily bonus to show.
    quillaWords_->getBubble()->stopAllAnimation();
    quillaWords_->getBubble()->setVisible(false);
    quilla_->playAnimation("aniFly", true);
    setFlightTrails(*sceneJson_, true);
    Common::sound.play(kWingBeats);
    playTimeline("Leave", [this] {
        quilla_->setVisible(false);
        Common::sound.stop(kWingBeats);
    });
}

} // namespace mirel
