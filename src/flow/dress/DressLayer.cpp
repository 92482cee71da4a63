/*
 * Runs a dressing stage, from setting up the model and its menu to the walk back to the hub. Taps
 * and drops from the menu both end in changeDressup, which dresses the model, plays the effects
 * and lights the stars. currentModel_ and dressMenu_ are shared by nearly all steps, and the
 * dressing methods use them unchecked, so both must be set before an item can be touched.
 * isFinished_ closes the dressing once Next is tapped; then the dress is saved, the model shows
 * off and the stars are counted.
 */
#include "flow/dress/DressLayer.h"

#include "components/tips/Pettips.h"
#include "config/DressConfig.h"
#include "engine/actions/Actions.h"
#include "flow/Loading.h"
#include "flow/hub/Hub.h"
#include "framework/util/Chance.h"
#include "framework/util/Text.h"
#include "services/Common.h"
#include "services/animation/JTActionHelper.h"
#include "services/animation/JTTipHelper.h"
#include "services/util/Pacing.h"
#include "services/util/Particles.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace mirel {
namespace {

constexpr std::string_view kMirel = "mirel";
constexpr std::string_view kHair = "mirel_hair";
constexpr std::string_view kHorn = "pets_dujiao";

// Applies to each category by itself: a hat right after a dress still gets its effects.
constexpr int kChangeThrottleMs = 1000;
constexpr int kChangesPerRemark = 5;
constexpr Vec2 kAboveHead{0.f, 750.f};   // on the skeleton
constexpr Vec2 kHintOffset{-45.f, 30.f}; // from the menu's edge onto its categories
constexpr float kGuestLift = 40.f;
constexpr float kTovaEffectLift = 50.f;

/// Pets have none here.
std::string_view voiceOf(std::string_view model)
{
    constexpr std::pair<std::string_view, std::string_view> kVoices[] = {
        {kMirel, "P001:001"},     {"tova", "P002:013"},     {"sorel", "P002:012"},
        {"mguest_a", "P002:011"}, {"mguest_b", "P002:011"},
    };
    for (const auto& [name, voice] : kVoices) {
        if (name == model)
            return voice;
    }
    return {};
}

// The horn that a pet has by nature, or 0 for a model without one.
int ownHornOf(std::string_view model)
{
    constexpr std::pair<std::string_view, int> kHorns[] = {
        {"sheep", 101}, {"unicorn", 101}, {"kitty", 101}, {"cow", 101}, {"dog", 101}, {"elephant", 102}, {"mouse", 103},
    };
    for (const auto& [name, horn] : kHorns) {
        if (name == model)
            return horn;
    }
    return 0;
}

std::vector<std::string> categoriesOf(eDressMode mode)
{
    if (mode == eDressMode::Pet)
        return {"pets_dujiao", "pets_hat", "pets_dress", "pets_shoes"};
    return {"mirel_hair", "mirel_hat", "mirel_mask", "mirel_dress", "mirel_shoes"};
}

std::array<std::string_view, 2> changeParticlesOf(std::string_view category)
{
    const bool isForPet = category.starts_with("pets");
    if (category.ends_with("dress"))
        return isForPet ? std::array<std::string_view, 2>{"petchange01.plist", "petchange02.plist"}
                        : std::array<std::string_view, 2>{"change03.plist", "change02.plist"};
    // Dresses are dealt with above, so of the pet categories this leaves the shoes. Horns, hats
    // and the remaining items of the others share the last pair.
    if (isForPet && !category.ends_with("dujiao") && !category.ends_with("hat"))
        return {"shoeschange01.plist", "shoeschange02.plist"};
    return {"head003.plist", "head002.plist"};
}

// The list must not be empty. The result points at the characters of the chosen name, not into the
// list, so string literals are fine to pass.
std::string_view anyOf(std::initializer_list<std::string_view> names)
{
    return names.begin()[QXUtils::randomInt(static_cast<int>(names.size()))];
}

} // namespace

// Set-up

Model* DressLayer::initModel(std::string_view name)
{
    // Without a layout, a placeholder or a model the result is null, and a placeholder that was
    // found stays visible.
    Node* placeholder = sceneJson_ ? sceneJson_->getSubNode("model") : nullptr;
    Model* model = placeholder ? Model::create(placeholder, name, true) : nullptr;
    if (!model)
        return nullptr;

    placeholder->setVisible(false);
    model->setAutoAnimationFromConfig();
    model->setClickAnimationFromConfig();
    if (name.starts_with("mguest"))
        model->setPositionY(model->getPositionY() + kGuestLift);

    // Empty for models without an entry in voiceOf, which includes the pets.
    model->clickVoiceKey = voiceOf(name);
    if (name == kMirel) {
        model->autoVoiceKey = model->clickVoiceKey;
        model->isPlayAutoVoice = model->isPlayClickVoice = true;
    }
    return model;
}

