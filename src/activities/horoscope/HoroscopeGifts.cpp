// The bar of visit days, and the opening of its gifts.

#include "activities/horoscope/Horoscope.h"
#include "activities/horoscope/Notes.h"
#include "engine/actions/Actions.h"
#include "services/Common.h"
#include "services/animation/Interaction.h"
#include "services/animation/JTActionHelper.h"

#include <fmt/format.h>

namespace mirel {
namespace {

constexpr float kBarFromLeft = 50.f;
constexpr int kFrontZ = 9999;
// The bar's fill for each counted day: three days make 42 percent.
constexpr int kPercentPerDay = 14;
constexpr std::uint8_t kDarkCoverOpacity = 230;

// Seconds from the start of a gift's show
constexpr float kTakeOff = 1.f;
constexpr float kLanding = 2.f;
// A tap counts from 3.7 seconds on, the landing at 2 plus 1.7, which leaves 4.3 seconds to tap
// before the gift is collected by itself.
constexpr float kCollectedAnyway = 8.f;

// Seconds from its landing
constexpr float kBurst = 1.1f;
constexpr float kShine = 1.2f;
constexpr float kTappable = 1.7f;

} // namespace

void P009::findGiftNodes()
{
    bar_ = need("diybar_w");
    barFill_ = need("diybar");
    barFront_ = need("diybar_f");
    for (int number = 0; Present & present : presents_) {
        ++number;
        present = {.closed = need(fmt::format("gift00{}", number)),
                   .glitter = need<ParticleSystem>(fmt::format("Particle0{}", number)),
                   .emptied = need(fmt::format("gift00{}_s", number)),
                   .marker = need(fmt::format("gift00{}_a", number)),
                   .large = need(fmt::format("giftopen0{}", number))};
    }
    prize_ = need("gift");
    prizeLight_ = need("light");
    prizeGlow_ = need<ParticleSystem>("lightidle");
    prizeSparkles_ = {need<ParticleSystem>("Particle1"), need<ParticleSystem>("Particle3")};
}

void P009::initGetGift()
{
    // The bar keeps to the screen's edge, but its presents open under the prize wherever that edge is.
    const Vec2 shift{visibleRect_.minX() + kBarFromLeft - bar_->getPositionWorld().x, 0.f};
    // If the bar stands at 80 and the screen's edge is at 0, the shift is 50 - 80 = -30. The large
    // presents below move by +30 to make up for it.
    bar_->setPosition(bar_->getPosition() + shift);
    onRelease(bar_, [this] { onBoxTwoTouchEnd(); });
    putGiftBarUnderCover();
    barFront_->setLocalZOrder(kFrontZ);

    for (const Present& present : presents_) {
        present.glitter->setVisible(false);
        // The marker has to be drawn over the emptied present that shares its place.
        present.marker->setLocalZOrder(present.emptied->getLocalZOrder() + 1);
        present.large->setPosition(present.large->getPosition() - shift);
        present.large->setVisible(false);
    }
    prize_->setVisible(false);
    prizeLight_->setVisible(false);
    prizeGlow_->stopSystem();
}

void P009::putGiftBarUnderCover()
{
    // Just below the cover, the bar is dimmed along with the rest of the scene. GiftAnimation
    // lifts it above the cover for the length of a show.
    bar_->setLocalZOrder(cover_->getLocalZOrder() - 1);
}

void P009::setProgress()
{
    // The progress bar is made from the layout's own fill and takes over its place and order,
    // after which the original is hidden.
    giftBar_ = ProgressBar::create(barFill_);
    giftBar_->setName("giftBar");
    // With this midpoint and a change rate along y only, the bar fills from the bottom upwards.
    giftBar_->setMidpoint({0.f, 0.f});
    giftBar_->setBarChangeRate({0.f, 1.f});
    giftBar_->setPosition(barFill_->getPosition());
    bar_->addChild(giftBar_, barFill_->getLocalZOrder());
    barFill_->setVisible(false);
    GetThegiftReset();
}

// Needs giftBar_, so setProgress calls it last. Stored days are cleared only if the round is
// complete; otherwise the bar merely stands at zero until initGetThegift sets it to the stored
// days.
void P009::GetThegiftReset()
{
    visits::restartIfComplete();
    giftBar_->setPercentage(0.f);
    showPresents();
}

void P009::showPresents()
{
    for (int gift = 0; const Present& present : presents_) {
        const bool isOpened = visits::isOpened(gift++);
        present.closed->setVisible(!isOpened);
        present.marker->setVisible(false);
        present.emptied->setVisible(isOpened);
    }
}

void P009::GetThegift()
{
    // openReading calls this for every reading, but only the first one of a day adds to the count.
    if (visits::isCountedToday())
        return;
    // The last gift was opened a day late, earlier in this visit.
    if (visits::getDays() == visits::kRoundDays)
        GetThegiftReset();

    // Must be read before countToday, which writes the days and so makes hasBegun true even on the
    // very first visit.
    const NVAniTypeIdle stir = visits::hasBegun() ? NVAniTypeIdle::Pulse : NVAniTypeIdle::Breathe;
    visits::countToday();
    for (int gift = 0; const Present& present : presents_) {
        if (visits::isDue(gift++))
            Interaction::idle(present.closed, stir, 0.5f);
    }
}

// The point to which the birthday card, the reading and each gift's show return. It opens one due
// gift at a time; collecting that gift leads back here, so several due gifts follow one another
// until none is left and the choices are enabled.
void P009::initGetThegift()
{
    giftBar_->setPercentage(static_cast<float>(visits::getDays() * kPercentPerDay));
    const std::optional<int> gift = visits::findDueGift();
    setChoicesEnabled(!gift);
    if (gift)
        GiftAnimation(*gift + 1);
    else
        restartHint();
}

// A gift's show

void P009::GiftAnimation(int type)
{
    const Present& present = presents_[type - 1];
    // Stored as opened only once it is paid, so that a game that is ended during the show owes nothing.
    openingGift_ = type - 1;
    // Only looks the prize up. The turn of the grand prizes moves on in payGift, so the picture
    // and the hearts are taken beforehand.
    const visits::Prize prize = visits::prizeOf(openingGift_);
    giftHearts_ = prize.hearts;
    isGiftCollected_ = false;
    prize_->loadSpriteTexture(fmt::format("game/01_common/dailybonus/{}.png", prize.name));

    stopHint();
    Common::sound.play("P009:016");
    cover_->setOpacity(kDarkCoverOpacity);
    showCover(true);
    bar_->setLocalZOrder(kFrontZ);
    homeButton_->setEnabled(false);

    Interaction::stopIdle(present.closed);
    present.glitter->setVisible(true);
    sceneJson_->playAnimation(fmt::format("Enter0{}", type), false);

    // The reference stays valid for the delayed calls because it points into the member presents_.
    later(kTakeOff, [this, &present] {
        constexpr float kSeconds = kLanding - kTakeOff;
        // An earlier show left the marker at the large present's place and scale.
        present.marker->restoreSavedPosition();
        present.marker->restoreSavedScale();
        present.marker->setVisible(true);
        // The marker moves in the bar's coordinates, so the target is converted to them.
        present.marker->runAction(
            together(moveTo(kSeconds, present.large->getPositionInNode(bar_)), scaleTo(kSeconds, 1.f)));
    });
    later(kLanding, [this, &present] { unwrap(present); });
    // Collects without a tap. The half second is used only if the reset button is still to be
    // introduced.
    later(kCollectedAnyway, [this] { InputOnClick(0.5f); });
}

void P009::unwrap(const Present& present)
{
    // The marker gives way to the large present at the spot where its flight ends.
    present.marker->stopAllActions();
    present.marker->setVisible(false);
    present.glitter->setVisible(false);
    present.closed->setVisible(false);
    present.emptied->setVisible(true);
    present.large->setVisible(true);

    sceneJson_->playAnimation("open", false);
    Common::sound.play("P009:012");
    Common::sound.play("P009:013");
    prize_->setVisible(true);
    JTActionHelper::playSuspenAction(prize_);

    later(kBurst, [] { Common::sound.play("P009:014"); });
    later(kShine, [this] {
        prizeGlow_->resetSystem();
        for (ParticleSystem* sparkle : prizeSparkles_)
            sparkle->resetSystem();
        RotatingPicture();
    });
    // Until then onBoxTouchEnd ignores taps, so the prize is seen before it can be collected.
    later(kTappable, [this] { isGiftTappable_ = true; });
}

void P009::RotatingPicture()
{
    prizeLight_->setRotation(0.f);
    prizeLight_->setVisible(true);
    // One turn is enough: the light starts 3.2 seconds into a show that ends by itself at 8, and
    // covers about 86 degrees in that time.
    prizeLight_->runAction(rotateBy(20.f, 360.f));
}

// Collecting

void P009::onBoxTouchEnd()
{
    if (isGiftTappable_)
        InputOnClick(0.f);
}

void P009::InputOnClick(float introWait)
{
    // Must be asked before payGift, which writes this key.
    const bool isFirstGift = !notes::has(kResetKnownKey);
    payGift();

    sceneJson_->stopAllAnimation();
    sceneJson_->stopAllActions();
    for (const Present& present : presents_)
        present.large->setVisible(false);
    prize_->stopAllActions();
    prize_->setVisible(false);
    prizeLight_->stopAllActions();
    prizeLight_->setVisible(false);
    prizeGlow_->stopSystem();
    // Takes back the darker opacity that GiftAnimation gave the cover.
    cover_->restoreSavedOpacity();
    showCover(false);
    putGiftBarUnderCover();
    homeButton_->setEnabled(true);

    if (isFirstGift)
        later(introWait, [this] { initMask(); });
    else
        initGetThegift();
}

void P009::payGift()
{
    isGiftCollected_ = true;
    isGiftTappable_ = false;
    // Held to the end of the method, so that the opened gift, the note and the hearts belong to
    // one transaction.
    const auto payment = GameSaveData::transaction();
    visits::open(openingGift_);
    notes::write(kResetKnownKey, 1);
    // The amount was remembered when the show began; for a prize that is an item it is 0.
    heart_->addHeart(winSize_.center(), {}, giftHearts_);
}

void P009::initMask()
{
    later(0.5f, [this] {
        Common::sound.play("P009:003");
        Common::sound.play("P009:011");
        pop(reset_);
    });
    // Counted from the same moment as the delay above, so the button has 1.5 seconds to itself
    // before the next gift or the choices.
    later(2.f, [this] { initGetThegift(); });
}

} // namespace mirel
