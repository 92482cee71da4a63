/*
 * Shows a pet that wishes for an item, with a button that starts the game where it is made. init
 * builds the scene from a layout, picks the wish and records it in the save data, with the pet
 * waiting out of place below. showGuestNeed then moves the pet up, dims the background and opens
 * the thought dialog. The cook button hands over to a callback and fades the layer out.
 */
#include "components/tips/MainGuestNeed.h"

#include "components/tips/Overlay.h"
#include "components/util/Labels.h"
#include "config/ScrollCategoryConfig.h"
#include "config/ScrollItemsConfig.h"
#include "engine/actions/Actions.h"
#include "engine/render/ColorLayer.h"
#include "framework/layout/QXLayerJson.h"
#include "framework/nodes/QXSprite.h"
#include "framework/util/Chance.h"
#include "services/Common.h"
#include "services/GameSaveData.h"
#include "services/util/Placement.h"
#include "services/util/Shuffle.h"

namespace mirel {
namespace {

constexpr float kPetDrop = 800.f;
constexpr float kIconGrowth = 1.5f;
constexpr std::uint8_t kMaskOpacity = 150;

/// Of every four wishes, the third is for something that still costs hearts.
constexpr int kWishCycle = 4;
constexpr int kCostlyWish = 2;

struct Candidate {
    int number = 0;
    /// What still stands between the player and the item.
    UnlockRule lock = UnlockRule::Free;
};

// A game that is not listed has no categories, and so no wish.
std::vector<std::string_view> categoriesOf(GameNumber game)
{
    switch (game) {
    case GameNumber::Cake: return {"p004_cream", "p004_deco"};
    case GameNumber::Spa: return {"p005_deco"};
    case GameNumber::Wings: return {"p006_style", "p006_deco"};
    case GameNumber::Care: return {"p007_bathbombs"};
    case GameNumber::PetDress: return {"pets_hat", "pets_dujiao", "pets_dress", "pets_shoes"};
    default: return {};
    }
}

std::vector<Candidate> candidatesIn(const ScrollCategoryConfig& category, int worn)
{
    std::vector<Candidate> candidates;
    for (int number = 1; number <= category.numberedItems(); ++number) {
        const std::string key = ScrollItemsConfig::keyOf(category.key, number);
        const auto* item = ConfigDataTemplate<ScrollItemsConfig>::Tem(key);
        // Item numbers start at 1, so a worn number of 0 excludes nothing. An item the player
        // already has counts as free, whatever its configured lock.
        if (item && item->isGuestNeed && number != worn)
            candidates.push_back(
                {number, GameSaveData::getInstance()->isItemGetted(key) ? UnlockRule::Free : item->unlockType});
    }
    return candidates;
}

/// Any item with the wanted lock, or else any that is free.
std::optional<int> choose(std::vector<Candidate> candidates, UnlockRule wanted)
{
    // Shuffled first, so taking the first match is a random choice.
    GameUtils::MakeRandomVector(candidates);
    // When free is what is wanted, the second round merely repeats the first. Items with a lock
    // that is neither wanted nor free are never chosen.
    for (const UnlockRule lock : {wanted, UnlockRule::Free}) {
        if (const auto found = std::ranges::find(candidates, lock, &Candidate::lock); found != candidates.end())
            return found->number;
    }
    return std::nullopt;
}

} // namespace

bool MainGuestNeed::init(int petIndex, GameNumber game)
{
    // An empty name means there is no pet to show, and the layout is not even loaded.
    const std::string pet = GameSaveData::getSavePetsName(petIndex);
    QXLayerJson* layout = pet.empty() ? nullptr : QXLayerJson::create("game/json/main_guestneed.json");
    if (!layout)
        return false;
    Node* placeholder = layout->getSubSkeleton("pet");
    QXLayer* thought = layout->getSubLayer("guestpop");
    QXSprite* icon = layout->getSubSprite("icon");
    QXSprite* cook = layout->getSubSprite("cook");
    model_ = placeholder && thought && icon && cook ? Model::create(placeholder, pet, true) : nullptr;
    if (!model_)
        return false;

    takeEveryTouch(*this);
    addChild(layout);
    // Starts out fully transparent, behind everything else, and is darkened once the pet has
    // arrived.
    mask_ = ColorLayer::create(withAlpha(kBlack, 0));
    addChild(mask_, -1);

    placeholder->setVisible(false);
    initPet();
    model_->setLocalZOrder(thought->getLocalZOrder() + 1);

    // Without a wish, the icon keeps the picture it has in the layout.
    if (!getNeedIcon(game).empty())
        icon->loadSpriteTexture(needIcon_, false);
    icon->setScale(kIconGrowth * icon->getSavedScale());
    GameUtils::setLableString(layout->getSubLabel("title003"), "main_guestneed:title003");
    cook->setOnClick([this](Node*, QXTouchEvent*) { onCook(); });

    const int z = thought->getLocalZOrder();
    dialog_ = NVModalDialogEx::create(thought);
    dialog_->setKeyEscapeClose(false);
    // Takes the thought layer's own z, one below the value the pet was given above.
    addChild(dialog_, z);
    return true;
}

void MainGuestNeed::initPet()
{
    const Model::Names gestures{"aniHappy", "aniClick"};
    model_->setClickAnimationNames(gestures);
    model_->setAutoAnimationNames(gestures);
    model_->setAutoAnimationEnable(true, 5.f, 12);
    model_->setClickAnimationEnable(true);
    model_->clickParticleName = "love.plist";
    // Only the current position is lowered. The saved one remains as the goal for showGuestNeed.
    model_->setPositionY(model_->getPositionY() - kPetDrop);
    GameUtils::layerChange(model_, this);
}

std::string MainGuestNeed::getNeedIcon(GameNumber game)
{
    const std::vector<std::string_view> categories = categoriesOf(game);
    if (categories.empty())
        return {};
    const std::string_view key = categories[QXUtils::randomInt(static_cast<int>(categories.size()))];
    const auto* category = ConfigDataTemplate<ScrollCategoryConfig>::Tem(key);
    if (!category)
        return {};

    GameSaveData* save = GameSaveData::getInstance();
    const int turn = save->getNeedIconIndex();
    // Only in the dressing game can the pet already wear the item, so its dress file is read to
    // keep that one from being wished for.
    const int worn =
        game == GameNumber::PetDress ? Plist::load(Model::getDressFile(model_->getModelName()))[key].asInt() : 0;
    // Turns count from 0, so turn 2 asks for an item that costs hearts, and falls back on a free
    // one if there is none.
    const auto number =
        choose(candidatesIn(*category, worn), turn == kCostlyWish ? UnlockRule::Hearts : UnlockRule::Free);
    if (!number)
        return {};

    // The save data changes only when an item was found. A failed pick therefore leaves the last
    // wish and the turn as they were.
    needIcon_ = category->itemIcon(*number);
    save->setSaveGuestNeedKey(ScrollItemsConfig::keyOf(key, *number));
    save->setSaveGuestNeedIconPath(needIcon_);
    // Runs 0, 1, 2, 3 and back to 0. It moves on even if a costly turn had to settle for a free
    // item.
    save->setNeedIconIndex((turn + 1) % kWishCycle);
    return needIcon_;
}

void MainGuestNeed::showGuestNeed(float wait)
{
    setVisible(true);
    // The dimming and the dialog start together, after the wait and the 0.2 seconds of the pet's
    // move.
    model_->runAction(sequence(delay(wait), moveTo(0.2f, model_->getSavedPosition()), call([this] {
                                   mask_->runAction(fadeTo(0.2f, kMaskOpacity));
                                   dialog_->show(kDialogEaseBack, false);
                               })));
}

void MainGuestNeed::onCook()
{
    // Keeps this node alive to the end of the method, even if the callback removes it from the
    // scene.
    const Ref<Node> held = this;
    Common::sound.play("Common:button");
    // The callback is taken out before it is called, so another tap during the fade does not start
    // the game twice.
    if (const auto start = std::exchange(cookCallBack_, {}))
        start();
    runActionFadeOut(0.2f, 0.f, true);
}

} // namespace mirel