void DressLayer::initScrollMenu(eDressMode mode)
{
    dressMode_ = mode;
    // Lets the menu be set up again for another mode without leaving the old one on the stage.
    if (dressMenu_)
        dressMenu_->removeFromParent();
    dressMenu_ = ScrollDoubleLayer::create(_eDirection::Right, menuLayer_);
    if (!dressMenu_)
        return;

    dressMenu_->initCategoryIcons(categoriesOf(mode), 20.f, 0.f);
    // Both handlers hold a bare `this`, so the menu must not outlive the layer.
    dressMenu_->onItemClicked = std::bind_front(&DressLayer::dressItemClicked, this);
    dressMenu_->onDragoutNodeEnded = std::bind_front(&DressLayer::dressItemDragEnd, this);
    dressMenu_->updataCloseBtn();
}

void DressLayer::displayCurrentModel(float wait)
{
    if (!currentModel_ || !dressMenu_)
        return;
    // The delay runs on the model, so it depends on the model staying on the stage.
    currentModel_->runActionDelay(wait, [this] {
        currentModel_->runAction(fadeIn(0.3f));
        // A pet has been on the stage all along.
        if (getGameNumber() != GameNumber::PetDress) {
            JTUtils::playParticle("character.plist", currentModel_);
            Common::sound.play("Effect:magic");
        }

        const float slideSeconds = dressMenu_->show();
        // The exchange lets the demonstration through on the first showing only. It waits until
        // the menu has slid in, plus 0.2 seconds, and its key differs by mode.
        if (std::exchange(isFirstShow_, false))
            JTActionHelper::playScrollBarDemoAction(dressMenu_->getCategoryList(), slideSeconds + 0.2f,
                                                    fmt::format("dress_{}", static_cast<int>(dressMode_)));
        currentModel_->setAutoAnimationEnable(true, 4.f, 13);
        currentModel_->setClickAnimationEnable(true);
    });
}

void DressLayer::showDragHint()
{
    if (dressMenu_)
        JTTipHelper::playFingerDragTip(menuLayer_, dressMenu_->getWorldPosition() + kHintOffset, winSize_.center(), 4.f,
                                       kEndless, {}, JTTipHelper::kByDistance, 6.f);
}

void DressLayer::setOnDragHintEnded(Callback learned)
{
    // Without a menu `learned` is dropped and not called.
    if (!dressMenu_)
        return;
    // Nothing here removes the handler after the first touch, so `learned` should bear being
    // called again.
    dressMenu_->onCategoryTouched = [this, learned = std::move(learned)](QXSprite*, QXTouchEvent*) {
        JTTipHelper::stopFingerDragTip(menuLayer_);
        learned();
    };
}

void DressLayer::setFinishParticlesVisible(bool visible)
{
    if (sceneJson_)
        JTUtils::setIsParticlesInNodeVisible(sceneJson_->getSubNode("finishparticle"), visible);
}

void DressLayer::onSnapshotClosed()
{
    PBase::onSnapshotClosed();
    // The banner would cover the feet.
    const std::string category = dressMenu_ ? dressMenu_->getCurrentCategory() : "";
    if (category.ends_with("shoes") || category.ends_with("socks"))
        QXUtils::hideAds();
}

// Dressing

bool DressLayer::isDressingMirel() const
{
    // Needs a current model; callers that may lack one test for it first.
    return currentModel_->getModelName() == kMirel;
}

Vec2 DressLayer::getDropPoint(std::string_view category) const
{
    const auto* config = ConfigDataTemplate<DressConfig>::Tem(category);
    const auto point = config ? QXUtils::parsePositionString(config->offset) : std::nullopt;
    // The configured offset is in the skeleton's own space. Without a config, or with an offset
    // that cannot be parsed, the item goes to the skeleton's origin.
    return currentModel_->getSkeleton()->toWorld(point.value_or(Vec2{}));
}

void DressLayer::dressItemClicked(ItemIcon* icon, QXTouchEvent* /*event*/)
{
    // Index 0 takes the category's item off, save for a pet's horn, which changeDressup replaces
    // with its own.
    changeDressup(icon->getCategory(), icon->getCell()->isSelected() ? icon->getIndex() : 0);
}

