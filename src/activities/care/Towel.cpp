/*
 * The player rubs two water marks off the pet with a towel, then sees one of two finales in turn
 * and the stars. The scene runs as a chain of callbacks: the towel slides in, offerTowel() opens
 * it to touches, moves over a mark take opacity from it, and letting go decides what follows.
 * While a mark is still wet the towel returns and is offered again; otherwise it leaves, and
 * playFinale(), CompleteWipe() and showResult() follow in that order. The stars come from a saved
 * value that is cleared at the end.
 */
#include "activities/care/Towel.h"

#include "components/util/Movements.h"
#include "components/util/MyUtils.h"
#include "engine/actions/Actions.h"
#include "flow/Loading.h"
#include "services/Common.h"
#include "services/GameSaveData.h"
#include "services/animation/JTActionHelper.h"
#include "services/util/Collision.h"

#include <fmt/format.h>

namespace mirel {
namespace {

constexpr char kLayout[] = "game/json/p007_care003.json";
const PLoader kLoader = sceneLoader<P007Care003, kLayout>(GameNumber::CareTowel);

/// The opacity that one move of the towel takes from a mark. With no more than that left, the mark is dry.
constexpr std::uint8_t kRub = 3;
constexpr int kCheerTrack = 300;
/// Absent or -1 before the first of the two finales, and 1 before the second.
constexpr std::string_view kFinaleKey = "Complete";

bool isDry(const Node& mark)
{
    return mark.getOpacity() <= kRub;
}

} // namespace

bool P007Care003::init()
{
    if (!PBase::init())
        return false;
    expectStarResult();
    return initStage(kLayout) && initGameStart();
}

bool P007Care003::initGameStart()
{
    towel_ = need("towel");
    towelDrops_ = need<Node>("towelparticle");
    headWater_ = need("water_h");
    bodyWater_ = need("water_b");
    confetti_ = needRibbons();
    if (!isPlayable())
        return false;

    letPetPlay();
    handlePetTouches();
    // Hung on the pet's model, the marks go along with it as it fidgets.
    MyUtils::initHangingPoint(headWater_, petModel_.get(), "waterh");
    MyUtils::initHangingPoint(bodyWater_, petModel_.get(), "waterb");

    park(*towel_);
    towel_->setEnabled(false, true);
    handleTouches(*towel_, &P007Care003::onTowelTouchBegin, &P007Care003::onTowelTouchMove,
                  &P007Care003::onTowelTouchEnd);
    towelDrops_->setVisible(false);
    return true;
}

void P007Care003::onEnterTransitionDidFinish()
{
    PBase::onEnterTransitionDidFinish();
    starBar_->show(true, 1.f, false);
    // Only a stored 3 lights three stars; 2, or kNoStars when nothing was stored, lights two.
    starBar_->lightToStar(GameSaveData::getInstance()->getDdata(kStarsKey, kNoStars) == 3 ? 3 : 2, false);
    if (isPlayable())
        later(1.5f, [this] { showGameStart(); });
}

void P007Care003::showGameStart()
{
    playSoundLater(0.2f, "P007:006");
    slideIn(towel_, towel_->getSavedPosition(), [this] { offerTowel(); });
}

void P007Care003::offerTowel()
{
    towel_->setEnabled(true, true);
    ArrowTip(towel_->getWorldPosition(), headWater_->getWorldPosition() - Vec2{100.f, 0.f});
    JTActionHelper::playSuspenAction(towel_);
}

// Rubbing

bool P007Care003::onTowelTouchBegin(Node* /*node*/, QXTouchEvent* /*event*/)
{
    towelDrops_->setVisible(true);
    pickUp(*towel_);
    return true;
}

bool P007Care003::onTowelTouchMove(Node* /*node*/, QXTouchEvent* /*event*/)
{
    for (QXSprite* mark : {headWater_.get(), bodyWater_.get()}) {
        if (!GameUtils::isNodeIntersectOtherNode(mark, towel_))
            continue;
        // Taking 3 only from more than 3 leaves at least 1, so the opacity cannot wrap below zero.
        // From 255 a mark is dry after 84 moves.
        if (!isDry(*mark))
            mark->setOpacity(mark->getOpacity() - kRub);
        GameUtils::playSound("P007:016");
    }
    return true;
}

void P007Care003::onTowelTouchEnd(Node* /*node*/, QXTouchEvent* /*event*/)
{
    towelDrops_->setVisible(false);
    // Judged on release only, so rubbing both marks dry does not end the game while the finger is
    // down.
    if (!isDry(*headWater_) || !isDry(*bodyWater_)) {
        sendBack(*towel_, [this] { offerTowel(); });
        return;
    }
    petModel_->setEnabled(false, true);
    sendBack(*towel_, [this] { slideOut(towel_, [this] { playFinale(); }); });
}

// The finale

void P007Care003::playFinale()
{
    petModel_->getSkeleton()->stopAllAnimation();
    petModel_->playAnimation("aniHappy", true, kCheerTrack);
    playPetVoice(1);
    // moveTo() works in the parent's space, so this world point is converted. The wait below is as
    // long as the move, and the confetti starts as the pet arrives.
    const Vec2 middle{winSize_.center().x, petModel_->getWorldPosition().y};
    petModel_->runAction(moveTo(0.5f, petModel_->getParent()->toLocal(middle)));

    later(0.5f, [this] {
        for (ParticleSystem* cannon : confetti_)
            cannon->resetSystem();
        Common::sound.play("P007:017");
        CompleteWipe();
    });
}

void P007Care003::CompleteWipe()
{
    GameSaveData* save = GameSaveData::getInstance();
    // A stored -1 plays 001 and stores 1; a stored 1 plays 002 and stores -1, so the two take
    // turns.
    const bool isFirst = save->getDdata(kFinaleKey, -1) == -1;
    save->setDdata(kFinaleKey, isFirst ? 1 : -1);

    const int z = towel_->getLocalZOrder();
    eatEffect_ = initJson(fmt::format("game/json/eat_effect/{:03}.json", isFirst ? 1 : 2));
    if (eatEffect_) {
        eatEffect_->setPosition(sceneJson_->getContentSize().center());
        sceneJson_->addChild(eatEffect_, z + 1);
    }
    // In front of the effect: with the towel at 5, the effect is at 6 and the pet at 7. The steps
    // that lead to showResult() are started even if the effect could not be read.
    petModel_->setLocalZOrder(z + 2);
    playEffectSteps([this] { showResult(); });
}

void P007Care003::showResult()
{
    playParticleAt("particles/yellowstar.plist", sceneJson_, headWater_->getWorldPosition() - Vec2{50.f, 0.f},
                   kSparkleZ);
    showStar(starBar_->getStarCount(), [] {
        Loading::gotoScene(GameNumber::Hub);
        GameSaveData::getInstance()->setDdata(kStarsKey, kNoStars);
    });
}

} // namespace mirel
