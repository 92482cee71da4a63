/*
 * Runs the pet dress-up from the choice of a pet to the end of dressing. Set-up makes the first
 * pet unseen and hangs the ropes above the screen. The start then either drops the ropes for a
 * choice or, when a pet has asked to come, goes straight to its wish. Both ways meet in
 * settleOnPet, scaleScene and startDressing, in that order. The stage decides what Next and the
 * portraits do, and the tag of the pet on the stage is the one record of which pet is chosen.
 */
#include "activities/petdress/PetDressUp.h"

#include "components/tips/MainGuestNeed.h"
#include "components/tips/Pettips.h"
#include "config/SoundTemplate.h"
#include "engine/actions/Actions.h"
#include "engine/core/Missing.h"
#include "services/Common.h"
#include "services/GameSaveData.h"
#include "services/animation/Interaction.h"
#include "services/util/Pacing.h"
#include "services/util/Particles.h"
#include "services/util/Zoom.h"

#include <fmt/format.h>

#include <algorithm>

namespace mirel {
namespace {

constexpr char kLayout[] = "game/json/p008_petdress.json";
const PLoader kLoader = sceneLoader<P008, kLayout>(GameNumber::PetDress);

/// From left to right: dog, cow, unicorn, elephant, sheep, kitty, mouse.
constexpr int kPetOfRope[] = {6, 5, 1, 2, 0, 3, 4};
/// So many fly away first, and the rest just after them.
constexpr int kFirstRopesAway = 4;
constexpr std::string_view kRopeSound = "P007:009";

constexpr float kDressingScale = 0.4f;
constexpr Size kZoom{1.5f, 1.5f};

/// The visitor, or else the sheep.
int firstPet()
{
    // A negative index stands for no visitor and becomes 0, the sheep's.
    return std::max(GameSaveData::getInstance()->getSavePetsIndex(), 0);
}

std::string greetingOf(const Model& pet)
{
    return petCallKey(pet.getModelName(), 1);
}

} // namespace

// Set-up

bool P008::init()
{
    if (!PBase::init())
        return false;
    initSceneJson(kLayout);
    if (!sceneJson_)
        return false;

    setFinishParticlesVisible(false);
    hideWishBubble();
    initRope();
    createModel(firstPet(), true);
    // Only the picking stage swaps pets, so a pet that has asked to come needs no pages of the
    // others.
    if (!GameSaveData::getInstance()->getIsFormPetsToP008())
        keepPetsFresh();
    initScrollMenu(eDressMode::Pet);
    // Clears the flag that startDressing reads, so the hint comes back in later games until it has
    // ended once.
    setOnDragHintEnded([] { GameSaveData::getInstance()->setIsFirstGameInP008(false); });
    return petModel_ != nullptr;
}

void P008::initRope()
{
    for (int index = 0; index < std::ssize(kPetOfRope); ++index) {
        QXSprite* rope = sceneJson_->getSubSprite(fmt::format("rope{:03}", index + 1));
        QXSprite* tag = sceneJson_->getSubSprite(fmt::format("tag{:03}", index + 1));
        // An incomplete rope is left out, so ropes_ may be shorter than kPetOfRope. That is why
        // each entry carries its own pet and no later step looks one up by position.
        if (!rope || !tag)
            continue;
        Node* mark = rope->getChildByName("choosen");
        if (mark)
            mark->setVisible(false);
        else
            missing::note("node", "choosen");

        const int pet = kPetOfRope[index];
        tag->noClickMoveEffect();
        // Refusing the move keeps the portrait hanging in its place under a dragging finger.
        tag->setOnWillMoveTo([](Node*, QXTouchEvent*) { return false; });
        tag->setOnTouchAble([this, pet](Node*, QXTouchEvent*) {
            onIconTouchAble(pet);
            return true;
        });
        Interaction::idle(tag, NVAniTypeIdle::Breathe);

        // The rope waits one screen height above its place. moveInRope and moveOutRope both reckon
        // from the saved position, so this raised one must not be saved over it.
        rope->setPositionY(rope->getPositionY() + winSize_.height);
        rope->setEnabled(false, true);
        ropes_.push_back({rope, mark, pet});
    }
}

void P008::keepPetsFresh()
{
    // The first is on the stage already, and a copy of its pages would cost more memory than the game can spare.
    std::vector<std::string> pets;
    for (const int pet : kPetOfRope) {
        if (pet != firstPet())
            pets.push_back(GameSaveData::getSavePetsName(pet));
    }
    freshPets_.keep(pets);
}

// Puts a pet on the stage in place of the present one. The new model is made first, so if that
// fails the old pet stays. A hidden pet arrives silently, and startPicking greets for it later.
void P008::createModel(int petIndex, bool hidden)
{
    Node* placeholder = sceneJson_->getSubSkeleton("pet");
    Model* pet = placeholder ? Model::create(placeholder, GameSaveData::getSavePetsName(petIndex), true) : nullptr;
    if (!pet)
        return;
    if (petModel_)
        petModel_->removeFromParent();
    currentModel_ = petModel_ = pet;
    // Hidden but not removed, because each later call builds its model from this placeholder
    // again.
    placeholder->setVisible(false);

    const Model::Names gestures{"aniHappy", "aniClick", "aniEat", "aniSad", "aniWalk"};
    pet->setVisible(!hidden);
    // Read by markChosenRope, onIconTouchAble and settleOnPet to tell which pet is on the stage.
    pet->setTag(petIndex);
    pet->setClickAnimationNames(gestures);
    pet->setAutoAnimationNames(gestures);
    pet->setAutoAnimationEnable(true, 5.f, 12);
    pet->setClickAnimationEnable(true);
    pet->clickParticleName = "love.plist";
    pet->isPlayAutoVoice = pet->isPlayClickVoice = true;
    if (hidden)
        return;

    constexpr float kBreath = 0.3f;
    JTUtils::playVoice(greetingOf(*pet), kBreath);
    Common::sound.play("P006:008", 0.f, kBreath);
    pet->runActionDelay(kBreath, [this] { cheer({0.f, 100.f}); });
}

void P008::cheer(Vec2 sparkleOffset)
{
    GameUtils::playParticle(petModel_, "particles/pets.plist", sparkleOffset);
    petModel_->playAnimation("aniHappy");
}

void P008::startGame()
{
    PBase::startGame();
    if (!petModel_)
        return;
    if (starBar_)
        starBar_->show(true, 1.f, false);
    if (!GameSaveData::getInstance()->getIsFormPetsToP008())
        return moveInRope();

    // Replaces the hidden pet from init with a visible one that greets at once. It has to come
    // before settleOnPet, which takes the wish from the tag of the pet on the stage.
    createModel(firstPet(), false);
    settleOnPet();
    scaleScene();
}

void P008::onNextButtonClick(Node* node, QXTouchEvent* event)
{
    switch (stage_) {
    case Stage::Picking:
        PBase::onNextButtonClick(node, event);
        // Leaves the Picking stage before the ropes fly off, so a late tap on a portrait can no
        // longer change the pet.
        settleOnPet();
        moveOutRope();
        break;
    case Stage::Dressing:
        stage_ = Stage::Finished;
        hideWishBubble();
        DressLayer::onNextButtonClick(node, event);
        break;
    // Further taps on Next do nothing, so the dressing is closed once only.
    case Stage::Finished: break;
    }
}

// Picking

void P008::moveInRope()
{
    constexpr float kDropSeconds = 0.3f;
    JTUtils::playVoice("P008:001", 2.f);
    float wait = 0.8f;
    for (const Rope& rope : ropes_) {
        wait += 0.2f;
        rope.sprite->runAction(sequence(delay(wait), Common::soundAction(kRopeSound),
                                        eased(Ease::BackOut, moveTo(kDropSeconds, rope.sprite->getSavedPosition()))));
    }
    runActionDelay(wait + kDropSeconds + 1.f, [this] { startPicking(); });
}

// Opens the choice. The pet made in init is shown and greeted here, so a player who likes it can
// press Next without touching a portrait.
void P008::startPicking()
{
    for (const Rope& rope : ropes_)
        rope.sprite->setEnabled(true, true);
    markChosenRope();

    petModel_->setVisible(true);
    JTUtils::playVoice(greetingOf(*petModel_));
    Common::sound.play("P006:008");
    cheer({20.f, 140.f});
    showNextButton();
}

void P008::onIconTouchAble(int petIndex)
{
    // The ropes stay in reach for a moment after Next, when the pet has already made its wish.
    if (stage_ != Stage::Picking || !Common::isCanClickObj() || petIndex == petModel_->getTag())
        return;
    JTUtils::playVoice("P008:002");
    createModel(petIndex, false);
    markChosenRope();
}

void P008::markChosenRope()
{
    for (const Rope& rope : ropes_) {
        // initRope accepts a rope without a mark, so this can be null.
        if (rope.mark)
            rope.mark->setVisible(rope.pet == petModel_->getTag());
    }
}

// Sends the ropes back up in two groups. The first four in ropes_ leave at 0.5 seconds and the
// rest at 0.7, so the last is gone at 1.2, just when the view starts to close in.
void P008::moveOutRope()
{
    constexpr float kEarly = 0.5f;
    constexpr float kLate = 0.7f;
    constexpr float kFlightSeconds = 0.5f;
    Common::sound.play(kRopeSound);
    runAction(sequence(delay(kLate), Common::soundAction(kRopeSound)));

    for (int index = 0; const Rope& rope : ropes_) {
        const Vec2 away = rope.sprite->getSavedPosition() + Vec2{0.f, winSize_.height};
        rope.sprite->runAction(sequence(delay(index++ < kFirstRopesAway ? kEarly : kLate),
                                        eased(Ease::BackOut, moveTo(kFlightSeconds, away))));
    }
    runActionDelay(kLate + kFlightSeconds, [this] { scaleScene(); });
}

// Dressing

/// The pet on the stage is the one, and thinks of something to wear.
void P008::settleOnPet()
{
    stage_ = Stage::Dressing;
    initGuestNeed(petModel_->getTag());
    initPettips();
    if (pettips_)
        pettips_->initJsonBubble(sceneJson_->getSubSkeleton("air"), sceneJson_->getSubSprite("icon"));
    // The wish and the tips have made their pets.
    freshPets_.clear();
}

// Closes in on the pet, then lets it tell its wish, then starts the dressing. A missing pivot
// skips the zoom and a missing wish skips the telling, but either way startDressing is reached.
void P008::scaleScene()
{
    const auto tellWish = [this] {
        if (!guestNeed_)
            return startDressing();
        // Set before the wish is shown, since this callback is what leads on to the dressing.
        guestNeed_->setCookCallBack([this] { startDressing(); });
        guestNeed_->showGuestNeed(1.5f);
    };
    petModel_->runAction(scaleTo(0.5f, kDressingScale));
    if (const Node* pivot = sceneJson_->getSubNode("scale_node"))
        GameUtils::nodeZoomIn(sceneJson_, pivot, tellWish, kZoom);
    else
        tellWish();
}

void P008::startDressing()
{
    Common::sound.play("Common:040", 0.f, 0.5f);
    if (pettips_)
        pettips_->show2();
    displayCurrentModel(0.5f);
    if (GameSaveData::getInstance()->getIsFirstGameInP008())
        showDragHint();
}

// Used at set-up, so that the bubble stays away until there is a wish, and again when the dressing
// ends.
void P008::hideWishBubble()
{
    for (const std::string_view name : {"air", "icon"}) {
        if (Node* part = sceneJson_->getSubNode(name))
            part->setVisible(false);
    }
}

} // namespace mirel
