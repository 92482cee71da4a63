// The daily gift box, and the handing over of what was won there or in the horoscope.

#include "engine/actions/Actions.h"
#include "flow/hub/Hub.h"
#include "services/Common.h"
#include "services/GameSaveData.h"
#include "services/animation/Interaction.h"
#include "services/animation/JTActionHelper.h"
#include "services/util/Pacing.h"
#include "services/util/Particles.h"

#include <fmt/core.h>

#include <cstdlib>
#include <utility>

namespace mirel {
namespace {

constexpr float kLightScale = 0.55f;
constexpr float kAdmireSeconds = 1.f;
constexpr float kFlightSeconds = 0.5f;
constexpr float kVanishSeconds = 0.3f;

/// None in the gift of an item.
int heartsIn(const _DailybonusST& gift)
{
    // Text that is not a number becomes 0, and showDailybonusResult passes over such a gift
    // without showing anything.
    return gift.type == _DailybonusST::Type::Hearts ? std::atoi(gift.value.c_str()) : 0;
}

} // namespace

void P010::initDailybonus()
{
    if (GameSaveData::isNewDay())
        giftBox_ = Dailybonus::create();
    if (giftBox_) {
        giftBox_->setPosition(winSize_.width / 2.f, winSize_.height / 2.f);
        addChild(giftBox_, kTopZ);
    }
    // A box counts before it has given anything, because enterGame reads this only after the box
    // has closed. Without a box, the list may still hold gifts won elsewhere.
    hasDailyResults_ = giftBox_ || !GameSaveData::getInstance()->getDailyBonusList().empty();
}

void P010::openDailybonus()
{
    mirel_->isPlayAutoVoice = false;
    Common::sound.play("Common:029");
    giftBox_->setCloseCallBackDone([this] { enterGame(); });

    const auto offerBoxes = [this] {
        giftBox_->plaRainbowAni();
        giftBox_->openBoxEnable();
    };
    giftBox_->playJsonAni("idle", true);
    // The boxes can be opened from the last frame of the entrance on. Without that animation they
    // are offered at once, or the player would wait for a callback that never comes.
    if (QXActionTimeline* entrance = giftBox_->playJsonAni("enter"))
        entrance->setLastFrameCallFunc(offerBoxes);
    else
        offerBoxes();
}

// Works through the list from the front. The ending of each gift removes it and calls this again,
// until the list is empty and `then` runs.
void P010::showDailybonusResult(const Callback& then)
{
    // A copy, because the branch for stored hearts deletes the first entry of the list and reads
    // `gift` afterwards.
    const auto gifts = GameSaveData::getInstance()->getDailyBonusList();
    if (gifts.empty()) {
        then();
        return;
    }

    const auto showNext = [hub = Weak<P010>(this), then] {
        // An animation may end after the hub has been left. By then onExit has settled the gifts,
        // so the list must not be touched again.
        if (!hub || !hub->isRunning())
            return;
        hub->isFirstGiftPaid_ = false;
        GameSaveData::getInstance()->deleteFirstDailyBouns();
        hub->showDailybonusResult(then);
    };
    const _DailybonusST& gift = gifts.front();
    if (gift.type == _DailybonusST::Type::Item) {
        showItemGift(gift.value, showNext);
    } else if (gift.storedHearts > 0) {
        JTUtils::playVoice("Common:034");
        // Its hearts pass from waiting to be shown to flying in, and the badge's count stands still meanwhile.
        GameSaveData::getInstance()->deleteFirstDailyBouns();
        // This gift is off the list already, so its ending goes straight on to the next. Using
        // showNext would delete a gift that was never shown.
        heart_->flyInStored(Vec2{winSize_.width, winSize_.height} / 2.f, heartsIn(gift), gift.storedHearts,
                            [hub = Weak<P010>(this), then] {
                                if (hub && hub->isRunning())
                                    hub->showDailybonusResult(then);
                            });
    } else if (heartsIn(gift) >= 1) {
        JTUtils::playVoice("Common:034");
        // Should the hub be left during the flight, this makes payGiftsAtOnce drop the gift
        // instead of paying it a second time.
        isFirstGiftPaid_ = true;
        heart_->addHeart(Vec2{winSize_.width, winSize_.height} / 2.f, {}, heartsIn(gift), showNext);
    } else {
        showNext();
    }
}

void P010::showItemGift(const std::string& key, const Callback& done)
{
    QXSprite* item = QXSprite::create(fmt::format("game/01_common/dailybonus/{}.png", key));
    QXSprite* light = QXSprite::create("game/01_common/light.png");
    if (!item || !light) {
        // Without its pictures the gift counts as shown, so that those behind it still get their
        // turn.
        done();
        return;
    }
    JTUtils::playVoice("Common:033");
    const Vec2 centre = Vec2{winSize_.width, winSize_.height} / 2.f;

    light->setPosition(centre);
    light->setScale(0.f);
    addChild(light, kTopZ - 1);
    // Turns at 90 degrees a second, for far longer than the item stays; setOff takes the light
    // away.
    light->runAction(sequence(scaleTo(0.2f, kLightScale), rotateBy(40.f, 3600.f)));

    item->setPosition(centre);
    item->setVisible(false);
    addChild(item, kTopZ);
    JTUtils::playParticle("deco001.plist", item);

    Interaction::showWithEndFunc(item, NVAniTypeShow::Pop, [this, item, light, key, done] {
        Common::sound.play("Common:061");
        const Ref<Node> target = getGiftTarget(key);
        const auto setOff = [light] {
            light->removeFromParent();
            Common::sound.play("Common:030");
        };
        const auto arrive = [target] {
            JTUtils::playParticle("circle001.plist", target);
            JTActionHelper::playBounceAction(target);
        };
        Action* flight = together(moveTo(kFlightSeconds, target->getWorldPosition()), scaleTo(kFlightSeconds, 0.5f),
                                  rotateBy(kFlightSeconds, 720.f));
        // The next gift starts about 1.8 seconds in: 1 to admire the item, 0.5 of flight and 0.3
        // of fading.
        item->runAction(sequence(after(kAdmireSeconds, setOff), flight, call(arrive), fadeOut(kVanishSeconds),
                                 call(done), removeSelf()));
    });
}

/// Where the item can be used.
Node* P010::getGiftTarget(std::string_view key)
{
    Node* target = nullptr;
    if (key.starts_with("mirel")) {
        target = getEntry(toInt(GameNumber::DressUp));
    } else if (key.starts_with("pets")) {
        target = getEntry(toInt(GameNumber::PetDress));
    } else {
        // Other items belong to the decoration bar, so its button is brought in first to give the
        // flight a goal.
        showDecoButton();
        target = decoButton_;
    }
    // The flight needs some goal, and Mirel is there in any hub that was built, since takeCast
    // insists on her.
    return target ? target : mirel_.get();
}

/// For a hub that is left before it has shown them all. An item needs nothing more: it waits in its menu.
void P010::payGiftsAtOnce()
{
    auto* save = GameSaveData::getInstance();
    // This has to come before the loop, which would otherwise pay the gift in flight again.
    if (std::exchange(isFirstGiftPaid_, false))
        save->deleteFirstDailyBouns();
    for (const _DailybonusST& gift : save->getDailyBonusList()) {
        // Gifts with storedHearts are in the save already. With 5 hearts not stored and 3 that
        // are, this adds 5.
        if (heartsIn(gift) >= 1 && gift.storedHearts == 0)
            heart_->addHeartCnt(heartsIn(gift));
    }
}

} // namespace mirel
