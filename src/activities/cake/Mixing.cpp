/*
 * Sifts flour into the filled bowl, blends a plain batter, adds a colouring and blends again. The
 * steps form a chain in which the end of an animation or slide offers the next tool: flour box,
 * sieve, blender, bottle and the blender once more. The blender's code serves both rounds, and
 * colouringDropped_ tells them apart; colouringDone_ decides in onNextButtonClick whether the
 * bottle comes in or the scene changes. Before that, the bowl's contents are stacked in the order
 * saved by the previous step.
 */
#include "activities/cake/Mixing.h"

#include "engine/actions/Actions.h"
#include "services/Common.h"
#include "services/GameSaveData.h"
#include "services/animation/Interaction.h"
#include "services/animation/JTTipHelper.h"
#include "services/util/Collision.h"
#include "services/util/Particles.h"
#include "services/util/Placement.h"

#include <algorithm>

namespace mirel {
namespace {

constexpr char kLayout[] = "game/json/p004_cake002.json";
const PLoader kLoader = sceneLoader<P004_2>(GameNumber::CakeMixing);

constexpr std::string_view kBlenderFile = "game/03_minigames/p004/tool.png";
constexpr float kLeft = -1.f;
constexpr float kRight = 1.f;

constexpr Vec2 kFlourTipEnd{110.f, 20.f}; // from the sieve
constexpr Vec2 kFlourBoxPourPosition{1100.f, 600.f};
constexpr float kFlourBoxTilt = -45.f;
constexpr Vec2 kFlourStreamPosition{880.f, 560.f};
constexpr float kSiftSeconds = 4.f;
constexpr Vec2 kSieveSwing{50.f, 0.f};
constexpr std::uint8_t kSiftedOpacity = 160;

constexpr Vec2 kBowlFromCentre{0.f, -50.f};
// From the bowl
constexpr Vec2 kBlenderOffset{0.f, 28.f};
constexpr Vec2 kBlenderPictureOffset{94.f, -20.f};
constexpr Vec2 kBatterOffset{3.54f, -80.15f};
constexpr Vec2 kBottlePourOffset{278.f, 300.f};
constexpr Vec2 kColouringOffset{0.f, 40.f};

constexpr float kBlenderWait = 1.5f;
constexpr Vec2 kBottleNudge{40.f, 0.f};
constexpr Vec2 kBottleGrip{0.f, -110.f};
constexpr Vec2 kBottleTipStart{0.f, 100.f};
constexpr float kColouringScale = 0.35f;

} // namespace

// Set-up

void P004_2::asyncLoadSceneResource()
{
    QXLayerJsonPreload::getInstance()->asyncPreload(kLayout);
}

bool P004_2::init()
{
    return initStep(kLayout);
}

void P004_2::findNodes()
{
    bowl_ = need("bowl");
    bowlShadow_ = need("bowl_s");
    butterPieces_ = {need("butterpiece01"), need("butterpiece02"), need("butterpiece03")};
    // The first butter piece stands for the three, so butterPieces_ must be filled before this.
    // The order within the list doesn't matter, because reorderMaterial sorts the z-orders that it
    // reads.
    contents_ = {need("milk01"),      need("bakingpower"),   need("saltpowder"),
                 need("sugarpowder"), butterPieces_.front(), need("egg01")};
    sieve_ = need("shaizi");
    sieveArea_ = need<QXLayer>("flourpanel");
    flourBox_ = need("flourbox");
    flourShadow_ = need("flour_s");
    flourStream_ = need<QXSkeletonAnimation>("flourpour");
    flourInSieve_ = need("flour002");
    flourDust_ = need<ParticleSystem>("flourParticle");
    flourInBowl_ = need("flour001");
    blender_ = need<QXSkeletonAnimation>("tool");
    plainBatter_ = need<QXSkeletonAnimation>("huhuSpine");
    colouredBatter_ = need<QXSkeletonAnimation>("purplehuhu");
    bottle_ = need<QXSkeletonAnimation>("sesu");
    bottleShadow_ = need("sesu_s");
    colouring_ = need("sesu001");
}

void P004_2::prepare()
{
    blender_->playAnimation("aniStop", true);
    // A still picture makes the flights in and out, while the skeleton does the mixing. If the
    // file can't be loaded, an empty sprite takes its place, so that later steps can use the
    // pointer without a test.
    blenderPicture_ = QXSprite::create(kBlenderFile);
    if (!blenderPicture_)
        blenderPicture_ = QXSprite::create();
    blenderPicture_->setAnchorPoint({0.5f, 0.f});
    blender_->getParent()->addChild(blenderPicture_, blender_->getLocalZOrder());

    for (Node* node : std::initializer_list<Node*>{sieve_, flourBox_, flourShadow_, flourStream_, flourInSieve_,
                                                   flourInBowl_, blenderPicture_, plainBatter_, colouredBatter_,
                                                   bottle_, bottleShadow_, colouring_})
        node->setVisible(false);
    flourStream_->stopAllAnimation();
    flourDust_->stopSystem();

    initTouch();
    reorderMaterial();
}

void P004_2::initTouch()
{
    for (QXBase* tool : std::initializer_list<QXBase*>{flourBox_, sieve_, blender_, bottle_}) {
        tool->noClickMoveEffect();
        tool->setEnabled(false, true);
    }
    sieve_->setOnClick([this](Node*, QXTouchEvent*) { onShaizhiClick(); });
    blender_->setOnClick([this](Node*, QXTouchEvent*) { onBlenderClick(); });

    flourBox_->setOnTouchAble([this](Node*, QXTouchEvent* event) {
        stopDragTip();
        pickUp(*flourBox_, *event);
        dealShadow(flourBox_, false);
        return true;
    });
    flourBox_->setOnWillMoveTo([this](Node*, QXTouchEvent* event) {
        if (GameUtils::isNodeIntersectOtherNode(flourBox_, sieveArea_, {0.7f, 0.7f}, {0.8f, 0.8f})) {
            flourBox_->endThisTouch(event->touch);
            playPourFlour();
        }
        return true;
    });
    flourBox_->setOnTouchEnded([this](Node*, QXTouchEvent*) {
        // Once the flour is being poured, the end of the drag must leave the box alone. After a
        // miss, the box goes home and the hint waits 5 s instead of the first 1.5 s.
        if (!flourDropped_)
            glideHome(*flourBox_, [this] { offerFlour(5.f); });
    });

    bottle_->setOnTouchAble([this](Node*, QXTouchEvent* event) {
        stopDragTip();
        pickUp(*bottle_, *event, kBottleGrip);
        dealShadow(bottle_, false);
        bottle_->setLocalZOrder(plainBatter_->getLocalZOrder());
        return true;
    });
    bottle_->setOnWillMoveTo([this](Node*, QXTouchEvent* event) {
        // The bowl is hidden by now, but its box still marks where the bottle can be dropped. The
        // finger's place counts, not the bottle's.
        if (bowl_->getBoundingBox().contains(event->touch.location)) {
            bottle_->endThisTouch(event->touch);
            pourSesu();
        }
        return true;
    });
    bottle_->setOnTouchEnded([this](Node*, QXTouchEvent*) {
        // Off until offerSesu, so that the bottle can't be caught on its way home.
        bottle_->setEnabled(false, true);
        if (!colouringDropped_)
            glideHome(*bottle_, [this] { offerSesu(); });
    });
}

// Deals the layout's own z-orders out again in the order of pouring. With places 10, 20 and 30 and
// the order milk, salt, baking powder, the milk gets 10, the salt 20 and the powder 30. Stopping
// at the shorter list leaves the layout as it is when nothing was saved.
void P004_2::reorderMaterial()
{
    std::vector<int> places;
    for (const QXSprite* picture : contents_)
        places.push_back(picture->getLocalZOrder());
    std::ranges::sort(places);

    const std::vector<std::string> poured = GameSaveData::getInstance()->getp004PutIntoSeq();
    for (std::size_t n = 0; n < std::min(poured.size(), places.size()); ++n) {
        int z = places[n];
        if (poured[n] == butterPieces_.front()->getName()) {
            // The pieces go just below their place, the first on top: 50 gives 49, 48 and 47. The
            // layout must leave a gap of more than 3 there, or they mix with the thing beneath.
            for (QXSprite* piece : butterPieces_)
                piece->setLocalZOrder(--z);
        } else if (Node* picture = sceneJson_->getSubNode(poured[n])) {
            picture->setLocalZOrder(z);
        }
    }
}

void P004_2::setToolEnabled(const Node* node, bool enabled)
{
    for (QXBase* tool : getTools())
        if (tool->nodeInstance() == node)
            tool->setEnabled(enabled, true);
}

void P004_2::enableMaterialDrag()
{
    for (QXBase* tool : getTools())
        tool->setEnabled(true, true);
}

void P004_2::disableMaterialDrag()
{
    for (QXBase* tool : getTools())
        tool->setEnabled(false, true);
}

void P004_2::dealShadow(const Node* node, bool visible)
{
    if (node == flourBox_)
        flourShadow_->setVisible(visible);
    else if (node == bowl_)
        bowlShadow_->setVisible(visible);
    else if (node == bottle_)
        bottleShadow_->setVisible(visible);
}

void P004_2::sendAway(Node& node, float side, float margin, float wait, Callback then) const
{
    // Half the screen plus the margin: on a width of 1920, kLeft with 400 moves the node by -1360.
    const Vec2 way{side * (margin + visibleRect_.width / 2.f), 0.f};
    moveOutItem(&node, node.getPosition(), node.getPosition() + way, wait, kSlideSeconds, std::move(then));
}

// The flour

void P004_2::begin()
{
    const Vec2 aside{visibleRect_.width / 2.f, 0.f};
    // The flour box sets off after the sieve has landed, and the hint comes last, since it is
    // drawn between the places of the two.
    moveInItem(sieve_, sieve_->getSavedPosition() - aside, sieve_->getSavedPosition(), 1.5f, kSlideSeconds,
               [this, aside] {
                   const Vec2 home = flourBox_->getSavedPosition();
                   moveInItem(flourBox_, home + aside, home, 1.f, kSlideSeconds, [this] { offerFlour(1.5f); });
               });
}

void P004_2::offerFlour(float tipWait)
{
    enableItem(flourBox_);
    dealShadow(flourBox_, true);
    showDragTip(flourBox_->getPosition(), sieve_->getPosition() + kFlourTipEnd, tipWait);
}

void P004_2::playPourFlour()
{
    const auto flow = [this] {
        const float seconds = flourStream_->getAnimationDuration("aniPour");
        flourStream_->setPosition(kFlourStreamPosition);
        flourStream_->setVisible(true);
        playSoundLater("P004:021", 0.1f * seconds);
        flourInSieve_->runAction(growIn(*flourInSieve_, seconds));
        playThen(*flourStream_, "aniPour", [this] { moveOutFlour(); });
    };
    flourDropped_ = true;
    diableItem(flourBox_);
    // A glide home that is still running would pull the box away from the sieve.
    flourBox_->stopAllActions();
    flourBox_->runAction(sequence(moveTo(0.5f, kFlourBoxPourPosition), rotateTo(0.5f, kFlourBoxTilt), call(flow)));
}

void P004_2::moveOutFlour()
{
    const auto leave = [this] {
        sendAway(*flourBox_, kRight, 400.f, 0.5f, [] { playSoundLater("Common:056", 0.5f); });
    };
    const auto offerSieve = [this] {
        JTTipHelper::playFingerTouchTip(menuLayer_, flourInSieve_->getPosition());
        enableItem(sieve_);
    };
    Common::sound.stop("P004:021");
    flourStream_->setVisible(false);
    // The box is upright after 0.6 s, leave is called at 1 s and the sieve is offered at 2.5 s.
    // That offer hangs on the box's own sequence, so stopping the box's actions before then would
    // leave the player with nothing to tap.
    flourBox_->runAction(sequence(delay(0.1f), rotateTo(0.5f, 0.f), after(0.4f, leave), after(1.5f, offerSieve)));
}

void P004_2::onShaizhiClick()
{
    disableMaterialDrag();
    JTTipHelper::stopFingerTouchTip(menuLayer_);
    Common::sound.play("P004:032");
    flourDust_->setVisible(true);
    flourDust_->resetSystem();

    // As the sieve's child, the flour swings along with it.
    JTUtils::reorderNodeToOtherParent(flourInSieve_, sieve_);
    flourInSieve_->runAction(together(scaleTo(kSiftSeconds, 0.f), fadeTo(kSiftSeconds, kSiftedOpacity)));
    flourInBowl_->runAction(growIn(*flourInBowl_, kSiftSeconds));

    const auto leave = [this] {
        Common::sound.stop("P004:032");
        flourDust_->stopSystem();
        sendAway(*sieve_, kLeft, 400.f, 1.5f, [this] {
            Common::sound.play("Common:056");
            moveBowlCenter();
        });
    };
    // An eighth of 4 s is 0.5 s. One swing goes 50 left, 100 right and 50 left in 2 s and ends
    // where it began, so two of them fill the sifting time without the sieve drifting.
    constexpr float kBeat = kSiftSeconds / 8.f;
    Action* swing =
        sequence(moveBy(kBeat, -kSieveSwing), moveBy(2.f * kBeat, 2.f * kSieveSwing), moveBy(kBeat, -kSieveSwing));
    sieve_->runAction(sequence(repeat(swing, 2), call(leave)));
}

void P004_2::moveBowlCenter()
{
    // The shadow travels with the bowl, but must stay when the batter takes the bowl's place.
    JTUtils::reorderNodeToOtherParent(bowlShadow_, bowl_);
    bowlShadow_->setLocalZOrder(-1);
    moveInItem(bowl_, bowl_->getPosition(), winSize_.center() + kBowlFromCentre, 0.5f, kSlideSeconds, [this] {
        JTUtils::reorderNodeToOtherParent(bowlShadow_, sceneJson_, bowlShadow_->getSavedZOrder());
        moveInBlender();
    });
}

// The blender

void P004_2::moveInBlender()
{
    const Vec2 target = bowl_->getPosition() + kBlenderPictureOffset;
    blenderPicture_->setVisible(true);
    blenderPicture_->setLocalZOrder(kHeldZ);
    blenderPicture_->setPosition({target.x, bowl_->getPositionY() + 300.f + visibleRect_.height / 2.f});
    blenderPicture_->runAction(sequence(delay(kBlenderWait), moveTo(0.5f, target), call([this] { offerBlender(); })));

    playSoundLater("P004:023", kBlenderWait);
    playSoundLater("Common:056", kBlenderWait + 0.325f);
    // The picture lands 2 s from now and the puff begins at 1.825 s, so it is already there when
    // offerBlender swaps the picture for the skeleton.
    playShelterParticle(kBlenderWait + 0.325f);
    if (!colouringDropped_)
        playSoundLater("P004:003", 0.5f);
}

void P004_2::offerBlender()
{
    blenderPicture_->setVisible(false);
    enableItem(blender_);
    // finishMixing fades the skeleton out, so the second round needs its opacity back.
    blender_->setOpacity(kOpaque);
    blender_->setPosition(bowl_->getPosition() + kBlenderOffset);

    const Size size = blender_->getBoundingBox().size();
    JTTipHelper::playFingerTouchTip(menuLayer_,
                                    blender_->getPosition() + Vec2{size.width / 2.f, size.height * 2.f / 3.f});
}

/// A puff that hides the swap between the blender and its picture.
void P004_2::playShelterParticle(float wait)
{
    runActionDelay(wait, [this] {
        for (const std::string_view name : {"magic", "magic004"})
            if (Node* puff = JTUtils::playParticle(name, sceneJson_))
                puff->setPositionY(puff->getPositionY() - 26.f);
    });
}

// Blender and batter animate side by side and end independently. The batter's end carries the step
// forward; the blender's just stops the sound and returns it to aniStop.
void P004_2::onBlenderClick()
{
    diableItem(blender_);
    JTTipHelper::stopFingerTouchTip(menuLayer_);
    Common::sound.play("P004:024");
    playThen(*blender_, "aniWork", [this] {
        blender_->playAnimation("aniStop");
        Common::sound.stop("P004:024");
    });

    if (colouringDropped_)
        mixColouredBatter();
    else
        mixPlainBatter();
}

void P004_2::mixPlainBatter()
{
    // The batter replaces the bowl on the screen, but the hidden node must keep its position: the
    // bottle's target, the colouring and the second blender flight are still measured from it.
    bowl_->setVisible(false);
    plainBatter_->setVisible(true);
    plainBatter_->setPosition(bowl_->getPosition() + kBatterOffset);
    // mixColouredBatter sets no position of its own, so it relies on this line.
    colouredBatter_->setPosition(plainBatter_->getPosition());
    JTUtils::playParticle("yellowstar", plainBatter_);

    playThen(*plainBatter_, "aniMix", [this] {
        plainBatter_->playAnimation("aniIdle");
        // The step goes on when the blender's picture has slid out and another 1.5 s have passed.
        finishMixing(*plainBatter_, [this] { showNextStep(); });
    });
}

void P004_2::mixColouredBatter()
{
    colouring_->runAction(scaleTo(1.f, 0.f));
    plainBatter_->setVisible(false);
    colouredBatter_->setVisible(true);
    colouredBatter_->setLocalZOrder(plainBatter_->getLocalZOrder());

    playThen(*colouredBatter_, "aniMix", [this] {
        finishMixing(*colouredBatter_, {});
        colouring_->setVisible(false);
        // Has to be set before showNextStep leads to onNextButtonClick, which would otherwise
        // bring the bottle in again.
        colouringDone_ = true;
        playSoundLater("Common:057", 1.f);
        GameSaveData::getInstance()->setp004HeartNum(1);
        starBar_->lightStar();
        showNextStep();
    });
}

// Trades the skeleton for its picture under a puff. The puff starts at 0.1 s, the skeleton fades
// from 0.4 to 0.6 s and the picture's slide begins at 0.5 s, in the middle of the fade.
void P004_2::finishMixing(Node& batter, Callback whenBlenderIsGone)
{
    JTUtils::playParticle("yellowstar.plist", &batter, kHeldZ);
    playShelterParticle(0.1f);
    Common::sound.play("Common:056");
    blender_->runAction(sequence(delay(0.4f), fadeOut(0.2f)));
    sendAway(*blenderPicture_, kRight, 300.f, 0.5f, std::move(whenBlenderIsGone));
}

void P004_2::showNextStep()
{
    runActionDelay(1.5f, [this] { onNextButtonClick(nullptr, nullptr); });
}

// Reached twice: after the plain batter colouringDone_ is still false and the bottle follows;
// after the coloured one the scene changes 2 s later.
void P004_2::onNextButtonClick(Node* node, QXTouchEvent* event)
{
    PBase::onNextButtonClick(node, event);
    if (colouringDone_)
        runActionDelay(2.f, [this] { goOnTo(GameNumber::CakeOven); });
    else
        moveInSesu();
}

// The colouring

void P004_2::moveInSesu()
{
    const Vec2 home = bottle_->getSavedPosition() + kBottleNudge;
    bottle_->stopAllAnimation();
    // The nudged place replaces the saved one as the bottle's home. Another run would add a
    // further 40, so this must happen once.
    bottle_->setSavedPosition(home);
    moveInItem(bottle_, home + Vec2{visibleRect_.width / 2.f, 0.f}, home, 1.5f, kSlideSeconds, [this] { offerSesu(); });
}

void P004_2::offerSesu()
{
    bottle_->setEnabled(true, true);
    dealShadow(bottle_, true);
    bottleShadow_->setPosition(bottle_->getPosition());
    // Set again with each offer, because a drag gives the bottle the batter's z-order.
    bottleShadow_->setLocalZOrder(bottle_->getLocalZOrder() - 1);
    showDragTip(bottle_->getPosition() + kBottleTipStart, bowl_->getPosition());
}

// The lambdas are declared last step first, since each one captures its successor by value. In
// time they run as aniStart, then drip with aniPour, then finish with aniEnd, and then leave.
void P004_2::pourSesu()
{
    // Each on a track of its own, over the tilt that the first one holds.
    const auto leave = [this] { moveOutSesu(); };
    const auto finish = [this, leave] { playThen(*bottle_, "aniEnd", leave, 2); };
    const auto drip = [this, finish] {
        showSesuInBowl(0.2f);
        Common::sound.play("P004:025");
        playThen(*bottle_, "aniPour", finish, 1);
    };
    // From here on the bottle no longer glides home, and onBlenderClick chooses the coloured
    // batter.
    colouringDropped_ = true;
    bottle_->setEnabled(false, true);
    bottle_->stopAllActions();
    Interaction::moveWithEndFunc(bottle_, NVAniTypeMove::Slow, bowl_->getPosition() + kBottlePourOffset,
                                 [this, drip] { playThen(*bottle_, "aniStart", drip); });
}

void P004_2::onSesuClick()
{
    colouringDropped_ = true;
    bottle_->setEnabled(false, true);
    JTTipHelper::stopFingerTouchTip(menuLayer_);
    showSesuInBowl(0.f);
}

void P004_2::showSesuInBowl(float wait)
{
    colouring_->setPosition(bowl_->getPosition() + kColouringOffset);
    // One above the plain batter; moveOutSesu then puts the blender one above the colouring. With
    // the batter at 10, they stand at 11 and 12.
    colouring_->setLocalZOrder(plainBatter_->getLocalZOrder() + 1);
    colouring_->setSavedScaleX(kColouringScale);
    colouring_->runAction(sequence(delay(wait), growIn(*colouring_, 1.f)));
}

void P004_2::moveOutSesu()
{
    sendAway(*bottle_, kRight, 300.f, 0.5f);
    playSoundLater("Common:056", 0.4f);
    // Starts the second round while the bottle is leaving. The blender waits 1.5 s against the
    // bottle's 0.5 s, so the bottle sets off first.
    moveInBlender();
    blender_->setLocalZOrder(colouring_->getLocalZOrder() + 1);
}

} // namespace mirel
