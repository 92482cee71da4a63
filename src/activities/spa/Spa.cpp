/*
 * Sets up the face spa and holds the helpers that its steps share. Loading the layout leads
 * through the node search to the first state of the scene, and one flag records whether all of it
 * was found; without it the game does not start. The search runs in a fixed order, because later
 * parts need the pet that the first part chooses. Positions are shifted first and saved
 * afterwards, since things that are let go fly back to the saved place.
 */
#include "activities/spa/Spa.h"

#include "components/tips/Pettips.h"
#include "config/SoundTemplate.h"
#include "engine/actions/Actions.h"
#include "engine/storage/Settings.h"
#include "framework/util/Chance.h"
#include "services/Common.h"
#include "services/GameSaveData.h"
#include "services/animation/Interaction.h"
#include "services/animation/JTTipHelper.h"
#include "services/util/Placement.h"

#include <fmt/format.h>

namespace mirel {
namespace {

constexpr std::string_view kLayout = "game/json/p005_face001.json";
const PLoader kLoader = sceneLoader<P005>(GameNumber::Spa);

/// The cow stands in when no pet is visiting.
constexpr int kStandInPet = 5;
constexpr int kFidgetInterval = 12;
constexpr std::string_view kReactionOrderKey = "aniSeq";
// Marks the pending return to idle, so that playOnce can cancel it.
constexpr int kBackToIdleTag = 5001;

// From where the layout has them. The pet and the dish make room for a banner.
constexpr Vec2 kLift{0.f, 64.f};
constexpr Vec2 kBrushShift{-20.f, -20.f};
constexpr Vec2 kEraserShift{100.f, -10.f};

// Null entries are skipped, so callers may list nodes that are not made yet, such as the menus.
void setShown(std::initializer_list<Node*> nodes, bool shown)
{
    for (Node* node : nodes) {
        if (node)
            node->setVisible(shown);
    }
}

} // namespace

void P005::asyncLoadSceneResource()
{
    QXLayerJsonPreload::getInstance()->asyncPreload(kLayout);
}

bool P005::init()
{
    if (!PBase::init())
        return false;
    expectStarResult();
    initSceneJson(kLayout);
    return ready_;
}

void P005::initSceneJson(std::string_view file)
{
    PBase::initSceneJson(file);
    // initAllState runs only when the search found everything, which is why it uses the members
    // without null checks.
    ready_ = sceneJson_ && findNode();
    if (ready_)
        initAllState();
}

bool P005::findNode()
{
    // The chain stops at the first thing missing. findNode01 has to precede findNode02, whose mask
    // picture depends on petIndex_.
    return take(bubble_, "air") && take(bubbleIcon_, "icon") && findNode01() && findNode02() && findNode03();
}

bool P005::findNode01()
{
    const GameSaveData& save = *GameSaveData::getInstance();
    petIndex_ = save.getSavePetsName().empty() ? kStandInPet : save.getSavePetsIndex();
    Node* placeholder = sceneJson_->getSubSkeleton("pet");
    if (!placeholder || !take(towel_, "towel001") || !take(dirtSprite_, "dirty"))
        return false;
    pet_ = Model::create(placeholder, GameSaveData::getSavePetsName(petIndex_));
    if (!pet_)
        return false;

    pet_->setClickAnimationFromConfig();
    pet_->setClickAnimationEnable(true);
    pet_->setAutoAnimationFromConfig();
    pet_->setAutoAnimationEnable(true, 0.f, kFidgetInterval);
    pet_->isPlayAutoVoice = pet_->isPlayClickVoice = true;

    skeleton_ = pet_->getSkeleton();
    adjustHeight(skeleton_, kLift);
    // Saved after the lift, so the saved place includes the room for the banner.
    skeleton_->saveCurrentPosition();
    skeleton_->update(0.f);

    dirtSprite_->loadSpriteTexture(getPetFile("pattern/pet{:03}/dirty_h.png"));
    return true;
}

bool P005::findNode02()
{
    auto& [left, right] = eyes_;
    left.bone = "yanl";
    right.bone = "yanr";
    const bool found = take(dish_, "dish") && take(dishMask_, "facial001_icon01") &&
                       take(draggedMask_, "facial001_icon02") && take(faceMask_, "facial001") &&
                       take(left.inDish, "huanggua_icon001") && take(right.inDish, "huanggua_icon002") &&
                       take(left.onFace, "huanggua001") && take(right.onFace, "huanggua002") && take(clock_, "clock") &&
                       take(clockSparkle_, "clockshake") && take(cleanSparkle_, "clean");
    if (!found)
        return false;

    // Noted while the cucumber is still where the layout put it; initAllState moves it into the
    // dish later.
    dishZ_ = left.inDish->getLocalZOrder();
    faceMask_->loadSpriteTexture(getPetFile("mask/facial{:03}.png"));
    createFacialDrag();
    createFacialInDish();
    return true;
}

bool P005::findNode03()
{
    const bool found = take(eraser_, "eraser") && take(brush_, "brush") && take(brushTip_, "brushpanel") &&
                       take(eraserSparkle_, "Particle_clean") && take(brushSparkle_, "Particle_walk");
    if (!found)
        return false;

    // As a child of the brush, the tip travels with it wherever it is dragged.
    JTUtils::reorderNodeToOtherParent(brushTip_, brush_);
    brushTip_->setAnchorIgnored(false);
    brushTip_->setAnchorPoint({0.5f, 0.5f});
    adjustHeight(brush_, kBrushShift);
    brush_->saveCurrentPosition();
    adjustHeight(eraser_, kEraserShift);
    eraser_->saveCurrentPosition();
    return true;
}

void P005::initAllState()
{
    setFacialDelta();
    // Alternates the pet's first reaction from one visit to the next. A stored false starts the
    // count at 2, which is even and plays aniClick; it then stores true, so the next visit starts
    // at 1 with aniHappy.
    const bool startsHappy = settings().getBool(kReactionOrderKey);
    reactions_ = startsHappy ? 1 : 2;
    settings().setBool(kReactionOrderKey, !startsHappy);

    initParticle01();
    initHide();
    initTouch01();
    initTouch02();
    initTouch03();
    if (pettips_)
        pettips_->initJsonBubble(bubble_, bubbleIcon_);
    else
        hideBubbleWant();

    adjustHeight(dish_, kLift);
    dish_->saveCurrentPosition();
    adjustHeight(dishMask_, kLift);
    for (const Eye& eye : eyes_) {
        // The cucumbers are lifted before they change parent, because afterwards their positions
        // count from the dish, which has been lifted itself.
        adjustHeight(eye.inDish, kLift);
        JTUtils::reorderNodeToOtherParent(eye.inDish, dish_);
    }

    idleVoice_.repeater = make<Node>();
    idleVoice_.repeater->setVisible(false);
    sceneJson_->addChild(idleVoice_.repeater);
    create01DirtyRectLayer();
    // Shows the dragged mask at half the face mask's width: with widths of 200 and 300 the scale
    // is 0.5 * 300 / 200 = 0.75, which gives 150. The check avoids a division by zero.
    if (const float width = draggedMask_->getContentSize().width; width > 0.f)
        draggedMask_->setScale(0.5f * faceMask_->getContentSize().width / width);
    clockVoice_ = petCallKey(pet_->getModelName(), 4);
}

// Clears the stage of everything that a later step brings in, including the placeholder that the
// pet's model was made from.
void P005::initHide()
{
    setShown({towel_, dirtSprite_, sceneJson_->getSubNode("pet"), skeleton_, dish_, dishMask_, draggedMask_, faceMask_,
              clock_, cleanSparkle_, brush_, eraser_},
             false);
    for (const Eye& eye : eyes_)
        setShown({eye.inDish, eye.onFace}, false);
    hideParticle();
}

void P005::hideParticle()
{
    ribbons_ = needRibbons();
    for (ParticleSystem* effect : {towelSparkle_, clockSparkle_, cleanSparkle_, brushSparkle_, eraserSparkle_}) {
        if (effect)
            effect->stopSystem();
    }
}

void P005::hideBubbleWant()
{
    setShown({bubble_, bubbleIcon_}, false);
}

void P005::startGame()
{
    PBase::startGame();
    // Past Waiting the game is already under way, so a second call must not bring the dirty pet
    // back.
    if (!ready_ || step_ != Step::Waiting)
        return;
    starBar_->show(true, 1.f, false);
    showDirtyPet();
}

void P005::onNextButtonClick(Node* node, QXTouchEvent* event)
{
    PBase::onNextButtonClick(node, event);
    // Next counts in two steps only, and among the stickers only once stickerDone_ is set. In
    // other steps nothing but the base class reacts.
    if (step_ == Step::Painting)
        endPainting();
    else if (step_ == Step::Stickers && stickerDone_)
        finish();
}

// Photos

void P005::onSnapshotBefore()
{
    Activity::onSnapshotBefore();
    JTTipHelper::stopFingerDragTip3(sceneJson_);
    setShown({fingerTip_, stickerMenu_, patternMenu_, brush_, eraser_, getChildByName(JTTipHelper::kPinchFinger)},
             false);
}

void P005::onSnapshotClosed()
{
    Activity::onSnapshotClosed();
    // The pattern menu has left for good once the stickers have come.
    ScrollLayer* menu = stickerMenu_ ? stickerMenu_ : patternMenu_;
    setShown({fingerTip_, menu, getChildByName(JTTipHelper::kPinchFinger)}, true);
    // Without this condition, closing a photo would reveal the tools in steps that keep them
    // hidden.
    if (nextShownInPainting_)
        setShown({brush_, eraser_}, true);
}

// What the steps share

std::string P005::getPetFile(std::string_view name) const
{
    // Pets count from 0 but their files from 1, so the cow, index 5, gets "pet006". The pattern is
    // known only at run time, and fmt throws if it is malformed.
    return "game/03_minigames/p005/" + fmt::format(fmt::runtime(name), petIndex_ + 1);
}

Vec2 P005::getBonePoint(std::string_view bone) const
{
    return sceneJson_->toLocal(skeleton_->getBoneWorldPosition(bone));
}

void P005::attachToBone(Node* node, std::string_view bone, Vec2 offset)
{
    // The offset is added in the skeleton's own space, before the conversion, so it scales and
    // turns with the pet.
    node->setPosition(sceneJson_->toLocal(skeleton_->toWorld(skeleton_->getBonePosition(bone) + offset)));
    // Drops an earlier binding first, so that a node can be attached again, to another bone or
    // with another offset.
    skeleton_->removeBindNode(node);
    skeleton_->bindNodeToBone(node, bone, offset);
}

// Only `moved` may be left empty. The other two are called unchecked, and an empty std::function
// throws.
void P005::setDragHandlers(QXBase& node, TouchHandler began, MoveHandler moved, TouchHandler ended)
{
    node.noClickMoveEffect();
    node.setEnabled(false);
    node.setOnTouchAble([began = std::move(began)](Node*, QXTouchEvent* event) {
        began(*event);
        return true;
    });
    node.setOnWillMoveTo([moved = std::move(moved)](Node*, QXTouchEvent* event) { return !moved || moved(*event); });
    node.setOnTouchEnded([ended = std::move(ended)](Node*, QXTouchEvent* event) { ended(*event); });
}

void P005::jumpToTouch(Node* node, const QXTouchEvent& event)
{
    // A position counts from the parent, so the touch is converted into the parent's space; the
    // node must have one.
    Interaction::move(node, NVAniTypeMove::Linear, node->getParent()->toLocal(event.touch.location));
}

void P005::moveThinsToSrc(QXSprite* thing, Callback then)
{
    Interaction::moveWithEndFunc(thing, NVAniTypeMove::Quick, thing->getSavedPosition(), std::move(then));
}

// Shifts along both axes, and adds to the present position, so a second call shifts again.
void P005::adjustHeight(Node* node, Vec2 offset)
{
    node->setPosition(node->getPosition() + offset);
}

// The tip repeats until stopDragTip. Its finger is kept in fingerTip_ so that it can be hidden for
// photos.
void P005::playDragTip(Vec2 from, Vec2 to, float wait, float pause)
{
    fingerTip_ =
        JTTipHelper::playFingerDragTip(sceneJson_, from, to, wait, kEndless, {}, JTTipHelper::kByDistance, pause);
}

void P005::stopDragTip()
{
    JTTipHelper::stopFingerDragTip(sceneJson_);
}

float P005::modelPlayAnim()
{
    Common::sound.play(petCallKey(pet_->getModelName(), QXUtils::randomInt(2) + 1));
    // The count goes up with each call, so the two animations take turns.
    return playOnce(reactions_++ % 2 == 0 ? "aniClick" : "aniHappy");
}

// Plays an animation through once and then returns to the looping idle one. The seconds it gives
// let a caller time what follows.
float P005::playOnce(std::string_view animation)
{
    const float seconds = skeleton_->getAnimationDuration(animation);
    skeleton_->playAnimation(animation);
    // Cancels the return left by an earlier call. If a 2-second animation began at 0 and another
    // at 1.5, the old timer would otherwise cut the new one off after half a second.
    stopActionByTag(kBackToIdleTag);
    runAction(after(seconds, [this] { pet_->playAnimation(pet_->idleName, true); }), kBackToIdleTag);
    return seconds;
}

} // namespace mirel
