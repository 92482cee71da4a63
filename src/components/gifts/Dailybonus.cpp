/*
 * Runs the daily gift: draws prizes, puts one on each box, pays out the one that is touched and
 * then closes. init leaves the boxes disabled, so openBoxEnable must come before a box can be
 * opened. The first touch leads to award, which saves, then to reveal, which shows the prize, and
 * at last to closeAfterBoxAnimation, which ends in the close callback. A prize travels as the user
 * string of its box, and opened_ keeps a second touch from paying again.
 */
#include "components/gifts/Dailybonus.h"

#include "components/badges/Heart.h"
#include "components/util/Labels.h"
#include "engine/actions/Actions.h"
#include "engine/scene/View.h"
#include "framework/bridge/Folders.h"
#include "framework/layout/QXLayerJson.h"
#include "framework/util/Text.h"
#include "services/Common.h"
#include "services/GameSaveData.h"
#include "services/animation/Interaction.h"
#include "services/util/Particles.h"
#include "services/util/Shuffle.h"

#include <fmt/format.h>

#include <array>

namespace mirel {

namespace {

constexpr std::size_t kBoxes = 7;
constexpr float kSecondsToAdmire = 1.5f;

constexpr std::array kItemPrizes{"mirel_hat_9",   "mirel_mask_10", "mirel_hair_13",
                                 "mirel_shoes_9", "pets_dujiao_9", "pets_shoes_8"};

struct HeartPrize {
    std::string_view key;
    int hearts;
};
constexpr std::array<HeartPrize, 4> kHeartPrizes{{{"star01", 5}, {"star02", 10}, {"star03", 7}, {"star04", 3}}};

/// Null for an item.
const HeartPrize* findHeartPrize(std::string_view key)
{
    const auto* prize = std::ranges::find(kHeartPrizes, key, &HeartPrize::key);
    return prize == kHeartPrizes.end() ? nullptr : prize;
}

/// At least one for each box, in random order.
std::vector<std::string> drawPrizes()
{
    // Items that are owned or still waiting to be handed over are left out, so that none is won
    // twice.
    const GameSaveData* save = GameSaveData::getInstance();
    std::vector<std::string> prizes;
    for (const char* item : kItemPrizes)
        if (!save->isItemGetted(item) && !save->isWaitItemGetted(item))
            prizes.emplace_back(item);

    // Four items and three purses fill the boxes exactly, so the smallest purse stays out.
    const std::size_t purses = prizes.size() == 4 ? 3 : kHeartPrizes.size();
    // With all six items left there are ten prizes for seven boxes, and after the shuffle the last
    // three go unused. Three items and the four purses make exactly seven.
    for (std::size_t i = 0; i < purses; ++i)
        prizes.emplace_back(kHeartPrizes[i].key);
    // Runs only with fewer than three items. With none left, the four purses are followed by three
    // random ones, which may repeat. fillBoxes reads seven entries without a check and relies on
    // this.
    while (prizes.size() < kBoxes)
        prizes.emplace_back(kHeartPrizes[rng::below(kHeartPrizes.size())].key);

    GameUtils::MakeRandomVector(prizes);
    return prizes;
}

void award(const std::string& prize)
{
    GameSaveData* save = GameSaveData::getInstance();
    // Joins the day, the login count and the prize into one write, so it has to live until the
    // function ends.
    const auto gift = GameSaveData::transaction();
    save->setDailybonusDate(QXUtils::getSystemYMD());
    save->setLoginDays(save->getLoginDays() + 1);
    if (const HeartPrize* purse = findHeartPrize(prize)) {
        // Stored with the day's gift, so that a game ended before the hub has shown them still has them. The heart
        // badge leaves them out until they fly in.
        const int before = save->getGameHeartCnt();
        // A player two hearts below the cap who draws the purse of five gets two stored. Above the
        // cap the difference is negative, and the max with zero keeps the gift from taking hearts
        // away. The entry for the hub carries both the purse's full worth and the number stored.
        const int stored = std::clamp(before + purse->hearts, 0, Heart::kMaxHearts) - std::max(before, 0);
        save->addDailyBonusData(_DailybonusST::Type::Hearts, std::to_string(purse->hearts), std::max(stored, 0));
        save->setGameHeartCnt(before + std::max(stored, 0));
    } else {
        save->setItemWaitGet(prize, true);
        save->addDailyBonusData(_DailybonusST::Type::Item, prize);
    }
}

} // namespace

Dailybonus::Dailybonus() = default;
Dailybonus::~Dailybonus() = default;

bool Dailybonus::init()
{
    layout_ = QXLayerJson::create("game/json/dailybonus.json");
    // Null when either the layout or its panel is missing, so the check below covers both.
    rewardPanel_ = layout_ ? layout_->getSubLayer("reward") : nullptr;
    if (!QXLayer::init() || !rewardPanel_)
        return false;

    layout_->setAnchorIgnored(false);
    layout_->setAnchorPoint({0.5f, 0.5f});
    layout_->setPosition({});
    addChild(layout_);
    // Started and paused at once, so the rainbow waits in its opening pose until plaRainbowAni
    // plays it from the start.
    if (auto* rainbow = layout_->findSubNode<QXSkeletonAnimation>("rainbow"))
        QXSkeletonAnimation::pauseAnimation(rainbow->playAnimation("aniStart"));
    GameUtils::setLableString(layout_->findSubNode<Label>("dailytext"), "dailybonus:dailytext");
    JTUtils::setIsParticlesInNodeVisible(rewardPanel_, false);
    rewardPanel_->setVisible(false);
    fillBoxes();

    setName("daily_gift");
    setClickAble(true);
    noClickMoveEffect();
    setCustomizeTouchRect({Vec2{}, view().getDesignSize()}, false);
    return true;
}

void Dailybonus::fillBoxes()
{
    const std::vector<std::string> prizes = drawPrizes();
    for (int i = 0; i < static_cast<int>(kBoxes); ++i) {
        QXSprite* box = layout_->getSubSprite(QXUtils::stringAddInt("gift", i + 1, 3));
        if (!box)
            continue;
        box->setUserString(prizes[i]);
        box->setTag(i);
        box->setEnabled(false, true);
        box->noClickMoveEffect();
        box->setOnTouchAble([this, box](Node*, QXTouchEvent*) { return onBoxTouchAble(*box); });
        box->setOnWillMoveTo([](Node*, QXTouchEvent*) { return false; });
        boxes_.emplace_back(box);
    }
}

QXActionTimeline* Dailybonus::playJsonAni(std::string_view name, bool loop)
{
    return layout_->playAnimation(name, false, loop);
}

void Dailybonus::plaRainbowAni()
{
    auto* rainbow = layout_->findSubNode<QXSkeletonAnimation>("rainbow");
    if (!rainbow)
        return;
    Common::sound.play("Common:054");
    rainbow->playAnimation("aniStart");
    rainbow->addAnimation("aniIdle", true);
}

void Dailybonus::openBoxEnable()
{
    for (QXSprite* box : boxes_)
        box->setEnabled(true, true);
}

// Answers whether the box may be touched, but also does the opening. The other boxes are disabled
// first, and the exchange on opened_ lets only the first call through to award. Saving comes
// before showing, so the animation can be cut short without losing the prize.
bool Dailybonus::onBoxTouchAble(QXSprite& box)
{
    for (QXSprite* other : boxes_)
        if (other != &box)
            other->setEnabled(false, true);
    if (!std::exchange(opened_, true)) {
        award(box.getUserString());
        reveal(box);
    }
    return true;
}

void Dailybonus::reveal(QXSprite& box)
{
    const std::string& prize = box.getUserString();
    box.setVisible(false);
    Common::sound.play("Common:064");
    JTUtils::setIsParticlesInNodeVisible(rewardPanel_, true);
    if (findHeartPrize(prize)) {
        GameUtils::playParticle(&box, "particles/icon.plist");
        GameUtils::playParticle(&box, "particles/burst.plist");
    }

    if (QXSprite* light = layout_->getSubSprite("light")) {
        light->setScale(0.f);
        // 3600 degrees in 40 seconds make a quarter turn each second.
        light->runAction(sequence(scaleTo(0.2f, 1.f), rotateBy(40.f, 3600.f)));
    }
    if (QXSprite* picture = layout_->getSubSprite("reward_s"))
        picture->loadSpriteTexture(fmt::format("game/01_common/dailybonus/{}.png", prize));
    Interaction::showWithEndFunc(rewardPanel_, NVAniTypeShow::Pop, [this] { closeAfterBoxAnimation(); });
}

// The wait starts at the last frame of "box", or at once when there is no such timeline, so the
// layer closes either way. The callback is taken out of its member before it is called, so it
// cannot run twice.
void Dailybonus::closeAfterBoxAnimation()
{
    Common::sound.play("P009:014");
    const auto closeSoon = [this] {
        runActionDelay(kSecondsToAdmire, [this] {
            setVisible(false);
            if (const Callback callback = std::exchange(closeCallBack_, nullptr))
                callback();
        });
    };
    if (QXActionTimeline* timeline = playJsonAni("box"))
        timeline->setLastFrameCallFunc(closeSoon);
    else
        closeSoon();
}

} // namespace mirel
