// A pet's visit to the hub: it walks in, makes a wish, gives thanks when that is met, and leaves for the next.

#include "components/gifts/LevelUp.h"
#include "config/SoundTemplate.h"
#include "engine/actions/Actions.h"
#include "flow/hub/GameBag.h"
#include "flow/hub/Hub.h"
#include "services/Common.h"
#include "services/GameSaveData.h"
#include "services/util/Pacing.h"
#include "services/util/Particles.h"
#include "services/util/Placement.h"

#include <fmt/core.h>

#include <utility>

namespace mirel {
namespace {

constexpr float kSecondsBetweenPets = 1.5f;
constexpr float kOffScreenMargin = 200.f;
constexpr float kWalkSeconds = 2.f;
constexpr float kThinkingSeconds = 3.f;
constexpr float kJoySeconds = 3.f;
constexpr float kVanishSeconds = 0.5f;
constexpr float kFirstFidgetDelay = 12.f;
constexpr int kFidgetInterval = 12;

// From a character's feet.
constexpr Vec2 kPetHeartOffset{0.f, 70.f};
constexpr Vec2 kMirelHeartOffset{0.f, 100.f};
constexpr Vec2 kVanishSparkleOffset{0.f, 100.f};

constexpr int kHeartsForDelight = 3;

/// Lasts from one visit to the hub to the next.
std::vector<int> wishBag;

} // namespace

// Saves the resting places of the placeholder and the bubble, from which putBubbleOnPet later
// works out where the bubble belongs. Without pets, or if the model can't be created, pet_ stays
// null and randomPetToMain takes its branch for an empty hub.
void P010::initPet()
{
    petPlaceholder_->setVisible(false);
    petPlaceholder_->saveCurrentPosition();
    wish_->getBubble()->saveCurrentPosition();
    wish_->getIcon()->setOnClick([this](Node*, QXTouchEvent*) { petIconClicked(); });

    const auto* save = GameSaveData::getInstance();
    if (!save->isHadPets() || !createPet())
        return;
    pet_->playAnimation("aniIdle", true);
    // The wish is shown at once only when the player does not come from a wished-for game and
    // brings no hearts. Otherwise the bubble is left to randomPetToMain, which may have to give
    // thanks first.
    if (!save->getIsGameInFromGuest() && save->getGameHeartCnt() < 1) {
        setMainEnable(true);
        showPetBubble(true, false);
    }
}

bool P010::createPet()
{
    pet_ = Model::create(petPlaceholder_, GameSaveData::getInstance()->getRandomPetName(), true);
    if (!pet_)
        return false;
    pet_->setAutoAnimationNames({"aniHappy", "aniClick", "aniEat", "aniSad", "aniWalk"});
    pet_->setClickAnimationFromConfig();
    pet_->setAutoAnimationEnable(true, kFirstFidgetDelay, kFidgetInterval);
    pet_->setClickAnimationEnable(true);
    pet_->clickParticleName = "love.plist";
    pet_->isPlayWalkSound = true;
    // A tap on the pet itself does the same as a tap on the picture in its bubble.
    pet_->onModelClicked = [this] { petIconClicked(); };
    return true;
}

// Decides what the pet does next. With no pet, a new one is called after 1.5 seconds; with hearts
// from a completed game, the pet gives thanks and leaves; otherwise it stays with its wish. In the
// last case hearts are still paid: two hearts from an uncompleted dress-up fly from Mirel, and
// from another game they fly from the pet.
void P010::randomPetToMain()
{
    auto* save = GameSaveData::getInstance();
    if (!pet_) {
        runActionDelay(kSecondsBetweenPets, [this] { welcomeNewPet(); });
        return;
    }

    const int hearts = save->getMiniGameHeartCount();
    if (hearts >= 1 && save->getIsCompleteGame()) {
        thankPlayer();
        return;
    }

    showPetBubble(true, false);
    if (hearts >= 1) {
        // Cleared before the hearts are handed out, so that takeThanks won't find the same hearts
        // again.
        save->setMiniGameHeartCount(0);
        if (getLastGame() == GameNumber::DressUp)
            heart_->addHeart(mirel_, kMirelHeartOffset, hearts);
        else
            heart_->addHeart(pet_, kPetHeartOffset, hearts);
    }
    setMainEnable(true);
}

void P010::welcomeNewPet()
{
    // A pet that is sent away before the hub has gone live has its successor called twice.
    if (pet_)
        return;
    // The hub is enabled even without a pet; otherwise the player would be left with a hub waiting
    // for a visitor who doesn't come.
    if (!createPet()) {
        setMainEnable(true);
        return;
    }

    const auto arrive = [this] {
        JTUtils::playVoice("Common:048");
        pet_->playAnimation("aniIdle", true);
    };
    const auto makeWish = [this] {
        Common::sound.play(petCallKey(pet_->getModelName(), 1));
        setMainEnable(true);
        showPetBubble(true, false);
    };
    // The pet starts 200 points beyond the right edge, walks for two seconds and thinks for three.
    // Only then, about five seconds after it appears, are the hub enabled and the wish shown.
    pet_->setPositionX(visibleRect_.maxX() + kOffScreenMargin);
    pet_->playAnimation("aniWalk", true);
    pet_->runAction(
        sequence(moveTo(kWalkSeconds, pet_->getSavedPosition()), call(arrive), after(kThinkingSeconds, makeWish)));
}

// The wish

void P010::showPetBubble(bool newWish, bool sparkle)
{
    if (newWish) {
        auto* save = GameSaveData::getInstance();
        // A wish is drawn only if none is saved, so a pet keeps its wish when the player leaves
        // the hub and returns. To get a new one, the saved number must first be set to kNone.
        if (save->getSavePetsGameNo() == GameSaveData::kNone)
            save->setSavePetsGameNo(getRandomGameNo());
        wish_->setGame("peticon", save->getSavePetsGameNo());
        putBubbleOnPet();
    }

    const auto fill = [this, sparkle] {
        wish_->hold();
        wish_->getIcon()->setEnabled(true, true);
        if (sparkle)
            JTUtils::playParticle("forbubble.plist", wish_->getIcon());
    };
    // The picture stays hidden until the bubble is open. Stopping the bubble's actions first drops
    // an earlier opening that has not finished, whose fill would otherwise come in the middle of
    // this one.
    wish_->getIcon()->setVisible(false);
    wish_->getBubble()->stopAllActions();
    wish_->getBubble()->runAction(sequence(call([this] { wish_->open(); }), after(wish_->getOpeningSeconds(), fill)));
}

// Refills the bag when it is empty. Cake and PetDress are each left out if they were the last wish
// or are the index held in the save; Spa, Wings and Care go in unconditionally. With Cake in the
// save and PetDress wished last, the bag holds just those three, so it is never empty when drawn
// from.
int P010::getRandomGameNo()
{
    if (wishBag.empty()) {
        const int leftOut = GameSaveData::getInstance()->getLastPetRandomGameIndex();
        for (const int game : {toInt(GameNumber::Cake), toInt(GameNumber::PetDress)}) {
            if (game != leftOut && game != lastWishGame_)
                wishBag.push_back(game);
        }
        wishBag.insert(wishBag.end(), {toInt(GameNumber::Spa), toInt(GameNumber::Wings), toInt(GameNumber::Care)});
    }
    lastWishGame_ = drawGame(wishBag);
    return lastWishGame_;
}

// Makes the bubble a child of the pet, then places it. The saved position is relative to the
// placeholder, so it goes through world coordinates; the parent has to be changed first, as the
// position is meant for the new one.
void P010::putBubbleOnPet()
{
    QXSkeletonAnimation* bubble = wish_->getBubble();
    GameUtils::layerChange(bubble, pet_);
    // Between two pets the bubble waits outside the map, which may have scrolled meanwhile.
    bubble->setPositionWorld(petPlaceholder_->toWorld(bubble->getSavedPosition()));
}

// The thanks

/// Clears the last activity's result, and ends the visit if that met the wish.
P010::Thanks P010::takeThanks()
{
    auto* save = GameSaveData::getInstance();
    Thanks thanks{.hearts = save->getMiniGameHeartCount()};
    save->setMiniGameHeartCount(0);
    // Hearts from a game that was not completed are taken, but the wish stays saved and the visit
    // goes on.
    if (thanks.hearts >= 1 && save->getIsCompleteGame()) {
        // Read before the next line clears the flag. Experience is owed only when the player went
        // to the game through the pet's wish.
        thanks.withExperience = save->getIsGameInFromGuest();
        save->setIsGameInFromGuest(false);
        save->setSavePetsIndex(GameSaveData::kNone);
        save->setSavePetsGameNo(GameSaveData::kNone);
    }
    return thanks;
}

// Clicks are locked while the pet rejoices. The thanks are taken out of the save at once but paid
// three seconds later; until then owedThanks_ holds them, so that payThanksAtOnce can still pay
// them if the hub is left in between.
void P010::thankPlayer()
{
    canClick_ = false;
    owedThanks_ = takeThanks();
    const int hearts = owedThanks_.hearts;
    JTUtils::playVoice(petCallKey(pet_->getModelName(), hearts == 1 ? 3 : 1));

    QXSprite* icon = wish_->getIcon();
    icon->setEnabled(false, true);
    // Three hearts or more give emoji001, one or two give emoji002.
    icon->loadSpriteTexture(fmt::format("game/01_common/emoji{:03}.png", hearts >= kHeartsForDelight ? 1 : 2));
    putBubbleOnPet();
    // This is no new wish, so the picture just loaded is not replaced by that of a game.
    showPetBubble(false, true);

    runActionDelay(kJoySeconds, [this] {
        handOverThanks();
        dismissPet();
    });
}

// Empties owedThanks_ as it reads it, so payThanksAtOnce can't pay the same thanks again. The
// transaction object lives to the end of the method and so spans both the hearts and the
// experience.
void P010::handOverThanks()
{
    const auto payment = GameSaveData::transaction();
    const Thanks thanks = std::exchange(owedThanks_, {});
    heart_->addHeart(pet_, kPetHeartOffset, thanks.hearts);
    if (thanks.withExperience) {
        level_->addExp(pet_, kPetHeartOffset, 1);
        if (level_->isLevelUp())
            showLevelUp();
    }
}

/// For a hub that is left before the pet has had its turn.
void P010::payThanksAtOnce()
{
    const auto payment = GameSaveData::transaction();
    // If thankPlayer has already run, the save holds nothing more and the debt is in owedThanks_;
    // if not, it is taken from the save now. After handOverThanks both are empty and nothing is
    // paid.
    const Thanks thanks = owedThanks_.hearts > 0 ? std::exchange(owedThanks_, {}) : takeThanks();
    if (thanks.hearts > 0)
        heart_->addHeartCnt(thanks.hearts);
    if (thanks.withExperience) {
        const GameSaveData* save = GameSaveData::getInstance();
        // The level must be read before the experience is added, as comparing the two is how a
        // level-up is noticed here. Its hearts are then credited directly, without the dialog.
        const int lastLevel = save->getRoleLevel();
        Level::addExpCnt(1);
        level_->updataProcess();
        if (save->getRoleLevel() > lastLevel)
            heart_->addHeartCnt(LevelUp::heartsFor(lastLevel));
    }
}

// Sends the pet off and calls for the next. The bubble is reused for every pet, so it moves to the
// hub before the pet is removed; left as the pet's child, it would go with it.
void P010::dismissPet()
{
    QXSkeletonAnimation* bubble = wish_->getBubble();
    bubble->stopAllActions();
    bubble->setVisible(false);
    GameUtils::layerChange(bubble, this);

    // pet_ is null from here on, which makes randomPetToMain below schedule a successor. The local
    // reference keeps the model alive until its fade-out has been started.
    const Ref<Model> pet = std::exchange(pet_, nullptr);
    GameUtils::playParticle(pet, "particles/magic.plist", kVanishSparkleOffset);
    pet->runAction(sequence(fadeOut(kVanishSeconds), removeSelf()));
    randomPetToMain();
}

// The decoration button is hidden while the dialog is open and comes back through its close
// callback. If the dialog can't be created, the button is left as it is.
void P010::showLevelUp()
{
    JTUtils::playVoice("Common:046");
    LevelUp* dialog = LevelUp::create();
    if (!dialog)
        return;
    dialog->setPosition(winSize_.width / 2.f, winSize_.height / 2.f);
    addChild(dialog, kButtonZ - 1);
    dialog->setObject(heart_);
    dialog->show(level_->getLastLevel(), level_->getCurLevel());
    dialog->closeCallBack = [this] { showDecoButton(); };
    hideDecoButton();
}

} // namespace mirel
