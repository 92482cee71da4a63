// Washing the pet: the soap leaves foam wherever it rubs the pet, and the shower takes it off again.

#include "activities/care/Bath.h"

#include "components/util/Movements.h"
#include "engine/actions/Actions.h"
#include "framework/util/Chance.h"
#include "services/Common.h"
#include "services/GameSaveData.h"
#include "services/animation/Interaction.h"
#include "services/animation/JTActionHelper.h"
#include "services/util/Collision.h"
#include "services/util/Particles.h"

namespace mirel {
namespace {

constexpr int kEnoughFoam = 100;
/// No more is made once the count has passed this.
constexpr int kMostFoam = 1000;
constexpr float kFoamScale = 0.85f;
constexpr std::string_view kShowerSound = "P007:015";

} // namespace

// The soap

void P007Care002::InPutSoapBox()
{
    playSoundLater(0.2f, "P007:006");
    bringIn(*soapDish_, [this] {
        ArrowTip(soapDish_->getWorldPosition(), headDirt_->getWorldPosition());
        offerSoap();
    });
}

void P007Care002::offerSoap()
{
    soap_->setEnabled(true, true);
    soapShadow_->setVisible(true);
    JTActionHelper::playSuspenAction(soapDish_);
}

bool P007Care002::onSoapTouchBegin(Node* /*node*/, QXTouchEvent* event)
{
    pickUpAt(*soap_, *event);
    soapDish_->stopAllActions();
    soapSuds_->setVisible(true);
    soapShadow_->setVisible(false);
    return true;
}

bool P007Care002::onSoapTouchMove(Node* /*node*/, QXTouchEvent* event)
{
    // Two points are tested: the soap's own here and the finger's in addFoam(). They can differ,
    // as pickUpAt() takes a moment to bring the soap to the finger. A puff can still be made when
    // the count stands at 1000, so 1001 is the most there can be.
    if (soapBubbleCount_ > kMostFoam || !isInFaceBox(soap_->getPositionInNode(petPlaceholder_)))
        return true;
    // Only the first rub finds the flag down, so the big bubbles come once, however often the soap
    // is lifted.
    if (!std::exchange(isBubbleShown_, true))
        showBigBubbles();
    GameUtils::playSound("P007:013");
    addFoam(event->touch.location);
    return true;
}

bool P007Care002::isInFaceBox(Vec2 point) const
{
    return petModel_->getSkeleton()->isInBoundingPolygon("box1", point);
}

void P007Care002::addFoam(Vec2 world)
{
    // The same point is needed in two spaces: the pet's placeholder for the test, the scene for
    // placing the foam.
    if (!isInFaceBox(petPlaceholder_->toLocal(world)))
        return;
    QXSprite* foam = QXSprite::create("game/03_minigames/p007/bubblebrush.png");
    if (!foam)
        return;
    foam->setPosition(sceneJson_->toLocal(world));
    foam->setRotation(static_cast<float>(QXUtils::randomInt(360)));
    foam->setScale(kFoamScale);
    foam->saveCurrentScale();
    foam->setUserTag(1.f);
    sceneJson_->addChild(foam, soapDish_->getLocalZOrder() - 1, "foam");
    Interaction::show(foam, NVAniTypeShow::ElasticPop);
    soapBubbles_.emplace_back(foam);
    ++soapBubbleCount_;
}

void P007Care002::onSoapTouchEnd(Node* /*node*/, QXTouchEvent* /*event*/)
{
    soapSuds_->setVisible(false);
    // Counted over all strokes and looked at only when the soap is let go: 60 puffs, a pause and
    // 40 more are enough, while 99 bring the soap back to be offered again.
    if (soapBubbleCount_ >= kEnoughFoam) {
        sendBack(*soap_, [this] { finishSoaping(); });
        return;
    }
    ArrowTip(soapDish_->getWorldPosition(), headDirt_->getWorldPosition());
    sendBack(*soap_, [this] { offerSoap(); });
}

void P007Care002::finishSoaping()
{
    soapShadow_->setVisible(true);
    playParticleAt("particles/magic004.plist", sceneJson_, wetArea_->getWorldPosition(), kSparkleZ, 1.5f);
    Common::sound.play("Common:057");
    slideOut(soapDish_, [this] { later(1.5f, [this] { startStep(Step::Shower); }); });
}

// The big bubbles are there to be burst.

void P007Care002::showBigBubbles()
{
    sceneJson_->playAnimation("bubbleshow", false);
    later(3.6f, [this] { sceneJson_->playAnimation("bubbleidle", false, true); });
    // They can be burst from the start, without waiting for the 3.6 seconds given to the opening
    // animation.
    for (QXSprite* bubble : bigBubbles_) {
        bubble->setVisible(true);
        bubble->setEnabled(true, true);
    }
    playPetVoice(4);
}

void P007Care002::onBbubblesTouchEnd(Node* node, QXTouchEvent* /*event*/)
{
    auto* bubble = static_cast<QXSprite*>(node);
    // Switched off as well as hidden, so that each bubble bursts once.
    bubble->setEnabled(false, true);
    bubble->setVisible(false);
    playParticleAt("particles/bubblebroken.plist", sceneJson_, bubble->getPosition(), JTUtils::kParticleZ);
    Common::sound.play("P007:014");
}

// The shower

void P007Care002::IntoShowerFunction()
{
    playSoundLater(0.2f, "P007:006");
    bringIn(*shower_, [this] { offerShower(); });
}

void P007Care002::offerShower()
{
    shower_->setEnabled(true, true);
    ArrowTip(shower_->getWorldPosition(), headDirt_->getWorldPosition());
    JTActionHelper::playSuspenAction(shower_);
}

bool P007Care002::onShowerTouchBegin(Node* /*node*/, QXTouchEvent* /*event*/)
{
    spray_->resetSystem();
    pickUp(*shower_);
    Common::sound.play(kShowerSound);
    return true;
}

bool P007Care002::onShowerTouchMove(Node* /*node*/, QXTouchEvent* /*event*/)
{
    // Foam is rinsed off only while the shower is also over the wet area, because nothing below
    // runs otherwise.
    if (!GameUtils::isNodeIntersectOtherNode(wetArea_, shower_))
        return true;
    // The dirt goes as a whole at the first contact; the foam goes piece by piece below.
    headDirt_->setVisible(false);
    bodyDirt_->setVisible(false);
    std::erase_if(soapBubbles_, [this](const Ref<QXSprite>& foam) {
        if (!GameUtils::isNodeIntersectOtherNode(foam, shower_))
            return false;
        // The puff leaves the list at once, but stays on the scene as its child until it has
        // shrunk and removes itself. An empty list can therefore mean that the last ones are still
        // shrinking.
        foam->runAction(sequence(eased(Ease::BackIn, scaleTo(0.3f, 0.f)), removeSelf()));
        return true;
    });
    return true;
}

void P007Care002::onShowerTouchEnd(Node* /*node*/, QXTouchEvent* /*event*/)
{
    Common::sound.stop(kShowerSound);
    spray_->stopSystem();
    sendBack(*shower_, [this] {
        // Asked when the shower is back in its place. If foam is left, the player gets another
        // turn.
        if (soapBubbles_.empty())
            finishRinsing();
        else
            offerShower();
    });
}

void P007Care002::finishRinsing()
{
    playParticleAt("particles/magic004.plist", petModel_, petModel_->getContentSize().center() + Vec2{0.f, 50.f},
                   JTUtils::kParticleZ, 2.5f);

    GameSaveData* save = GameSaveData::getInstance();
    // init() resets the store and checkIsNeed() writes 2 for the wished salt. If 2 is found, the
    // third star is lit and 3 is stored; otherwise the second star is lit and the store stays as
    // it was.
    const bool hadWishedSalt = save->getDdata(kStarsKey, kNoStars) == 2;
    starBar_->lightToStar(hadWishedSalt ? 3 : 2);
    if (hadWishedSalt)
        save->setDdata(kStarsKey, 3);

    const auto sparkleAndLeave = [this] {
        playParticleAt("particles/yellowstar.plist", sceneJson_, bath_->getPosition(), kSparkleZ);
        Common::sound.play("Common:057");
        later(0.5f, [this] { goOnTo(GameNumber::CareTowel); });
    };
    // The slide finishes first; then come half a second, the sparkle, another half second and the
    // towel scene.
    slideOut(shower_, [this, sparkleAndLeave] { later(0.5f, sparkleAndLeave); });
}

} // namespace mirel