void DressLayer::dressItemDragEnd(ItemIcon* icon, QXTouchEvent* event)
{
    Node* dragged = icon->getDragoutNode();
    // The icon holds the dragged node, so that node's actions must not hold the icon.
    const auto takeBack = [this, icon = Weak(icon)] { dressMenu_->resumeScroll(icon); };
    // A drop anywhere on the model counts, not just on the fitting part of the body; a miss sends
    // the item back to the menu.
    if (!currentModel_->containsTouchLocation(event->touch))
        return JTActionHelper::restoreNodeToSavedProperty(dragged, 0.3f, takeBack);

    // Copies category and index, so that putting the item on does not depend on the icon still
    // being there.
    const auto wear = [this, category = icon->getCategory(), index = icon->getIndex()] {
        changeDressup(category, index);
    };
    // moveTo works in the space of the node's parent, so the world point is converted to it.
    const Vec2 goal = dragged->getParent()->toLocal(getDropPoint(icon->getCategory()));
    // The item is hidden just before the model wears it, so the two are not seen together. The
    // menu scrolls again last.
    dragged->runAction(sequence(together(moveTo(0.1f, goal), fadeIn(0.1f)), hideSelf(), call(wear), call(takeBack)));
}

// playParticle has to run before the stars are lit, because it records the changed categories that
// they count.
void DressLayer::changeDressup(const std::string& category, int index)
{
    // A dropped item may still be on its way when Next saves the dress.
    if (isFinished_)
        return;
    // Only an immediate repeat is skipped. Hat 3, then a dress, then hat 3 again goes through and
    // plays its effects once more.
    if (currentModel_->getCategorySelectedIndex(category) == index && currentModel_->getLastCategory() == category)
        return;
    if (!Common::sound.isPlaying("Common:023"))
        Common::sound.play("Common:023");

    // Taking off a sheep's horn puts on 101, an elephant's 102. `index` itself stays 0, so this
    // still counts as taking off.
    const bool wantsOwnHorn = index == 0 && category == kHorn;
    currentModel_->changeDressUp(category, wantsOwnHorn ? ownHornOf(currentModel_->getModelName()) : index);
    // Taking something off brings neither effects nor the Next button. Hair passes the throttle
    // even when changed quickly.
    if (index > 0) {
        playParticle(category, category == kHair);
        showNextButton();
    }

    if (!starBar_)
        return;
    if (isDressingMirel())
        lightGirlStars();
    else
        lightPetStars(ScrollItemsConfig::keyOf(category, index));
}

void DressLayer::lightGirlStars()
{
    // With five categories, up to two changed ones give one star, three or four give two, and all
    // five give three.
    const auto changed = std::ssize(changedCategories_);
    if (changed >= dressMenu_->getCategoryCount())
        starBar_->lightToStar(3);
    else
        starBar_->lightToStar(changed < 3 ? 1 : 2);
}

/// Variety earns two stars, and the pet's wish the third.
void DressLayer::lightPetStars(std::string_view itemKey)
{
    const int earned = changedCategories_.size() < 2 ? 1 : 2;
    // Raises the count but does not lower it, so a star from the wish is kept.
    if (starBar_->getStarCount() < earned)
        starBar_->lightToStar(earned);
    if (!pettips_)
        return;

    // Covers a wish met early: a right item as the first change gives one star plus one, and the
    // next change lights the third. This has to stand before the wish test below, or that first
    // item would earn both at once.
    if (pettips_->isComplete() && starBar_->getStarCount() == 2)
        starBar_->lightToStar(3);
    if (Pettips::isRightItem(itemKey)) {
        // With two categories changed there are two stars already, and a right item makes it
        // three.
        starBar_->lightToStar(starBar_->getStarCount() + 1);
        pettips_->complete2();
    }
}

// What answers a change

void DressLayer::playParticle(const std::string& category, bool force)
{
    // Quick changes within one category still dress the model but neither play effects nor count
    // towards a remark.
    if (!force && !JTUtils::canClick(category, kChangeThrottleMs))
        return;
    changedCategories_.insert(category);
    // The fifth counted change makes the model speak, and the count starts over.
    if (++changeCount_ == kChangesPerRemark) {
        changeCount_ = 0;
        noOperationCallback();
    }

    playChangeParticles(category);
    if (isDressingMirel()) {
        playMirelDressupAnimation(category);
        P010::setModelDressIsChanged(kMirel, true);
    } else {
        playGuestDressupAnimation();
    }
}

