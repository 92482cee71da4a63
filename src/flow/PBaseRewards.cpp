// The end of an activity, and the items that cost hearts.

#include "components/dialogs/Questions.h"
#include "components/model/Model.h"
#include "components/tips/Overlay.h"
#include "engine/actions/Actions.h"
#include "flow/Analytics.h"
#include "flow/PBase.h"
#include "services/Common.h"
#include "services/GameSaveData.h"
#include "services/util/Particles.h"
#include "services/util/Placement.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

namespace mirel {
namespace {

// Shared by prepareStarResult and showStar, so that what is loaded ahead is what is shown.
constexpr std::string_view kStarLayout = "game/json/stars.json";
constexpr float kStarResultSeconds = 5.f;
// The saved index counts from this file number: index 0 loads "004.json" and index 2 loads
// "006.json".
constexpr int kFirstEffectFile = 4;
constexpr std::string_view kEffectSteps[] = {"EffectIn", "EffectIdle", "EffectOut"};

// The second animation is queued behind the first and loops from then on.
void playThenLoop(QXSkeletonAnimation* skeleton, std::string_view first, std::string_view loop)
{
    if (!skeleton)
        return;
    skeleton->playAnimation(first);
    skeleton->addAnimation(loop, true);
}

// The saved visitor cheers, except that the unicorn takes over when no visitor is saved or the
// game is the dress-up. prepareStarResult asks the same question, so both settle on the same
// skeleton.
std::string cheeringPetName(GameNumber game)
{
    const std::string visitor = GameSaveData::getInstance()->getSavePetsName();
    return visitor.empty() || game == GameNumber::DressUp ? "unicorn" : visitor;
}

void showCheeringPet(QXLayerJson& result, std::string_view name)
{
    Node* placeholder = result.getSubSkeleton("pet");
    // The model is created from the placeholder, so the placeholder may go only afterwards. If no
    // model can be made, it stays where the layout put it.
    if (Model* pet = placeholder ? Model::create(placeholder, name) : nullptr) {
        placeholder->removeFromParent();
        pet->playAnimation("aniClick", true);
    }
}

void showLightAndStars(QXLayerJson& result, int stars)
{
    if (QXSprite* light = result.getSubSprite("light")) {
        // The layout's scale is saved before it is set to zero, because the light grows back to
        // that value.
        light->saveCurrentScale();
        light->setScale(0.f);
        // 3600 degrees in 40 seconds is a steady 90 a second, and it lasts well beyond the five
        // seconds before done is called.
        light->runAction(sequence(scaleTo(0.2f, light->getSavedScale()), rotateBy(40.f, 3600.f)));
    }
    playThenLoop(result.getSubSkeleton("rainbow"), "aniStart", "aniIdle");

    // The layout has a layer for each possible result, not for each star. With 2 stars just
    // "star_layer_2" is visible, and its child "star2_2" plays "aniStar2" and then loops
    // "aniIdle2".
    for (int count = 1; count <= StarProgressBar::kStars; ++count) {
        Node* layer = result.getSubLayer(fmt::format("star_layer_{}", count));
        if (!layer)
            continue;
        layer->setVisible(count == stars);
        if (count == stars)
            playThenLoop(layer->getChildByName<QXSkeletonAnimation>(fmt::format("star{0}_{0}", stars)),
                         fmt::format("aniStar{}", stars), fmt::format("aniIdle{}", stars));
    }
}

void playFanfare(Node& result, int stars)
{
    Common::sound.play("Common:054");
    Common::sound.play("Common:020");
    // One sound for each star, half a second apart: three stars sound at 0.3, 0.8 and 1.3 seconds.
    for (int star = 0; star < stars; ++star)
        result.runAction(sequence(delay(0.3f + 0.5f * static_cast<float>(star)), Common::soundAction("Common:012")));
    Common::sound.play("Common:013", 0.f, 1.2f);
}

/// Each step follows the last frame of the one before. One that the layout lacks is left out.
void playInTurn(QXLayerJson* effect, std::span<const std::string_view> steps, const Callback& done)
{
    for (; effect && !steps.empty(); steps = steps.subspan(1)) {
        QXActionTimeline* timeline = effect->playAnimation(steps.front());
        if (timeline && effect->hasAnimation(steps.front())) {
            // The rest of the steps travel in the callback as a span, which copies the view and
            // not the names. The array behind it must therefore outlive the animation, as the
            // constant kEffectSteps does.
            timeline->setLastFrameCallFunc([=] { playInTurn(effect, steps.subspan(1), done); });
            return;
        }
    }
    // Reached when no playable step is left, and straight away when there is no effect at all, so
    // the caller's chain goes on either way.
    if (done)
        done();
}

// A missing label or a text that does not begin with a number gives 0. Reading stops at the first
// character that is no digit, so "12x" gives 12.
int readPrice(const Node& charge)
{
    int hearts = 0;
    if (const Label* label = charge.getChildByName<Label>("number")) {
        const std::string text = label->getString();
        std::from_chars(text.data(), text.data() + text.size(), hearts);
    }
    return hearts;
}

} // namespace

void PBase::showStar(int count, Callback done)
{
    // The first call wins. A later one returns here, and its callback is not called.
    if (std::exchange(starsShown_, true))
        return;
    retireHomeButton();

    // A count of 0 or less still earns one star, and anything above the maximum counts as the
    // maximum.
    const int stars = std::clamp(count, 1, StarProgressBar::kStars);
    const GameNumber game = getStarGameNumber();
    reportActivity("gameFinish", game);
    if (stars == StarProgressBar::kStars)
        reportActivity("gameWin", game);

    GameSaveData* save = GameSaveData::getInstance();
    save->setMiniGameHeartCount(stars);

    QXLayerJson* layout = initJson(kStarLayout);
    // Without the layout an empty layer takes its place. It still gets the touches, the sounds and
    // the timer, so done is called in that case too.
    QXLayer* result = layout ? layout : QXLayer::create();
    takeEveryTouch(*result);
    addChild(result, kMenuZ, "star_result");
    if (layout) {
        showCheeringPet(*layout, cheeringPetName(game));
        // The skeleton kept by prepareStarResult can be let go now that the cheering pet has been
        // made from it.
        cheeringPet_.clear();
        showLightAndStars(*layout, stars);
    }
    playFanfare(*result, stars);

    // The timer captures values and not this object. The visit counts as complete only if the
    // saved pet was sent to this very game.
    result->runActionDelay(kStarResultSeconds, [game, done = std::move(done)] {
        if (GameSaveData::getInstance()->getSavePetsGameNo() == toInt(game))
            GameSaveData::getInstance()->setIsCompleteGame(true);
        if (done)
            done();
    });
}

void PBase::prepareStarResult()
{
    // The cache of skeletons keeps what this reads, and their pages with them, until the next scene begins.
    QXLayerJsonPreload::getInstance()->asyncPreload(kStarLayout);
    cheeringPet_.keep({cheeringPetName(getStarGameNumber())});
}

void PBase::showEffect(int z, const Callback& done)
{
    retireHomeButton();
    const int number = GameSaveData::getInstance()->getEffectJsonIndex() + kFirstEffectFile;
    // Without a scene layout there is no effect, and playEffectSteps then calls done at once.
    eatEffect_ = sceneJson_ ? initJson(fmt::format("game/json/eat_effect/{:03}.json", number)) : nullptr;
    if (eatEffect_) {
        sceneJson_->addChild(eatEffect_, z);
        // The effect is a child of the scene's layout, so the middle of the screen has to be
        // converted into that layout's coordinates.
        eatEffect_->setPosition(sceneJson_->toLocal(winSize_.center()));
        // The pet dress-up has zoomed in by then.
        eatEffect_->setScale(getGameNumber() == GameNumber::PetDress ? 1.f / 1.5f : 1.f);
    }
    playEffectSteps(done);
}

void PBase::playEffectSteps(const Callback& done)
{
    playInTurn(eatEffect_, kEffectSteps, done);
}

// Prices

void PBase::initlockItem(int index, QXBase* item)
{
    Node* node = item ? item->nodeInstance() : nullptr;
    Node* charge = node ? node->getChildByName("charge") : nullptr;
    if (!charge)
        return;

    // Index 0 of an item named "hat" in game 12 gives "p012__hat__1". Purchases are saved under
    // this key, so changing its form would make items already bought look unpaid.
    const std::string key = fmt::format("p{:03}__{}__{}", toInt(getStarGameNumber()), node->getName(), index + 1);
    if (GameSaveData::getInstance()->isItemGetted(key))
        charge->setVisible(false);
    else
        prices_.push_back({key, node->getName(), index + 1, readPrice(*charge), node, charge});
}

// True means that a dialog has taken over and the caller should wait for enableItemClicked. False
// means there is no visible price on the item, so the tap can go ahead.
bool PBase::TzClickItem(Node* item)
{
    const auto price = std::ranges::find_if(prices_, [item](const ItemPrice& each) { return each.item == item; });
    if (price == prices_.end() || !price->charge || !price->charge->isVisible())
        return false;

    if (GameSaveData::getInstance()->getGameHeartCnt() < price->hearts) {
        const auto onAnswer = [this](const std::string&, const std::string&) {
            // Too few hearts are answered with an empty name and -1, while turning down an
            // affordable item names that item.
            enableItemClicked(UnlockType::Declined, "", -1);
        };
        GameUtils::showDialog(DialogType::NotEnoughStars, "", onAnswer, this);
    } else {
        // The price is captured as a copy, because the list it was found in may change while the
        // dialog is open.
        const auto onAnswer = [this, price = *price](const std::string&, const std::string& answer) {
            if (answer == GameUtils::kAnswerYes)
                payFor(price);
            else
                enableItemClicked(UnlockType::Declined, price.itemName, price.number);
        };
        GameUtils::showDialog(DialogType::UseStars, price->key, onAnswer, this);
    }
    return true;
}

void PBase::payFor(const ItemPrice& price)
{
    GameSaveData* save = GameSaveData::getInstance();
    // Checked again because the answer comes later than the tap, and by then the hearts may be
    // spent or the item bought.
    if (!heart_ || save->getGameHeartCnt() < price.hearts || save->isItemGetted(price.key))
        return;
    {
        // The braces set the extent of the transaction: taking the hearts and recording the item
        // both fall within it, and it has ended before the scene is told.
        const auto purchase = GameSaveData::transaction();
        heart_->addHeartCnt(-price.hearts);
        save->setItemGetted(price.key);
    }
    // The argument must not refer to an element of this list, or it would be destroyed here and
    // then used below. TzClickItem passes its own copy.
    std::erase_if(prices_, [&price](const ItemPrice& each) { return each.key == price.key; });
    enableItemClicked(UnlockType::Paid, price.itemName, price.number);

    Node* charge = price.charge;
    if (!charge)
        return;
    // The copy is what drifts away. It is made before the original is hidden, so that it does not
    // start out hidden as well.
    QXBase* tag = convertToQXBase(charge);
    QXBase* copy = tag ? tag->cloneToNode(charge->getParent()) : nullptr;
    charge->setVisible(false);
    playUnlockPaticles(price.item, copy ? copy->nodeInstance() : nullptr);
}

void PBase::playUnlockPaticles(Node* item, Node* priceCopy)
{
    if (!item)
        return;
    Common::sound.play("Common:002");
    if (item->isVisible() && sceneJson_)
        GameUtils::playParticleToNode(sceneJson_, "particles/unlock.plist", GameUtils::getPositionWorld(item), true,
                                      kTopZ);
    if (!priceCopy)
        return;

    // The item is held weakly, since it may be gone when the 0.3 seconds are over.
    const auto twinkle = [item = Weak(item)](Node& copy) {
        if (!item || !copy.isVisible())
            return;
        if (Node* sparkle = JTUtils::playParticle("particles/unlockend.plist", item->getParent()))
            sparkle->setPosition(item->getBoundingBox().center());
    };
    priceCopy->stopAllActions();
    // The copy removes itself last, because twinkle still has to look at it.
    priceCopy->runAction(
        sequence(together(fadeOut(0.3f), moveBy(0.3f, {25.f, 0.f})), callWithNode(twinkle), removeSelf()));
}

} // namespace mirel
