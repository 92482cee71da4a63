// The bath's set-up and steps, the bucket and the pet's way in. BathSalts.cpp and BathWashing.cpp have the rest.

#include "activities/care/Bath.h"

#include "engine/actions/Actions.h"
#include "services/Common.h"
#include "services/GameSaveData.h"
#include "services/animation/JTActionHelper.h"
#include "services/util/Collision.h"
#include "services/util/Placement.h"

#include <fmt/format.h>

#include <cmath>

namespace mirel {
namespace {

constexpr char kLayout[] = "game/json/p007_care002.json";
const PLoader kLoader = sceneLoader<P007Care002, kLayout>(GameNumber::CareBath);

constexpr int kFlowers = 6;
constexpr int kPetalBursts = 4;
constexpr int kBigBubbles = 4;
constexpr int kWheels = 2;

constexpr float kBathParked = 500.f;
constexpr float kPetParked = 600.f;
constexpr float kToolFromEdge = 300.f;
constexpr float kPetFromEdge = 200.f;

constexpr float kEmptyDepth = 50.f;
constexpr float kFillSeconds = 2.f;

constexpr int kWalkTrack = 100;
constexpr Vec2 kJumpPeak{0.f, 150.f}; // from the bath
constexpr Vec2 kSeat{0.f, -220.f};    // from the bath's front
constexpr float kSeatedScale = 0.65f;
constexpr float kSeatedDirtScale = 0.45f;

} // namespace

bool P007Care002::init()
{
    // A bath that was left half-way must not pass its stars on to this one.
    GameSaveData::getInstance()->setDdata(kStarsKey, kNoStars);
    // The stages lean on each other: initStage() makes the scene and the pet that initGameStart()
    // then looks into and hangs dirt on, and || stops at the first that fails. Star one is lit as
    // soon as the set-up succeeds.
    if (!PBase::init() || !initStage(kLayout) || !initGameStart())
        return false;
    starBar_->lightToStar(1, false);
    starBar_->show(true, 1.f, false);
    return true;
}

// Layout names count from 1 and the vectors from 0, so salts_[0] holds shelf001, bathbombs_1 and
// 007bath001. No lookup is checked on its own; the result is that of isPlayable() at the end.
bool P007Care002::findNodes()
{
    bath_ = need("bath");
    bathFront_ = need("bath_f");
    water_ = need("water001");
    pattern_ = need("pattern001");
    for (int number = 1; number <= kFlowers; ++number)
        flowers_.emplace_back(need<Node>(fmt::format("flower00{}", number)));
    for (int number = 1; number <= kWheels; ++number)
        wheels_.emplace_back(need(fmt::format("lun00{}", number)));
    for (int number = 1; number <= kBigBubbles; ++number)
        bigBubbles_.emplace_back(need(fmt::format("bubble00{}", number)));
    for (int number = 1; number <= kSalts; ++number) {
        salts_.push_back({need(fmt::format("shelf00{}", number)), need(fmt::format("bathbombs_{}", number)),
                          needEffect(fmt::format("007bath00{}", number))});
    }

    bucket_ = need<QXSkeletonAnimation>("bucket");
    soapDish_ = need("soapbox");
    soap_ = need("soap");
    soapShadow_ = need<Node>("soap_s");
    soapSuds_ = need<Node>("soapparticle");
    brush_ = need("bubblebrush");
    shower_ = need("head");

    petPanel_ = need<QXLayer>("petPanel");
    petShadow_ = need<Node>("pet_s");
    wetArea_ = need<Node>("Panel_1");
    headDirt_ = need("dirty_h");
    bodyDirt_ = need("dirty_b");

    spray_ = needEffect("waterout");
    melt_ = needEffect("007melt");
    extraMelt_ = needEffect("007melt02");
    steam_ = needEffect("007idle");
    for (int number = 1; number <= kPetalBursts; ++number)
        petalBursts_.emplace_back(needEffect(fmt::format("007flower{}", number)));
    backSplashes_ = {needEffect("007water_r"), needEffect("007water_l")};
    frontSplashes_ = {needEffect("007water_r_f"), needEffect("007water_l_f")};
    return isPlayable();
}

// Saving comes before moving: the shelves, the bath and the water are later brought to what was
// saved here. Saved after the move, the shelves and the bath would stay off screen, and the water
// would stay at scale 0 and 50 too low.
bool P007Care002::initGameStart()
{
    if (!findNodes())
        return false;

    for (const Salt& salt : salts_) {
        salt.shelf->saveCurrentProperties();
        salt.shelf->setPositionY(visibleRect_.maxY() + kParked);
    }
    bath_->saveCurrentProperties();
    bath_->setPositionX(visibleRect_.minX() - kBathParked);
    park(*bucket_);
    park(*shower_);
    park(*brush_);
    park(*soapDish_);
    park(*petPanel_, kPetParked);

    bucket_->playAnimation("aniIdle", true);
    // The soap is not parked itself: bringIn() moves only the dish, and sendBack() returns the
    // soap to the place saved here.
    soap_->saveCurrentProperties();
    soapSuds_->setVisible(false);
    hangDirt(headDirt_, bodyDirt_);

    water_->saveCurrentProperties();
    water_->setPositionY(water_->getPositionY() - kEmptyDepth);
    water_->setScale(0.f);
    pattern_->setOpacity(0);
    for (Node* flower : flowers_)
        flower->setVisible(false);
    for (Node* bubble : bigBubbles_)
        bubble->setVisible(false);
    for (QXSprite* wheel : wheels_) {
        wheel->saveCurrentRotation();
        handleTouches(*wheel, &P007Care002::onWheelTouchBegin, &P007Care002::onWheelTouchMove,
                      &P007Care002::onWheelTouchEnd);
    }
    return true;
}

void P007Care002::onEnterTransitionDidFinish()
{
    PBase::onEnterTransitionDidFinish();
    if (isPlayable())
        showGameStart();
}

void P007Care002::showGameStart()
{
    playSoundLater(0.4f, "P007:006");
    slideIn(bath_, bath_->getSavedPosition(), [this] { bath_->runActionDelay(1.5f, [this] { bringBucket(); }); });
    onStartClickEvent();
}

void P007Care002::onStartClickEvent()
{
    using Bath = P007Care002;
    // Handlers are set once, here, and the node is then switched off; the step that needs it
    // switches it on. Without that a prop could be dragged before its turn.
    const auto handleLater = [this](QXBase& node, Filter<Bath> began, Filter<Bath> moved, Handler<Bath> ended) {
        handleTouches(node, began, moved, ended);
        node.setEnabled(false, true);
    };
    handleLater(*bucket_, &Bath::onBucketTouchBegin, &Bath::onBucketTouchMove, &Bath::onBucketTouchEnd);
    handleLater(*soap_, &Bath::onSoapTouchBegin, &Bath::onSoapTouchMove, &Bath::onSoapTouchEnd);
    handleLater(*shower_, &Bath::onShowerTouchBegin, &Bath::onShowerTouchMove, &Bath::onShowerTouchEnd);
    for (QXSprite* bubble : bigBubbles_)
        handleLater(*bubble, &Bath::onBbubblesTouchBegin, &Bath::onBbubblesTouchMove, &Bath::onBbubblesTouchEnd);
    for (int index = 0; index < kSalts; ++index) {
        QXSprite* ball = salts_[index].ball;
        handleLater(*ball, &Bath::onBathSaltTouchBegin, &Bath::onBathSaltTouchMove, &Bath::onBathSaltTouchEnd);
        // The tag is the way back from a touched ball to its salt: at(tag) finds it, and tag + 1
        // picks the pattern's picture.
        ball->setTag(index);
        ball->saveCurrentPosition();
        initlockItem(index, ball);
    }
    handlePetTouches();
    petModel_->setEnabled(false, true);
}

// The steps

void P007Care002::startStep(Step step)
{
    gameStep_ = step;
    gameNext();
}

// Starts the step's first movement and returns; the step ends in a callback that calls startStep()
// for the next. Bucket has nothing to do, because showGameStart() brings the bucket itself.
void P007Care002::gameNext()
{
    switch (gameStep_) {
    case Step::Bucket: break;
    case Step::Salts: ColorbottlesIn(); break;
    case Step::Pet: JumpWaterIn(); break;
    case Step::Soap: later(2.f, [this] { InPutSoapBox(); }); break;
    case Step::Shower: IntoShowerFunction(); break;
    }
}

// The saved place is overwritten, so that sendBack() later returns the tool to where it waits and
// not to where the layout had it. With the right edge at 1000 that is x = 700, at the height it
// already has.
void P007Care002::bringIn(QXBase& tool, Callback done)
{
    Node* node = tool.nodeInstance();
    tool.setSavedPosition({visibleRect_.maxX() - kToolFromEdge, node->getPositionY()});
    slideIn(node, tool.getSavedPosition(), std::move(done));
}

void P007Care002::pickUpAt(QXBase& tool, const QXTouchEvent& event)
{
    // First, because pickUp() stops all the tool's actions and would cancel the move to the
    // finger.
    pickUp(tool);
    tool.nodeInstance()->runAction(moveTo(0.1f, event.position()));
}

// The bucket

void P007Care002::bringBucket()
{
    playSoundLater(0.4f, "P007:007");
    bringIn(*bucket_, [this] {
        offerBucket();
        // On the bucket, so that a quick hand calls it off.
        bucket_->runActionDelay(0.2f, [this] { JTActionHelper::playSuspenAction(bucket_); });
    });
}

void P007Care002::offerBucket()
{
    bucket_->setEnabled(true, true);
    ArrowTip(bucket_->getWorldPosition(), bath_->getWorldPosition());
}

bool P007Care002::onBucketTouchBegin(Node* /*node*/, QXTouchEvent* event)
{
    pickUpAt(*bucket_, *event);
    return true;
}

// The overlap is tested where the bucket was let go, before sendBack() moves it. Hit or miss, the
// bucket goes home first, untouchable on the way, and only the callback differs: pour, or offer it
// again.
void P007Care002::onBucketTouchEnd(Node* /*node*/, QXTouchEvent* /*event*/)
{
    if (GameUtils::isNodeIntersectOtherNode(bath_, bucket_)) {
        sendBack(*bucket_, [this] { pour(); });
        return;
    }
    sendBack(*bucket_, [this] {
        offerBucket();
        JTActionHelper::playSuspenAction(bucket_);
    });
}

// Size and level take the same two seconds, so onFilled() comes when both have reached their saved
// values.
void P007Care002::pour()
{
    playSoundLater(0.4f, "P007:008");
    bucket_->stopAllAnimation();
    bucket_->playAnimation("aniPour");
    water_->runAction(sequence(together(scaleTo(kFillSeconds, water_->getSavedScaleX(), water_->getSavedScaleY()),
                                        moveTo(kFillSeconds, water_->getSavedPosition())),
                               call([this] { onFilled(); })));
}

void P007Care002::onFilled()
{
    Common::sound.stop("P007:008");
    playParticleAt("particles/magic004.plist", bath_, water_->getPosition(), bathFront_->getLocalZOrder() + 1, 1.2f);
    Common::sound.play("Common:056");
    slideOut(bucket_, [this] { water_->runActionDelay(1.f, [this] { startStep(Step::Salts); }); });
}

// The pet

void P007Care002::JumpWaterIn()
{
    // The walk starts while the pet is still off screen and the petals have the first four
    // seconds; the panel then needs two more to come within 200 of the right edge.
    petModel_->playAnimation("aniWalk", true, kWalkTrack);
    InPetalsPlay();
    later(4.f, [this] {
        playSoundLater(1.5f, "Common:043");
        const Vec2 besideBath{visibleRect_.maxX() - kPetFromEdge, petPanel_->getPositionY()};
        petPanel_->runAction(sequence(moveTo(2.f, besideBath), call([this] { offerPet(); })));
    });
}

void P007Care002::InPetalsPlay()
{
    for (Node* flower : flowers_)
        flower->setVisible(true);
    for (ParticleSystem* burst : petalBursts_)
        burst->resetSystem();
    sceneJson_->playAnimation("flowershow", false);
    later(1.75f, [this] {
        sceneJson_->playAnimation("floweridle", false, true);
        for (ParticleSystem* burst : petalBursts_)
            burst->stopSystem();
    });
}

void P007Care002::offerPet()
{
    // The walk was started under a track number of its own, so it is stopped outright before the
    // idle animation begins.
    petModel_->getSkeleton()->stopAllAnimation();
    petModel_->playAnimation("aniIdle", true);
    petModel_->setEnabled(true, true);
    letPetPlay();
    ArrowTip(headDirt_->getWorldPosition(), bath_->getWorldPosition());
}

bool P007Care002::onPetTouchBegin(Node* /*node*/, QXTouchEvent* /*event*/)
{
    ArrowTipStop();
    return true;
}

// Where the finger lets go is not looked at, so a mere tap will do. The panel first rises to 150
// above the bath's position, and landInWater() does the fall.
void P007Care002::onPetTouchEnd(Node* /*node*/, QXTouchEvent* /*event*/)
{
    petPanel_->setEnabled(false, true);
    petShadow_->setVisible(false);
    petPanel_->runAction(sequence(moveTo(1.f, bath_->getPosition() + kJumpPeak), call([this] { landInWater(); })));
}

void P007Care002::landInWater()
{
    // From here the panel and the body's dirt belong to the bath, which is why the seat below is
    // reckoned from the bath's front and no longer from the bath itself.
    GameUtils::layerChange(petPanel_, bath_);
    GameUtils::layerChange(bodyDirt_, bath_);
    petPanel_->setScale(kSeatedScale);
    bodyDirt_->setScale(kSeatedDirtScale);
    headDirt_->setScale(kSeatedDirtScale);
    // Two behind the front leaves room for the dirt between: with the front at 10 the pet is at 8
    // and its dirt at 9.
    petPanel_->setLocalZOrder(bathFront_->getLocalZOrder() - 2);
    bodyDirt_->setLocalZOrder(petPanel_->getLocalZOrder() + 1);

    // Both actions run side by side: the pet is down after 0.3 seconds and the splash follows at
    // 0.4, when the Soap step, which waits two seconds of its own, has already been started.
    petPanel_->runActionDelay(0.4f, [this] { splash(); });
    petPanel_->runAction(
        sequence(moveTo(0.3f, bathFront_->getPosition() + kSeat), call([this] { startStep(Step::Soap); })));
}

void P007Care002::splash() const
{
    for (ParticleSystem* drops : backSplashes_)
        drops->resetSystem();
    // Only the front drops are put over the pet, by the order landInWater() has just given it. The
    // back ones keep the order they have.
    for (ParticleSystem* drops : frontSplashes_) {
        drops->setLocalZOrder(petPanel_->getLocalZOrder() + 1);
        drops->resetSystem();
    }
    Common::sound.play("P007:012");
}

// The wheels are there to be played with.

void P007Care002::onWheelTouchEnd(Node* node, QXTouchEvent* /*event*/)
{
    auto* wheel = static_cast<QXSprite*>(node);
    // Off until the turn is over, so that a second tap cannot add a spin to one still running.
    wheel->setEnabled(false, true);
    wheel->runAction(sequence(rotateBy(3.f, std::trunc(wheel->getSavedRotation() + 360.f)),
                              call([wheel] { wheel->setEnabled(true, true); })));
}

} // namespace mirel
