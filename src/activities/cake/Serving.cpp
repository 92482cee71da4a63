/*
 * Keeps a table for two supplied with pets from a menu until Next is tapped. A tap or a drop leads
 * to seat(), which makes the Pet and ties its callbacks to the place; the pet then runs its own
 * meal and asks to leave through onSatisfied. places_ records who sits where, and markInMenu()
 * keeps the menu in step with it. Once a first helping has been eaten the Next button appears,
 * which starts the finale and then the stars.
 */
#include "activities/cake/Serving.h"

#include "components/util/Labels.h"
#include "flow/Loading.h"
#include "services/Common.h"
#include "services/GameSaveData.h"
#include "services/util/Pacing.h"
#include "services/util/Particles.h"
#include "services/util/Placement.h"

#include <algorithm>

namespace mirel {
namespace {

constexpr char kLayout[] = "game/json/p004_cake005.json";
const PLoader kLoader = sceneLoader<P004_5>(GameNumber::CakeServing);

constexpr std::string_view kPetCategory = "p004_pet";
constexpr float kShortestFinale = 2.f;

/// What the layout calls the parts of a seat.
struct SeatNames {
    std::string_view figure, cake, dish, area, mouthArea;
};
constexpr std::array kSeatNames{SeatNames{"pet", "cake", "dish", "Panel_1", "eatpanel_1"},
                                SeatNames{"pet_0", "cake02", "dish_0", "Panel_2", "eatpanel_2"}};

} // namespace

// Set-up

void P004_5::asyncLoadSceneResource()
{
    QXLayerJsonPreload::getInstance()->asyncPreload(kLayout);
}

bool P004_5::init()
{
    expectStarResult();
    return initStep(kLayout);
}

void P004_5::findNodes()
{
    const auto marker = [this](std::string_view name) {
        Node* node = need<Node>(name);
        markers_.emplace_back(node);
        return node;
    };
    const auto positionOf = [&](std::string_view name) {
        const Node* node = marker(name);
        return node ? node->getPosition() : Vec2{};
    };

    // Both seats copy their figure, cake and dish from the first set of names; the second set
    // gives only positions and areas. The nodes of both sets, except the mouth areas, also go into
    // markers_, which prepare() hides.
    const SeatNames& models = kSeatNames.front();
    for (std::size_t index = 0; index < places_.size(); ++index) {
        const SeatNames& names = kSeatNames.at(index);
        places_.at(index).seat = {.figure = need<Node>(models.figure),
                                  .cake = need(models.cake),
                                  .dish = need(models.dish),
                                  .figurePosition = positionOf(names.figure),
                                  .cakePosition = positionOf(names.cake),
                                  .dishPosition = positionOf(names.dish),
                                  .area = marker(names.area),
                                  .mouthArea = need<Node>(names.mouthArea)};
    }
    table_ = need<Node>("table");
    finale_ = needRibbons();
    finale_.emplace_back(needEffect("push002"));
}

void P004_5::prepare()
{
    for (Node* marker : markers_)
        marker->setVisible(false);
    initPetUI();
}

void P004_5::initPetUI()
{
    petMenu_ = ScrollLayer::create(_eDirection::Right, kPetCategory, this);
    // Without a menu begin() stops early as well, so no pet is seated.
    if (!petMenu_)
        return;
    petMenu_->onItemClicked = [this](ItemIcon* icon, QXTouchEvent*) { addPet(*icon); };
    petMenu_->onDragoutNodeEnded = [this](ItemIcon* icon, QXTouchEvent* event) {
        handleDragEvent(*icon, event->touch.location);
        petMenu_->resumeScroll(icon);
    };
    petMenu_->updataCloseBtn();
}

void P004_5::begin()
{
    restoreStars();
    if (!petMenu_)
        return;
    runActionDelay(1.6f, [this] { showNpc(); });
    petMenu_->show(true, 1.5f);
}

void P004_5::onSnapshotBefore()
{
    CakeScene::onSnapshotBefore();
    hideForPhoto(petMenu_);
}

// Coming and going

void P004_5::showNpc()
{
    const std::string visitor = GameSaveData::getInstance()->getSavePetsName();
    if (ItemIcon* icon = visitor.empty() ? nullptr : petMenu_->getIconInScrollByModelName(visitor)) {
        seat(places_.front(), *icon);
        playParticleAt(places_.front(), "character", JTUtils::kParticleZ);
    }
}

// A tap works as a switch: a seated pet leaves, another one takes the first free place. When both
// are taken, its mark in the menu is cleared.
void P004_5::addPet(ItemIcon& icon)
{
    if (Place* taken = findPlaceOf(icon)) {
        sendAway(*taken);
    } else if (Place* free = findFreePlace()) {
        seat(*free, icon);
        playParticleAt(*free, "pets", table_->getLocalZOrder() - 1);
    } else {
        showNoChairDialog();
        markInMenu(icon.getIndex(), false);
    }
}

// A drop counts only on a free place. With the first place taken and the second free, a drop on
// the first seats nobody; with both taken, the dialog comes up wherever the drop was. A pet
// already at the table stays there.
void P004_5::handleDragEvent(ItemIcon& icon, Vec2 touch)
{
    if (findPlaceOf(icon))
        return;
    markInMenu(icon.getIndex(), false);
    if (!findFreePlace()) {
        showNoChairDialog();
        return;
    }
    const auto place = std::ranges::find_if(
        places_, [touch](const Place& each) { return each.seat.area->getBoundingBox().contains(touch); });
    if (place != places_.end() && !place->pet)
        seat(*place, icon);
}

P004_5::Place* P004_5::findPlaceOf(const ItemIcon& icon)
{
    const auto place = std::ranges::find_if(
        places_, [&icon](const Place& each) { return each.pet && each.pet->getItem() == icon.getIndex(); });
    return place == places_.end() ? nullptr : &*place;
}

P004_5::Place* P004_5::findFreePlace()
{
    const auto place = std::ranges::find_if(places_, [](const Place& each) { return !each.pet; });
    return place == places_.end() ? nullptr : &*place;
}

void P004_5::seat(Place& place, ItemIcon& icon)
{
    // If the node is no Model the cast gives null, Pet::init() refuses it, and the place stays
    // free and unmarked in the menu.
    auto* model = dynamic_cast<Model*>(petMenu_->createDragoutNode(&icon));
    place.pet = Pet::create(sceneJson_, place.seat, model, icon.getIndex());
    markInMenu(icon.getIndex(), place.pet != nullptr);
    if (!place.pet)
        return;

    // std::exchange gives the old value, so only the first helping eaten in this scene brings up
    // the Next button.
    place.pet->onSwallowed = [this] {
        if (!std::exchange(firstEatDone_, true))
            showNextButton();
    };
    // The place can be held by reference because places_ is a fixed array in the scene, whose
    // elements never move.
    place.pet->onSatisfied = [this, &place] { sendAway(place); };
}

// Needs a seated pet. The place is emptied first, so it counts as free and the loop below passes
// over it. The local Ref keeps the pet alive until the method ends, after removePet() has taken it
// out of the layout.
void P004_5::sendAway(Place& place)
{
    const Ref<Pet> pet = std::exchange(place.pet, nullptr);
    markInMenu(pet->getItem(), false);
    pet->removePet();
    // The two share one hinting finger.
    for (const Place& other : places_)
        if (other.pet)
            other.pet->playEatDragTip();
}

void P004_5::markInMenu(int item, bool seated)
{
    petMenu_->setItemIsSelected(kPetCategory, item, seated);
}

void P004_5::playParticleAt(const Place& place, std::string_view name, int z)
{
    if (Node* sparkles = JTUtils::playParticle(name, sceneJson_, z))
        sparkles->setPosition(place.seat.area->getPosition());
}

// A full table

void P004_5::showNoChairDialog()
{
    // The buttons clear crowdDialog_, so it is built anew after each closing. If its layout cannot
    // be loaded it stays null, and only the voice is played.
    if (!crowdDialog_)
        initDialog();
    JTUtils::playVoice("P004:004");
    if (crowdDialog_)
        crowdDialog_->show(kDialogEaseBack, true);
}

void P004_5::initDialog()
{
    QXLayerJson* layout = initJson("game/json/crowd.json");
    if (!layout)
        return;
    crowdDialog_ = NVModalDialogEx::create(layout);
    crowdDialog_->setKeyEscapeClose(false);
    addChild(crowdDialog_, kMenuZ);

    if (Node* placeholder = layout->getSubSkeleton("pet")) {
        placeholder->setVisible(false);
        const std::string visitor = GameSaveData::getInstance()->getSavePetsName();
        // The dialog is asked for only when both places are taken, so the first one has a pet to
        // name when no visitor is saved.
        if (Model* pet = Model::create(placeholder, visitor.empty() ? places_.front().pet->getModelName() : visitor))
            pet->playAnimation("aniSad", true);
    }
    GameUtils::setLableString(layout->getSubLabel("canceltext"), "crowd:canceltext");
    for (const std::string_view button : {"cancel", "ok"})
        layout->setSubNodeOnClick(button, [this](Node*, QXTouchEvent*) {
            // The member is cleared before closing, so a second tap on either button finds null
            // and does nothing.
            if (const Ref<NVModalDialogEx> dialog = std::exchange(crowdDialog_, nullptr))
                dialog->close(kDialogEaseBack);
        });
}

// The end

void P004_5::onNextButtonClick(Node* node, QXTouchEvent* event)
{
    PBase::onNextButtonClick(node, event);
    // Later taps end here, so the finale and the stars come only once.
    if (std::exchange(finished_, true))
        return;

    Common::sound.play("Common:057");
    playSoundLater("P004:030", 0.5f);
    for (ParticleSystem* confetti : finale_) {
        JTUtils::reorderNodeToOtherParent(confetti, this);
        confetti->resetSystem();
    }
    stopDragTip();
    petMenu_->setEnabled(false, true);

    // The wait is as long as the longest happy animation, but at least 2 seconds: 1.4 and 2.6 give
    // 2.6, an empty table gives 2.
    float seconds = kShortestFinale;
    for (const Place& place : places_) {
        if (place.pet) {
            seconds = std::max(seconds, place.pet->playHappyAni());
            place.pet->disableEatDrag();
        }
    }
    runActionDelay(seconds, [this] {
        showStar(GameSaveData::getInstance()->getp004HeartNum(), [] { Loading::gotoScene(GameNumber::Hub); });
    });
}

} // namespace mirel
