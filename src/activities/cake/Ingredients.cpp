/*
 * Runs the drag-and-drop step that fills the bowl. ingredients_ holds a row per thing with the
 * member function that pours it, so one set of touch handlers serves the six. Control runs as a
 * chain of callbacks: a drop turns touch off, the pour ends in moveThinsOut, and onIngredientGone
 * turns touch on again, brings the second group or ends the step. movedOutCount_ decides which.
 * putIntoSeq_ collects node names in the order of dropping and is saved at the end for the mixing
 * step.
 */
#include "activities/cake/Ingredients.h"

#include "engine/actions/Actions.h"
#include "services/Common.h"
#include "services/GameSaveData.h"
#include "services/animation/JTActionHelper.h"
#include "services/animation/JTTipHelper.h"
#include "services/util/Particles.h"
#include "services/util/Placement.h"

#include <algorithm>

namespace mirel {
namespace {

constexpr char kLayout[] = "game/json/p004_cake001.json";
const PLoader kLoader = sceneLoader<P004>(GameNumber::Cake);

constexpr int kGroupSize = 3;
// Room between neighbours in the bowl: the butter pieces take slot + 1 to slot + 3, so a step of 3
// or less would let them reach the next thing's place.
constexpr int kBowlZStep = 10;

// On the counter
constexpr Vec2 kMilkNudge{8.f, 0.f};
constexpr Vec2 kSugarHome{1060.f, 400.f};
constexpr Vec2 kSugarShadowOffset{4.f, 4.f};
constexpr Vec2 kEggCupHome{1060.f, 200.f};
constexpr Vec2 kDishStart{1828.f, 432.f};
constexpr Vec2 kDishFromBowl{500.f, 0.f};
constexpr Vec2 kDishShadowOffset{10.f, -35.f};

// From the bowl
constexpr Vec2 kAboveBowl{10.f, 300.f};
constexpr Vec2 kEggOnRim{-25.f, 50.f}; // from its right edge
constexpr Vec2 kEggAboveBowl{4.f, 250.f};

// From the point above the bowl, so that each spout is over it
constexpr Vec2 kMilkPourOffset{200.f, -158.f};
constexpr Vec2 kBakingPowderPourOffset{64.f, 0.f};
constexpr Vec2 kSaltPourOffset{42.f, 0.f};
constexpr float kSugarPourOffsetX = -8.f;

constexpr Vec2 kBakingPowderGrainsNudge{-16.f, 16.f};
constexpr Vec2 kSaltGrainsNudge{-8.f, 30.f};

constexpr float kOffScreenGap = 100.f;
/// A node narrower than this is only a holder of others, whose size is a guess.
constexpr float kSmallestRealWidth = 5.f;
constexpr Size kGuessedSize{600.f, 600.f};

constexpr float kEggSpeed = 1000.f;
constexpr float kEggHop = 54.f;

// Seconds that an emptied vessel lingers
constexpr float kShakerLingers = 1.f;
constexpr float kSugarLingers = 0.5f;
constexpr float kOthersLinger = 0.1f;

} // namespace

// Set-up

void P004::asyncLoadSceneResource()
{
    QXLayerJsonPreload::getInstance()->asyncPreload(kLayout);
}

bool P004::init()
{
    return initStep(kLayout);
}

void P004::findNodes()
{
    bowl_ = need("bowl");
    bowlFront_ = need("bowl_f");
    bowlShadow_ = need("bowl_s");
    finger_ = need("finger");
    milk_ = need<QXSkeletonAnimation>("milk");
    milkShadow_ = need("milk_s");
    milkPool_ = need("milk01");
    bakingPowder_ = {need("bakingpowder"), need<ParticleSystem>("bakingpowderparticle"), need("baking_s"),
                     need("bakingpower")};
    salt_ = {need("salt"), need<ParticleSystem>("saltparticle"), need("salt_s"), need("saltpowder")};
    sugar_ = need<QXSkeletonAnimation>("sugar");
    sugarShadow_ = need("sugar_s");
    sugarHeap_ = need("sugarpowder");
    dish_ = need("dish");
    dishFront_ = need<Node>("dish_f");
    dishShadow_ = need("dish_s");
    butter_ = need("butter");
    butterPieces_ = {need("butterpiece01"), need("butterpiece02"), need("butterpiece03")};
    eggCup_ = need("egg_s");
    egg_ = need<QXSkeletonAnimation>("eggspine");
    yolk_ = need("egg01");
}

// The order matters: the butter must be on the dish before placeIngredients saves its position and
// listIngredients measures its offset from the dish.
void P004::prepare()
{
    for (const Shaker* shaker : {&bakingPowder_, &salt_}) {
        // As children of the pot, the grains travel and tilt with it; shake cancels the tilt.
        JTUtils::reorderNodeToOtherParent(shaker->grains, shaker->pot);
        shaker->grains->stopSystem();
        shaker->shadow->setVisible(false);
        shaker->heap->setVisible(false);
    }
    JTUtils::reorderNodeToOtherParent(butter_, dish_);
    JTUtils::reorderNodeToOtherParent(dishFront_, dish_, butter_->getLocalZOrder() + 1);
    sugar_->stopAllAnimation();
    milk_->stopAllAnimation();

    placeIngredients();
    for (Node* node : std::initializer_list<Node*>{bowlFront_, bowlShadow_, finger_, milk_, milkShadow_, milkPool_,
                                                   sugarShadow_, sugarHeap_, butter_, eggCup_, yolk_})
        node->setVisible(false);
    for (QXSprite* piece : butterPieces_)
        piece->setVisible(false);

    listIngredients();
    disableIngredients();
    bowlZOrder_ = bowl_->getLocalZOrder();
}

// Corrects the layout's places, saves them as homes and then pushes the things off the screen.
// Saved after the push, the homes would lie off the screen and the slides in would end there.
void P004::placeIngredients()
{
    milk_->setPosition(milk_->getPosition() + kMilkNudge);
    milkShadow_->setPosition(milkShadow_->getPosition() + kMilkNudge);
    sugar_->setPosition(kSugarHome);
    eggCup_->setPosition(kEggCupHome);
    salt_.grains->setPosition(salt_.grains->getPosition() + kSaltGrainsNudge);

    for (QXBase* item : std::initializer_list<QXBase*>{milk_, bakingPowder_.pot, salt_.pot, sugar_, eggCup_}) {
        item->saveCurrentPosition();
        JTUtils::setNodeOutScreen(item->nodeInstance(), _eDirection::Right);
    }
    JTUtils::setNodeOutScreen(bowl_, _eDirection::Left);
    // The butter is the dish's child by now, so this place is relative to the dish and holds
    // wherever the dish comes to rest.
    butter_->saveCurrentPosition();
}

// getActiveGroup relies on the rows' order: first group, then second. Within a group, the order
// also decides what the hint points to first. Handle and vessel differ for the butter and the egg,
// where the finger moves the content but the dish or cup leaves.
void P004::listIngredients()
{
    const Vec2 butterOnDish = butter_->getWorldPosition() - dish_->getWorldPosition();
    const Shaker& powder = bakingPowder_;
    // clang-format off
    ingredients_ = {{
        {milk_,      milk_,      milkShadow_,   {0.f, -100.f}, {0.f, 100.f}, &P004::pourMilk},
        {powder.pot, powder.pot, powder.shadow, {},            {},           &P004::pourBakingPowder},
        {salt_.pot,  salt_.pot,  salt_.shadow,  {},            {},           &P004::pourSalt},
        {sugar_,     sugar_,     sugarShadow_,  {0.f, -90.f},  {0.f, 75.f},  &P004::pourSugar},
        {butter_,    dish_,      nullptr,       {},            butterOnDish, &P004::raiseButter},
        {egg_,       eggCup_,    nullptr,       {},            {0.f, 80.f},  &P004::knockEgg},
    }};
    // clang-format on

    for (Ingredient& ingredient : ingredients_) {
        QXBase* handle = ingredient.handle;
        handle->noClickMoveEffect();
        // The handlers keep references into ingredients_, which works because it is a member array
        // whose elements stay put. A container that reallocates would leave them dangling.
        handle->setOnTouchAble(
            [this, &ingredient](Node*, QXTouchEvent* event) { return onThingTouchBegin(ingredient, *event); });
        handle->setOnWillMoveTo([this, &ingredient](Node*, QXTouchEvent* event) {
            onThingTouchMove(ingredient, *event);
            return true;
        });
        handle->setOnTouchEnded([this, &ingredient](Node*, QXTouchEvent*) { onThingTouchEnd(ingredient); });
    }
}

// The two groups

void P004::begin()
{
    moveInItem(bowl_, bowl_->getPosition(), bowl_->getSavedPosition(), 1.5f, kSlideSeconds, [this] {
        bowlFront_->setVisible(true);
        bowlShadow_->setVisible(true);
        bringFirstGroup();
    });
}

// The waits of 1, 1.5 and 2 s stagger three slides of equal length, so the salt lands last. Its
// callback therefore speaks for the group: the hint appears, and dragging starts half a second
// later.
void P004::bringFirstGroup()
{
    const auto bring = [](const Shaker& shaker, float wait, Callback then) {
        moveInItem(shaker.pot, shaker.pot->getPosition(), shaker.pot->getSavedPosition(), wait, kSlideSeconds,
                   std::move(then));
    };
    playEaseMoveInScreenAction(*milk_, 1.f, [this] { milkShadow_->setVisible(true); });
    bring(bakingPowder_, 1.5f, [this] { bakingPowder_.shadow->setVisible(true); });
    bring(salt_, 2.f, [this] {
        salt_.shadow->setVisible(true);
        showTips();
        runActionDelay(0.5f, [this] { enableActiveGroup(); });
    });
}

// Runs when movedOutCount_ has reached 3, so getActiveGroup already gives the second half. The egg
// cup starts last and opens the group for dragging when it lands.
void P004::bringSecondGroup()
{
    playEaseMoveInScreenAction(*sugar_, 1.f, [this] {
        sugarShadow_->setPosition(sugar_->getPosition() + kSugarShadowOffset);
        sugarShadow_->setVisible(true);
    });

    // Raised for the slide, so that the dish passes in front of the sugar, and put back on
    // landing.
    dish_->setLocalZOrder(sugar_->getLocalZOrder() + 1);
    butter_->setVisible(true);
    moveInItem(dish_, kDishStart, bowl_->getPosition() + kDishFromBowl, 1.5f, kSlideSeconds, [this] {
        dishShadow_->setPosition(dish_->getPosition() + kDishShadowOffset);
        dish_->restoreSavedZOrder();
    });

    egg_->playAnimation("aniIdle");
    egg_->stopAllAnimation();
    moveInItem(eggCup_, eggCup_->getPosition(), eggCup_->getSavedPosition(), 2.f, kSlideSeconds, [this] {
        showTips();
        enableActiveGroup();
    });
}

void P004::playEaseMoveInScreenAction(QXSkeletonAnimation& packet, float wait, Callback then) const
{
    setNodeOutScreen(packet, _eDirection::Right);
    moveInItem(&packet, packet.getPosition(), packet.getSavedPosition(), wait, kSlideSeconds, std::move(then));
}

// Moves the node along one axis and keeps its other coordinate. On the right, with the edge at
// 1920 and a width of 200, the milk goes to 2130 and another node to 2100; a bare holder counts as
// 600 wide and goes to 2460. The node also becomes visible, which brings back the milk that
// prepare has hidden.
void P004::setNodeOutScreen(Node& node, _eDirection side) const
{
    const bool isSkeleton = QXBase::nodeQXInstanceType(&node) == QXInstanceType::Skeleton;
    Size size = isSkeleton ? node.getBoundingBox().size() : node.getContentSize() * std::max(node.getScaleX(), 1.f);
    if (size.width < kSmallestRealWidth)
        size = kGuessedSize;

    Vec2 world = node.getWorldPosition();
    switch (side) {
    case _eDirection::Left: world.x = visibleRect_.minX() - size.width - kOffScreenGap; break;
    case _eDirection::Right:
        world.x = visibleRect_.maxX() + (&node == milk_ ? size.width + 10.f : 0.9f * size.width);
        break;
    case _eDirection::Top: world.y = visibleRect_.maxY() + size.height + kOffScreenGap; break;
    case _eDirection::Bottom: world.y = visibleRect_.minY() - size.height - kOffScreenGap; break;
    }
    node.setPosition(node.getParent() ? node.getParent()->toLocal(world) : world);
    node.setOpacity(kOpaque);
    node.setVisible(true);
}

std::span<P004::Ingredient> P004::getActiveGroup()
{
    // Counts of 0 to 2 give rows 0 to 2, and 3 to 6 give rows 3 to 5, so the span stays in range
    // even after the last vessel has left.
    return std::span(ingredients_).subspan(movedOutCount_ < kGroupSize ? 0 : kGroupSize, kGroupSize);
}

void P004::enableActiveGroup()
{
    for (const Ingredient& ingredient : getActiveGroup())
        ingredient.handle->setEnabled(!ingredient.isUsed, true);
}

void P004::disableIngredients()
{
    for (const Ingredient& ingredient : ingredients_)
        ingredient.handle->setEnabled(false, true);
}

void P004::showTips()
{
    const auto group = getActiveGroup();
    if (const auto next = std::ranges::find(group, false, &Ingredient::isUsed); next != group.end())
        showDragTip(next->vessel->getPosition() + next->tipOffset, bowl_->getPosition());
}

// Dragging

bool P004::onThingTouchBegin(Ingredient& ingredient, const QXTouchEvent& event)
{
    stopDragTip();
    // Since the drop disabled the ingredients, only the butter is enabled while this flag is set,
    // so the touch is the tap that cuts it. The exchange clears the flag, and the answer is false
    // because no drag follows.
    if (std::exchange(waitingForButterTap_, false)) {
        cutButter();
        return false;
    }

    Node* node = ingredient.handle->nodeInstance();
    pickUp(*node, event, ingredient.grip);
    node->setLocalZOrder(kHeldZ);
    // The butter's z-order counts only among the dish's children, so the dish has to come up with
    // it.
    if (node == butter_)
        dish_->setLocalZOrder(kHeldZ);
    if (ingredient.shadow)
        ingredient.shadow->setVisible(false);
    return true;
}

void P004::onThingTouchMove(Ingredient& ingredient, const QXTouchEvent& event)
{
    if (ingredient.isUsed || !bowl_->getContentRectInWorld().contains(event.touch.location))
        return;
    // One at a time: the next must land on top of this one.
    disableIngredients();
    // Marked before the touch is ended, so that onThingTouchEnd returns at once and doesn't send
    // the thing home while it is being poured.
    ingredient.isUsed = true;
    ingredient.handle->endThisTouch(event.touch);
    ingredient.handle->nodeInstance()->stopAllActions();
    (this->*ingredient.pour)();
}

// Handles a drag that missed the bowl. Touch stays off until the glide is over, so that nothing
// can be picked up meanwhile. The dish's z-order is restored too, because picking up the butter
// raises it.
void P004::onThingTouchEnd(Ingredient& ingredient)
{
    if (ingredient.isUsed)
        return;
    disableIngredients();
    glideHome(*ingredient.handle, [this, &ingredient] {
        ingredient.handle->restoreSavedZOrder();
        dish_->restoreSavedZOrder();
        if (ingredient.shadow)
            ingredient.shadow->setVisible(true);
        showTips();
        enableActiveGroup();
    });
}

// Pouring

void P004::carryAboveBowl(Node& node, Vec2 offset, Callback then)
{
    // The offset comes on top of kAboveBowl: for the milk, (10, 300) + (200, -158) gives (210,
    // 142) from the bowl. The target is in the bowl's coordinates, which is why raiseButter first
    // takes the butter off the dish.
    node.runAction(sequence(moveTo(0.5f, bowl_->getPosition() + kAboveBowl + offset), after(0.2f, std::move(then))));
}

// Plays aniStart, aniPour and aniEnd in a row, but it is the full pool that sends the packet off.
// If aniPour lasts 2 s, the pool is full at 2.1 s; a wait of 0.6 s and a turn of 0.5 s follow, so
// the packet slides out at 3.2 s and aniEnd has 1.2 s to show.
void P004::pourMilk()
{
    const auto flow = [this] {
        Common::sound.play("P004:031");
        showThingsInBowl(*milkPool_, milk_->getAnimationDuration("aniPour"), 0.1f,
                         [this] { moveThinsOut(*milk_, kOthersLinger); });
        playThen(*milk_, "aniPour", [this] {
            Common::sound.stop("P004:031");
            milk_->playAnimation("aniEnd");
        });
    };
    carryAboveBowl(*milk_, kMilkPourOffset, [this, flow] { playThen(*milk_, "aniStart", flow); });
}

void P004::pourBakingPowder()
{
    // This adds to the present position, so it must run once; isUsed sees to that.
    bakingPowder_.grains->setPosition(bakingPowder_.grains->getPosition() + kBakingPowderGrainsNudge);
    carryAboveBowl(*bakingPowder_.pot, kBakingPowderPourOffset, [this] { shake(bakingPowder_, 90.f, 0.5f); });
}

void P004::pourSalt()
{
    carryAboveBowl(*salt_.pot, kSaltPourOffset, [this] { shake(salt_, 120.f, 1.f); });
}

// Tilts the pot, then lets the heap grow while the grains fall. For the salt, the heap waits 0.4 s
// and grows for 1 s, so the grains stop after 1.4 s. Callbacks that run after the return hold the
// shaker by reference, so it must be a member and not a temporary.
void P004::shake(const Shaker& shaker, float degrees, float seconds)
{
    const auto stop = [this, &shaker] {
        Common::sound.stop("P004:015");
        shaker.grains->stopSystem();
        moveThinsOut(*shaker.pot, kShakerLingers);
    };
    const auto sprinkle = [=, this, &shaker] {
        // Turned back, so that the grains still fall downwards.
        shaker.grains->setRotation(degrees);
        shaker.grains->setVisible(true);
        shaker.grains->resetSystem();
        Common::sound.play("P004:015");
        showThingsInBowl(*shaker.heap, seconds, 0.4f, stop);
    };
    shaker.pot->runAction(sequence(rotateTo(0.5f, -degrees), call(sprinkle)));
}

void P004::pourSugar()
{
    carryAboveBowl(*sugar_, {kSugarPourOffsetX, -sugar_->getBoundingBox().height / 2.f}, [this] {
        const float seconds = sugar_->getAnimationDuration("aniPour");
        sugar_->playAnimation("aniPour");
        playSoundLater("P004:016", 0.5f);
        // Growth and wait are 0.55 and 0.45 of aniPour, which add up to its whole length, so the
        // heap is full as the animation ends. For 2 s, that is 0.9 s of waiting and 1.1 s of
        // growing.
        showThingsInBowl(*sugarHeap_, 0.55f * seconds, 0.45f * seconds, [this] {
            Common::sound.stop("P004:016");
            moveThinsOut(*sugar_, kSugarLingers);
        });
    });
}

// The butter needs a second gesture: it hangs above the bowl until a tap, which arrives through
// onThingTouchBegin and goes on to cutButter.
void P004::raiseButter()
{
    JTUtils::reorderNodeToOtherParent(butter_, sceneJson_);
    carryAboveBowl(*butter_, {}, [this] {
        runActionDelay(0.5f, [this] {
            JTTipHelper::playFingerTouchTip(menuLayer_, butter_->getPosition());
            butter_->setEnabled(true, true);
            waitingForButterTap_ = true;
        });
    });
}

void P004::cutButter()
{
    JTTipHelper::stopFingerTouchTip(menuLayer_);
    Common::sound.play("P004:017");
    butter_->setVisible(false);
    butter_->setEnabled(false, true);

    // One name stands for the three pieces; reorderMaterial in the mixing step compares with this
    // very name.
    putIntoSeq_.push_back(butterPieces_.front()->getName());
    // Slot 50 gives the pieces 53, 52 and 51, the first on top, and the next slot is 60.
    int z = takeBowlZOrder() + static_cast<int>(butterPieces_.size());
    for (QXSprite* piece : butterPieces_) {
        piece->setVisible(true);
        piece->setLocalZOrder(z--);
    }
    if (QXActionTimeline* fall = sceneJson_->playAnimation("butter"))
        fall->setLastFrameCallFunc([] { Common::sound.play("P004:018"); });

    runActionDelay(1.1f, [this] { playBowlParticle(); });
    moveThinsOut(*dish_, kOthersLinger);
}

// The egg changes parent twice: to the scene for the move to the rim, then back to the cup, whose
// z-order and exit carry it along. Its name is recorded now and its z-order taken in breakEgg; the
// two agree because nothing else can be dropped in between.
void P004::knockEgg()
{
    JTUtils::reorderNodeToOtherParent(egg_, sceneJson_);
    putIntoSeq_.push_back(yolk_->getName());

    const auto knock = [this] {
        JTUtils::reorderNodeToOtherParent(egg_, eggCup_);
        playSoundLater("P004:019", 0.45f * egg_->getAnimationDuration("aniEgg2"));
        playThen(*egg_, "aniEgg2", [this] { liftEgg(); });
    };
    const Vec2 rim = bowl_->getPosition() + Vec2{bowl_->getBoundingBox().width / 2.f, 0.f} + kEggOnRim;
    // A fixed speed, not a fixed time: a distance of 500 takes 0.5 s.
    egg_->runAction(sequence(moveTo(glm::distance(egg_->getPosition(), rim) / kEggSpeed, rim), after(0.25f, knock)));
}

void P004::liftEgg()
{
    playSoundLater("P004:020", 0.5f);
    // The egg is its cup's child again.
    const Vec2 target = eggCup_->toLocal(bowl_->getWorldPosition() + kEggAboveBowl);
    egg_->runAction(sequence(moveBy(0.1f, {0.f, kEggHop}), moveTo(0.5f, target), call([this] { breakEgg(); })));
}

void P004::breakEgg()
{
    // So that the yolk falls behind the bowl's front.
    runActionDelay(egg_->getAnimationDuration("aniEggduan") / 2.f,
                   [this] { eggCup_->setLocalZOrder(bowlFront_->getLocalZOrder() - 1); });
    playThen(*egg_, "aniEggduan", [this] {
        yolk_->setVisible(true);
        yolk_->setLocalZOrder(takeBowlZOrder());
        egg_->setVisible(false);
        playBowlParticle();
        moveThinsOut(*eggCup_, kOthersLinger);
    });
}

// In the bowl

int P004::takeBowlZOrder()
{
    return std::exchange(bowlZOrder_, bowlZOrder_ + kBowlZStep);
}

// The picture's node name goes into the saved sequence, so the mixing layout needs a node of the
// same name, or reorderMaterial passes it over. The callback follows after wait + seconds.
void P004::showThingsInBowl(QXSprite& picture, float seconds, float wait, Callback then)
{
    putIntoSeq_.push_back(picture.getName());
    picture.setLocalZOrder(takeBowlZOrder());
    picture.runAction(
        sequence(delay(wait), growIn(picture, seconds), call([this] { playBowlParticle(); }), call(std::move(then))));
}

void P004::playBowlParticle()
{
    playSoundLater("Common:056", 0.5f);
    const bool isOdd = ++bowlParticleCount_ % 2 == 1;
    if (Node* sparkles = JTUtils::playParticle(isOdd ? "deco004.plist" : "magic.plist", bowlFront_, kHeldZ))
        sparkles->setPositionY(sparkles->getPositionY() + 16.f);
}

// Leaving

void P004::moveThinsOut(Node& vessel, float wait)
{
    // Counted when the vessel starts to leave, not when it is gone. This works because touch stays
    // off until onIngredientGone, so one vessel at a time is under way.
    ++movedOutCount_;
    const auto leave = [this, &vessel] {
        if (&vessel == dish_)
            dishShadow_->setVisible(false);
        JTActionHelper::playEaseMoveOutScreenAction(&vessel, _eDirection::Right, 0.f, [this, &vessel] {
            vessel.setVisible(false);
            onIngredientGone();
        });
    };
    // Half a second is added to the wait: a shaker stands for 1.5 s, turns upright in 0.5 s and
    // then slides out.
    vessel.runAction(sequence(delay(wait + 0.5f), rotateTo(0.5f, 0.f), call(leave)));
}

void P004::onIngredientGone()
{
    if (movedOutCount_ == kGroupSize) {
        bringSecondGroup();
    } else if (movedOutCount_ == std::ssize(ingredients_)) {
        playSoundLater("Common:057", 0.5f);
        runActionDelay(1.5f, [this] { onNextButtonClick(nullptr, nullptr); });
    } else {
        showTips();
        enableActiveGroup();
    }
}

// Called with null arguments once the last vessel has gone. The sequence is stored before the
// change of scene, because the mixing step reads it while it sets itself up.
void P004::onNextButtonClick(Node* node, QXTouchEvent* event)
{
    PBase::onNextButtonClick(node, event);
    GameSaveData::getInstance()->setp004PutIntoSeq(putIntoSeq_);
    runActionDelay(0.5f, [this] { goOnTo(GameNumber::CakeMixing); });
}

} // namespace mirel