void DressLayer::playChangeParticles(std::string_view category)
{
    const auto play = [this](std::string_view name, Vec2 world) {
        // The effect is a child of this layer, so its world point is converted; there may be no
        // effect to place.
        if (Node* effect = JTUtils::playParticle(name, this))
            effect->setPosition(toLocal(world));
    };
    // Dresses for people get a third effect above the head, on top of the pair below.
    if (category.ends_with("dress") && !category.starts_with("pets"))
        play("change01.plist", currentModel_->getSkeleton()->toWorld(kAboveHead));

    const Vec2 lift{0.f, currentModel_->getModelName() == "tova" ? kTovaEffectLift : 0.f};
    for (const std::string_view name : changeParticlesOf(category))
        play(name, getDropPoint(category) + lift);
}

void DressLayer::playMirelDressupAnimation(std::string_view category)
{
    const bool isHair = category.ends_with("hair");
    if (category.ends_with("dress"))
        currentModel_->playSpecialAnimation(anyOf({"aniSmile", "aniWow", "aniSalute", "aniNod"}));
    else if (isHair || category.ends_with("acc") || category.ends_with("crown"))
        currentModel_->playSpecialAnimation(anyOf({"aniHair", "aniSmile", "aniLookup"}), isHair);
    else
        currentModel_->playSpecialAnimation(anyOf({"aniWow", "aniLookdown"}));
}

void DressLayer::playGuestDressupAnimation()
{
    currentModel_->playSpecialAnimation(anyOf({"aniClick", "aniHappy"}));
}

void DressLayer::playActorRemarkAnimation(int index)
{
    // Both tables need the same length: the bounds are tested against the first, and the choice
    // between them needs one type.
    constexpr std::array kGirlRemarks{"aniShake", "aniNod", "aniFunnyface002"};
    constexpr std::array kOtherRemarks{"aniSad", "aniNod", "aniShock"};
    if (currentModel_ && index >= 1 && index <= std::ssize(kGirlRemarks))
        currentModel_->playSpecialAnimation((isDressingMirel() ? kGirlRemarks : kOtherRemarks).at(index - 1));
}

void DressLayer::noOperationCallback() const
{
    // Silent for models without a voice, and once Next has been tapped.
    if (const std::string_view voice = voiceOf(currentModel_->getModelName()); !isFinished_ && !voice.empty())
        JTUtils::playVoice(voice);
}

// The finish

void DressLayer::onNextButtonClick(Node* /*node*/, QXTouchEvent* /*event*/)
{
    // A second tap finds the flag set and does nothing. From here on changeDressup refuses too, so
    // the saved dress is final.
    if (!currentModel_ || std::exchange(isFinished_, true))
        return;
    Common::sound.play("Common:button");
    currentModel_->saveDataToFile();
    // Flagged even if nothing was changed during this visit; playParticle flags only real changes,
    // and only for mirel.
    if (const std::string& name = currentModel_->getModelName(); name == kMirel || name == "sorel")
        P010::setModelDressIsChanged(name, true);

    putControlsAway();
    showOff();
    // One step below the model in drawing order, so that it stays in front of the effect. When the
    // effect calls back, a pause of 1.5 seconds, the stars and the hub follow in turn.
    showEffect(currentModel_->getLocalZOrder() - 1, [this] {
        runActionDelay(1.5f, [this] {
            showStar(starBar_ ? starBar_->getStarCount() : 0, [] { Loading::gotoScene(GameNumber::Hub); });
        });
    });
}

void DressLayer::putControlsAway()
{
    setEnabled(false, true);
    if (pettips_) {
        pettips_->hideBubble();
        pettips_->hide2();
        pettips_->setVisible(false);
    }
    hideCommonButton(nextButton_, 0.f, false);
    if (dressMenu_)
        dressMenu_->hide();
}

void DressLayer::showOff()
{
    Common::sound.play("P006:009", 0.f, 0.5f);
    setFinishParticlesVisible(true);

    const bool isMirel = isDressingMirel();
    Common::sound.play(isMirel ? "P001:002" : "P008:003", 0.f, 0.5f);
    currentModel_->setAutoAnimationEnable(false, 0.f, 12);
    currentModel_->playAnimation(isMirel ? anyOf({"aniLookup", "aniFunnyface005", "aniWow"}) : "aniHappy", true);

    // Only the horizontal place changes: the model moves to the middle of the screen at its
    // present height.
    const Vec2 middle{winSize_.center().x, currentModel_->getWorldPosition().y};
    currentModel_->runAction(moveTo(0.5f, currentModel_->getParent()->toLocal(middle)));
}

} // namespace mirel
