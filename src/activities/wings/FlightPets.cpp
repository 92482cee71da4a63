/*
 * Puts the painted wings on the pets and handles their flying, landing, dragging and coming and
 * going. A menu item clicked or dropped adds its pet to figures_ the first time; after that the
 * same pet is hidden, brought back or moved, and never made twice. While an item is dragged, a
 * ghost of its pet follows the finger. idleLine_ divides sky from ground and so decides between
 * flying and standing. The wings must be loaded before any pet is dressed, and initModel keeps
 * that order.
 */
#include "activities/wings/Flight.h"

#include "activities/wings/Handover.h"
#include "components/util/MyUtils.h"
#include "config/SoundTemplate.h"
#include "engine/core/Random.h"
#include "services/Common.h"
#include "services/animation/JTTipHelper.h"
#include "services/util/Pacing.h"
#include "services/util/Particles.h"

#include <fmt/format.h>

#include <algorithm>

// The pets in the sky: their wings, their answers to a finger, and their coming and going.

namespace mirel {
namespace {

constexpr int kPetZ = 100;
constexpr int kGhostZ = 500;
constexpr float kGhostParkingX = 9000.f;

constexpr float kFriendScale = 0.33f;
constexpr float kSmallestScale = 0.25f;
constexpr float kLargestScale = 1.f;

// How far a pet's feet may go, as shares of the own pet's height.
constexpr float kSinkBelowBottom = 0.6f;
constexpr float kKeepBelowTop = 0.25f;

constexpr std::string_view kFlying = "aniFly";
constexpr std::string_view kLanding = "aniFly01";
constexpr std::string_view kStanding = "aniIdle";
/// For what is played once, over the flying or standing.
constexpr int kGestureTrack = 1;

/// A pet standing is at full size and one flying a good deal smaller, so it shrinks into flight over this long
/// rather than in one frame.
constexpr float kTakeOffSeconds = 0.4f;

// Until a pet can be touched again.
constexpr float kShortRest = 0.5f;
constexpr float kGestureRest = 2.f;

// The offset is added to the position that the effect already has. An effect that cannot be made
// is passed over.
void playOnPet(Model* model, std::string_view effect, Vec2 offset)
{
    if (ParticleSystem* particles = JTUtils::playParticle(effect, model)) {
        particles->setScale(2.f);
        particles->setPosition(particles->getPosition() + offset);
    }
}

void speak(const Model& model, int line)
{
    JTUtils::playVoice(petCallKey(model.getModelName(), line));
}

// Plays the landing once on the gesture track. The listener set in onPetTouchBegin waits for the
// end of that track and then lets the pet stand.
void land(Model* model)
{
    model->idleName = kLanding;
    model->playAnimation(kLanding, false, kGestureTrack);
}

} // namespace

bool P006Wings002::initModel()
{
    Node* placeholder = sceneJson_->getSubSkeleton("pet");
    const Node* ground = sceneJson_->getSubLayer("idelPanel");
    if (!placeholder || !ground)
        return false;
    placeholder->setVisible(false);
    idleLine_ = ground->getPositionY();
    // Before initPet and the own pet, since addWingInModel takes the pictures from wings_.
    wings_ = loadWings();
    initPet(placeholder);

    ownPet_ = MyUtils::CreateApet(nullptr, placeholder, GameSaveData::getInstance()->getSavePetsIndex());
    if (!ownPet_)
        return false;
    ownPet_->isPlayClickVoice = true;
    ownPet_->setVisible(false);
    addWingInModel(ownPet_);
    initOnSkClick(ownPet_);
    // The own pet holds slot 0 from the start, so no friend is placed there while it is shown.
    figures_.push_back({ownPet_, 0});
    return true;
}

void P006Wings002::initPet(Node* placeholder)
{
    for (int index = 0; index < kPetCount; ++index) {
        // A pet that could not be made still takes its place as a null, because getGhost finds
        // ghosts by number.
        Model* ghost = ghosts_.emplace_back(MyUtils::CreateApet(nullptr, placeholder, index));
        if (!ghost)
            continue;
        ghost->setLocalZOrder(kPetZ);
        ghost->setPositionX(kGhostParkingX);
        // The parking place is saved, and onFigureTouchEnd sends the ghost back to it.
        ghost->saveCurrentPosition();
        // A skeleton costs its draw call even off the screen.
        ghost->setVisible(false);
        ghost->playAnimation(kFlying, true);
        addWingInModel(ghost);
    }
}

P006Wings002::Sheet P006Wings002::loadWings()
{
    // Where a picture could not be saved, the pet flies by magic alone.
    const auto load = [](std::string_view ending) {
        const std::string file = wings::paintedFile(ending);
        // A missing file becomes an empty part, and addWingInModel then leaves that wing's slot as
        // it is.
        return files::exists(file) ? Image::load(file) : std::nullopt;
    };
    return pack(std::array{load(modelFiles::kLeftWing), load(modelFiles::kRightWing)});
}

void P006Wings002::addWingInModel(Model* model) const
{
    // The parts are left then right, so the pairs below hold only for exactly two.
    if (wings_.parts.size() != 2)
        return;
    for (const auto& [slot, part] : {std::pair{"wingl", wings_.parts[0]}, {"wingr", wings_.parts[1]}})
        if (part)
            model->getSkeleton()->setSlotTexture(slot, wings_.texture, *part);
    model->setZoomMinScale(kSmallestScale);
    model->setZoomMaxScale(kLargestScale);
    model->setZoomAble(true);
    model->setRotateAble(true);
}

void P006Wings002::celebrateArrival(Model* model)
{
    playOnPet(model, "particles/pets.plist", {0.f, -50.f});
    Common::sound.play("Common:057");
}

void P006Wings002::bringToFront(Model* model)
{
    // The number only grows, so the pet touched last lies above the other pets.
    model->setLocalZOrder(++frontZ_);
}

void P006Wings002::addModelAnimation(Model* model) const
{
    // A pet put down below the line lands; on it or above, it flies.
    if (model->getPositionY() < idleLine_) {
        land(model);
    } else {
        model->idleName = kFlying;
        model->playAnimation(kFlying, true);
    }
}

// A finger on a pet

void P006Wings002::initOnSkClick(Model* model)
{
    // Landing needs no such help: it ends at full size, where standing starts.
    model->getSkeleton()->setAnimationMix(kStanding, kFlying, kTakeOffSeconds);
    model->noClickMoveEffect();
    model->setEnabled(true);
    model->saveCurrentPosition();
    // The handlers hold a bare pointer to the pet, which stays good because they are kept on the
    // pet itself.
    model->setOnTouchAble([this, model](Node*, QXTouchEvent*) { return onPetTouchBegin(model); });
    model->setOnWillMoveTo([this, model](Node*, QXTouchEvent* event) { return onPetTouchMove(model, event); });
    model->setOnTouchEnded([this, model](Node*, QXTouchEvent*) { onPetTouchEnd(model); });
}

bool P006Wings002::onPetTouchBegin(Model* model)
{
    petMoved_ = false;
    bringToFront(model);
    // No second touch is taken until the rest in onPetTouchEnd is over.
    model->setEnabled(false, true);
    model->getSkeleton()->setCompleteListener([model](int track) {
        // The flying and standing loops complete too, again and again, and must not count as the
        // end of a gesture.
        if (track != kGestureTrack)
            return;
        model->idleName = kStanding;
        model->playAnimation(kStanding, true);
    });
    MyUtils::stopArrowTip(menu_);
    return true;
}

bool P006Wings002::onPetTouchMove(Model* model, const QXTouchEvent* event)
{
    model->setPosition(moveTouchArea(model->getPosition() + event->delta()));
    petMoved_ = true;
    // Asked first, because starting the animation at each move would hold it at its beginning.
    if (model->getSkeleton()->getPlayingAnimationName() != kFlying)
        model->playAnimation(kFlying, true);
    return false;
}

void P006Wings002::onPetTouchEnd(Model* model)
{
    if (!petMoved_) {
        answerTap(model);
    } else if (model->getPositionY() < idleLine_) {
        land(model);
        petRestSeconds_ = kShortRest;
    }
    // The wait runs on the layout and not on the pet. Its length was chosen just before, 2 seconds
    // after a gesture and half a second after a landing.
    sceneJson_->runActionDelay(petRestSeconds_, [model] { model->setEnabled(true, true); });
}

void P006Wings002::answerTap(Model* model)
{
    if (model->getPositionY() > idleLine_) {
        playOnPet(model, "particles/love.plist", {240.f, -60.f});
        speak(*model, 1 + rng::below(2));
        petRestSeconds_ = kShortRest;
    } else {
        model->playAnimation(cheersNext_ ? "aniHappy" : "aniClick", false, kGestureTrack);
        // Shared by all pets: the first tap on the ground gives aniClick, the next aniHappy, even
        // on another pet.
        cheersNext_ = !cheersNext_;
        speak(*model, 1);
        petRestSeconds_ = kGestureRest;
    }
}

// The own pet's height sets the limits for every pet. At a height of 400 with no banner, the lower
// limit is 240 below the screen's bottom and the upper one 100 below its top, where layout and
// screen coordinates agree; a banner of 90 raises the lower limit to 150 below.
Vec2 P006Wings002::moveTouchArea(Vec2 point) const
{
    const float height = ownPet_->getBoundingBox().height;
    const float floor = QXUtils::isAdsReallyVisible() ? Common::getAdsSize().height : 0.f;
    const Vec2 low{visibleRect_.minX(), sceneJson_->toLocal({0.f, floor - kSinkBelowBottom * height}).y};
    const Vec2 high{visibleRect_.maxX(), winSize_.height - sceneJson_->toLocal({0.f, kKeepBelowTop * height}).y};
    return glm::clamp(point, low, high);
}

// The menu

void P006Wings002::onFigureTouchBeginOne(ItemIcon* item, QXTouchEvent* event)
{
    MyUtils::stopArrowTip(menu_);
    // For a pet that has joined, a click switches between hidden and shown.
    if (isModelInScene(item))
        removeModel(item);
    else
        addModel(createFriend(item), event, false);
}

void P006Wings002::onFigureTouchMove(ItemIcon* item, QXTouchEvent* /*event*/)
{
    Model* ghost = getGhost(item);
    if (!ghost)
        return;
    Node* dragged = item->getDragoutNode();
    // The ghost with its painted wings takes the place of the menu's own picture, whose position
    // it still follows.
    dragged->setVisible(false);
    ghost->setVisible(true);
    ghost->setLocalZOrder(kGhostZ);
    ghost->setPositionWorld(dragged->getWorldPosition());
}

void P006Wings002::onFigureTouchEnd(ItemIcon* item, QXTouchEvent* event)
{
    MyUtils::stopArrowTip(menu_);
    if (const Figure* figure = findFigure(item))
        dropAgain(figure->model, event);
    else
        addModel(createFriend(item), event, true);

    if (Model* ghost = getGhost(item)) {
        ghost->restoreSavedPosition();
        ghost->setVisible(false);
    }
    menu_->resumeScroll(item);
}

// Null if the pet has not joined yet. The pointer leads into figures_ and must not be kept across
// an addModel, which may move the entries.
P006Wings002::Figure* P006Wings002::findFigure(const ItemIcon* item)
{
    const auto found = std::ranges::find(figures_, ScrollBaseLayer::getItemConfig(item).modelName,
                                         [](const Figure& figure) { return figure.model->getModelName(); });
    return found == figures_.end() ? nullptr : &*found;
}

Model* P006Wings002::getGhost(const ItemIcon* item) const
{
    // Items count from 1. An index of 0 wraps round to a huge number, which the bounds check below
    // turns into null.
    const auto index = static_cast<std::size_t>(item->getIndex() - 1);
    return index < ghosts_.size() ? ghosts_[index].get() : nullptr;
}

Model* P006Wings002::createFriend(ItemIcon* item)
{
    // Null if the menu gives something other than a Model; addModel then does nothing.
    return dynamic_cast<Model*>(menu_->createDragoutNode(item));
}

void P006Wings002::addModel(Model* model, const QXTouchEvent* event, bool dropped)
{
    if (!model)
        return;
    model->stopAllActions();
    model->setOpacity(kOpaque);
    model->setScale(kFriendScale);
    // The pet needs its parent before it is placed, since a world position is converted through
    // the parent.
    sceneJson_->addChild(model, kPetZ);
    Figure& figure = figures_.emplace_back(Figure{model, std::nullopt});
    if (dropped)
        model->setPositionWorld(event->touch.location);
    else
        takeFreeSlot(figure);

    // Made once, at the first friend to join, and placed on it.
    if (!pinchTip_)
        pinchTip_ = JTTipHelper::playFingerPinchTip(getGameNumber(), this, model->getWorldPosition(), 2);
    // Saved after the scale is set, so that dropAgain restores the friend's size of 0.33 after any
    // pinching.
    model->saveCurrentProperties();
    bringToFront(model);
    model->setClickAnimationFromConfig();
    model->setClickAnimationEnable(true);
    addWingInModel(model);
    initOnSkClick(model);
    addModelAnimation(model);
    celebrateArrival(model);
}

void P006Wings002::removeModel(const ItemIcon* item)
{
    // The item's pet must have joined already; the caller checks that.
    Figure& figure = *findFigure(item);
    Model* model = figure.model;
    if (model->isVisible()) {
        model->setVisible(false);
        // Gives the place free for another pet. Dragging a pet away does not, so it keeps its slot
        // for as long as it is shown.
        figure.slot.reset();
    } else if (takeFreeSlot(figure)) {
        model->setVisible(true);
        model->setScale(kFriendScale);
        bringToFront(model);
        celebrateArrival(model);
    }
}

void P006Wings002::dropAgain(Model* model, const QXTouchEvent* event)
{
    model->restoreSavedScale();
    model->restoreSavedRotation();
    // With every slot held, the pet stays where it is, shown or hidden, with only its scale and
    // turn restored. A free slot is just a condition here; none is taken.
    if (!findFreeSlot())
        return;
    model->setVisible(true);
    model->setPositionWorld(event->touch.location);
    bringToFront(model);
    celebrateArrival(model);
    addModelAnimation(model);
}

// Gives the lowest free number: with 0, 1 and 3 held, it is 2. A figure without a slot equals none
// of them and so blocks nothing.
std::optional<std::size_t> P006Wings002::findFreeSlot() const
{
    for (std::size_t slot = 0; slot < slots_.size(); ++slot)
        if (std::ranges::none_of(figures_, [slot](const Figure& figure) { return figure.slot == slot; }))
            return slot;
    return std::nullopt;
}

bool P006Wings002::takeFreeSlot(Figure& figure)
{
    // A slot the figure still held would count as occupied, so it should come here without one.
    // When none is free, it stays without one and is not moved.
    figure.slot = findFreeSlot();
    if (figure.slot)
        figure.model->setPosition(slots_[*figure.slot]);
    return figure.slot.has_value();
}

} // namespace mirel
