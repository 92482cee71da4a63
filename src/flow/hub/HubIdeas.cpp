// Mirel on the hub's map, and the bubble in which she suggests something to do.

#include "engine/actions/Actions.h"
#include "flow/hub/GameBag.h"
#include "flow/hub/Hub.h"
#include "services/animation/JTActionHelper.h"
#include "services/util/Particles.h"
#include "services/util/Placement.h"

#include <array>

namespace mirel {
namespace {

constexpr std::string_view kIdeaPictures = "mirelicon";
constexpr std::array kIdeas{GameNumber::DressUp, GameNumber::Placeholder, GameNumber::Album, GameNumber::Horoscope};

constexpr float kFirstFidgetDelay = 15.f;
constexpr int kFidgetInterval = 12;
constexpr float kIdeaSeconds = 5.f;
constexpr float kSecondsBetweenIdeas = 13.f;
constexpr int kIdeasPerSound = 3;
constexpr float kTapSparkleScale = 2.4f;

/// Lasts from one visit to the hub to the next.
std::vector<int> ideaBag;

} // namespace

// The fidget numbers only set the pace; which animations play comes from the model's own
// configuration. The "mirel" node of the map is hidden at the end, since mirel_ is what the player
// sees and taps.
void P010::initMirel()
{
    mirel_->setAutoAnimationFromConfig();
    mirel_->setAutoAnimationEnable(true, kFirstFidgetDelay, kFidgetInterval);
    mirel_->setClickAnimationFromConfig();
    mirel_->setClickAnimationEnable(true);
    mirel_->clickParticleName = "love.plist";
    mirel_->isTalkWithVoice = true;
    mirel_->autoVoiceKey = "Common:036";
    mirel_->isPlayAutoVoice = true;
    sceneJson_->getSubNode("mirel")->setVisible(false);
}

void P010::initIdeaAir()
{
    JTUtils::reorderNodeToOtherParent(idea_->getBubble(), mirel_);
    idea_->setGame(kIdeaPictures, toInt(GameNumber::DressUp));
    idea_->getIcon()->setOnClick([this](Node*, QXTouchEvent*) { ideaIconClicked(); });
}

// One round lasts the wait, the opening, five seconds with the picture, and then the closing call,
// which starts the next round with 13 seconds to wait. The whole chain runs as an action of the
// bubble, so stopping that node's actions ends the loop.
void P010::loopShowIcon(float wait)
{
    const auto open = [this] {
        // While the hub is enabled, the first of every three ideas is heard: the count goes 0
        // (sound), 1, 2, 3 (sound, reset to 0). If the hub is disabled at 3, the count runs on and
        // the next chance is at 6.
        const bool withSound = ideaShowCount_ % kIdeasPerSound == 0 && isEnabled();
        if (withSound)
            ideaShowCount_ = 0;
        idea_->open(withSound);
        ++ideaShowCount_;
    };
    const auto suggest = [this] {
        idea_->setGame(kIdeaPictures, getGameNo());
        idea_->hold();
        idea_->getIcon()->saveCurrentProperties();
    };
    const auto close = [this] {
        idea_->close();
        loopShowIcon(kSecondsBetweenIdeas);
    };
    idea_->getBubble()->runAction(
        sequence(after(wait, open), after(idea_->getOpeningSeconds(), suggest), after(kIdeaSeconds, close)));
}

int P010::getGameNo()
{
    // The exclusions apply only when the bag is refilled. They strike out at most two of the four
    // ideas, so the bag is never empty when it reaches drawGame.
    if (ideaBag.empty()) {
        for (const GameNumber game : kIdeas) {
            if (game != getLastGame() && toInt(game) != lastIdeaGame_)
                ideaBag.push_back(toInt(game));
        }
    }
    lastIdeaGame_ = drawGame(ideaBag);
    return lastIdeaGame_;
}

void P010::ideaIconClicked()
{
    if (!canClick_)
        return;
    JTActionHelper::playBounceAction(idea_->getIcon());
    if (ParticleSystem* sparkle = JTUtils::playParticle("click.plist", idea_->getIcon()))
        sparkle->setScale(kTapSparkleScale);

    // The placeholder has no entry on the map to go to; it leads to decorating instead, and does
    // nothing while that button is missing or hidden.
    if (GameNumber{idea_->getGame()} != GameNumber::Placeholder) {
        minigameLayerClicked(getEntry(idea_->getGame()));
    } else if (decoButton_ && decoButton_->isVisible()) {
        idea_->close();
        // Hiding waits for the closing animation, which would otherwise not be seen.
        idea_->getBubble()->runAction(sequence(delay(idea_->getClosingSeconds()), hideSelf()));
        onDecoButtonClick(decoButton_, nullptr);
    }
}

} // namespace mirel
