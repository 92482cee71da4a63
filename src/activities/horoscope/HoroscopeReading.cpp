// The turn of the wheel, and the reading that follows it.

#include "activities/horoscope/Horoscope.h"
#include "engine/actions/Actions.h"
#include "services/Common.h"
#include "services/animation/Interaction.h"
#include "services/util/Particles.h"

#include <fmt/format.h>

#include <algorithm>

namespace mirel {
namespace {

// With the twelve signs of the zodiac, 30 degrees.
constexpr int kSectorDegrees = 360 / zodiac::kSigns;
/// The whole turns that the wheel makes on its way to a sign.
constexpr int kSpinDegrees = 8 * 360;
constexpr float kSpinSeconds = 5.f;
/// From the tap, which leaves a moment to see where the wheel has stopped.
constexpr float kReadDelay = 6.f;

constexpr Vec2 kOrnamentPosition{40.f, 40.f};
constexpr float kHeartSeconds = 0.5f;

struct RowStyle {
    std::string_view name;
    bool heartsPop;
};

// Each name serves as the label's node, its text key and the start of the layer's name. The order
// has to match rows_, and "general" must stay first, because lightUp ends the reading with the
// first row.
constexpr std::array<RowStyle, 4> kRowStyles{{{"general", true}, {"love", true}, {"study", false}, {"health", false}}};

/// The rotation that puts the sign under the pointer.
int restingAngleOf(int sign)
{
    // With sectors of 30 degrees, sign 3 rests at 360 - 90 = 270.
    return 360 - kSectorDegrees * sign;
}

} // namespace

void P009::findReadingNodes()
{
    wheel_ = need("panel");
    reading_ = need<QXLayer>("popLayer");
    readingGlow_ = need("light_pop");
    signName_ = need<Label>("name");
    signDates_ = need<Label>("date");
    signPicture_ = need("icon");
    signOrnament_ = need<Node>("009icon");
    message_ = need<Label>("Text");
    okButton_ = need("buttonyes002");
    setText(need<Label>("daily"), "daily");

    for (int number = 0; auto& sparkle : wheelSparkles_)
        sparkle = need<ParticleSystem>(fmt::format("start0{}", ++number));
    for (int number = 0; auto& sparkle : readingSparkles_)
        sparkle = need<ParticleSystem>(fmt::format("Particle00{}", ++number));
    confetti_ = needRibbons();
    initPanl();
}

void P009::initPanl()
{
    for (std::size_t index = 0; index < rows_.size(); ++index) {
        const RowStyle& style = kRowStyles[index];
        const QXLayer* layer = need<QXLayer>(fmt::format("{}Panl", style.name));
        setText(need<Label>(style.name), style.name);

        HeartRow& row = rows_[index];
        row.heartsPop = style.heartsPop;
        row.sparkle = need<Node>(fmt::format("staridle00{}", index + 1));
        // The hearts are looked up inside the row's own layer, since each row uses the same names
        // from heart001 on.
        for (int number = 0; auto& heart : row.hearts)
            heart = need(layer, fmt::format("heart00{}", ++number));
    }
}

void P009::initReading()
{
    systemPartic(false);
    reading_->setVisible(false);
    readingGlow_->setVisible(false);
    signOrnament_->setVisible(false);
    // A fixed place that replaces the layout's.
    signOrnament_->setPosition(kOrnamentPosition);
    okButton_->setVisible(false);
    onRelease(okButton_, "Common:button", [this] { onInformationTouchEnd(); });
    showVisiFalse();
    for (ParticleSystem* shower : confetti_)
        shower->setVisible(false);
}

// The sign and the wheel

int P009::TxtBoxInt(int month, int day)
{
    const std::optional<int> sign = zodiac::signOf({month, day});
    // A date without a sign leaves the labels and the picture as they were.
    if (!sign)
        return GameSaveData::kNone;
    signDates_->setString(zodiac::rangeText(*sign));
    setText(signName_, fmt::format("name{:03}", *sign));
    signPicture_->loadSpriteTexture(fmt::format("game/03_minigames/p009/icon/{:03}.png", *sign));
    return *sign;
}

// Returns true when there is no reading to show again, either because no birthday is stored or
// because the sign has none yet. On the way it sets signIndex_ and turns the wheel to the sign's
// resting angle, so it must run after a birthday is stored and before the wheel is tapped.
bool P009::DivinationHad()
{
    const std::optional<zodiac::Birthday> saved = zodiac::loadBirthday();
    if (!saved)
        return true;
    signIndex_ = TxtBoxInt(saved->month, saved->day);
    wheel_->setRotation(static_cast<float>(fortune::getRestingAngle(signIndex_)));
    return !fortune::find(signIndex_);
}

void P009::showInvitation(bool isFirstReading)
{
    setText(invitation_, isFirstReading ? "taptext" : "taptext02");
}

void P009::systemPartic(bool on)
{
    for (ParticleSystem* sparkle : wheelSparkles_)
        on ? sparkle->resetSystem() : sparkle->stopSystem();
}

void P009::onTxtBoxTouchEnd()
{
    // They stay disabled through the spin and the reading, until initGetThegift finds no gift due.
    setChoicesEnabled(false);
    textPanel_->setVisible(false);
    systemPartic(true);
    stopHint();

    // A sign that already has a reading opens it at once, without a spin.
    float readDelay = 0.f;
    if (!fortune::find(signIndex_)) {
        const int restingAngle = restingAngleOf(signIndex_);
        // A resting angle of 270 gives 2880 + 270 = 3150: eight whole turns, and then the sign.
        const auto wheelAngle = static_cast<float>(kSpinDegrees + restingAngle);
        Common::sound.play("P009:008");
        wheel_->runAction(sequence(eased(Ease::SineInOut, rotateTo(kSpinSeconds, wheelAngle)),
                                   call([this] { systemPartic(false); })));
        // Stored as the spin starts and without the whole turns, so DivinationHad can place the
        // wheel even if the spin is never seen to its end.
        fortune::setRestingAngle(signIndex_, restingAngle);
        readDelay = kReadDelay;
    }
    later(readDelay, [this] { openReading(); });
}

// The reading

void P009::openReading()
{
    // Needed for a reading that is already known, where no spin ends to switch the sparkles off.
    systemPartic(false);
    showCover(true);
    Common::sound.play("P009:007");
    for (ParticleSystem* sparkle : readingSparkles_)
        sparkle->resetSystem();
    reading_->stopAllActions();
    readingGlow_->stopAllActions();
    growIn(reading_);
    growIn(readingGlow_);
    signOrnament_->setVisible(true);

    // Hearts and counts from the last reading must be cleared before lightUp runs, as it goes on
    // from row.lit.
    showVisiFalse();
    initLightUpStars();
    const std::optional<fortune::Reading> known = fortune::find(signIndex_);
    // Draws only when nothing is stored for the sign, so opening the reading again shows the same
    // text and hearts.
    const fortune::Reading reading = known ? *known : drawReading();
    message_->setString(reading.getText());
    // The hearts are copied, because the reading is gone when the delay ends.
    later(0.2f, [this, hearts = reading.hearts] {
        LightUpStarsHeart(hearts.general);
        LightUpStarsLove(hearts.love);
        LightUpStarsStudy(hearts.study);
        LightUpStarsHealth(hearts.health);
    });
    // The visit counts as soon as a reading opens, but a gift that falls due waits until the
    // reading is closed.
    GetThegift();
}

fortune::Reading P009::drawReading()
{
    const fortune::Reading reading = fortune::draw(signIndex_);
    // Only the best two results of the general row have a sound of their own.
    if (reading.hearts.general == fortune::kRowHearts - 1)
        Common::sound.play("P009:004");
    else if (reading.hearts.general == fortune::kRowHearts)
        Common::sound.play("P009:005");
    showInvitation(false);
    return reading;
}

void P009::showVisiFalse()
{
    for (const HeartRow& row : rows_) {
        row.sparkle->setVisible(false);
        for (QXSprite* heart : row.hearts) {
            heart->stopAllActions();
            // A pop that was stopped halfway would leave the heart at the wrong size.
            heart->restoreSavedScale();
            heart->setVisible(false);
        }
    }
}

void P009::initLightUpStars()
{
    for (HeartRow& row : rows_)
        row.lit = 0;
}

// Lights one heart and calls itself again after half a second. With three hearts they light at 0,
// 0.5 and 1 second, and at 1.5 the row is found complete and gets its sparkle. A row with no
// hearts goes straight to the sparkle.
void P009::lightUp(HeartRow& row, int hearts)
{
    // The limit keeps row.lit inside the array even if more hearts are asked for than the row
    // holds.
    if (row.lit >= std::min(hearts, fortune::kRowHearts)) {
        row.sparkle->setVisible(true);
        // The general row alone brings the OK button, so it appears once, whatever the other rows
        // are still doing.
        if (&row == &rows_.front())
            finishReading();
        return;
    }

    QXSprite* heart = row.hearts[row.lit];
    heart->setVisible(true);
    JTUtils::playParticle("particles/009light.plist", heart);
    Common::sound.play("P009:009");
    if (row.heartsPop)
        pop(heart);
    // The row is held by reference and has to be an element of rows_; the number of hearts is
    // copied.
    later(kHeartSeconds, [this, &row, hearts] {
        ++row.lit;
        lightUp(row, hearts);
    });
}

void P009::finishReading()
{
    later(0.2f, [this] {
        okButton_->setEnabled(true);
        pop(okButton_);
    });
    later(0.8f, [this] {
        // The pulse takes the present scale for its own, so the pop must be over.
        okButton_->stopAllActions();
        okButton_->restoreSavedScale();
        Interaction::idle(okButton_, NVAniTypeIdle::Pulse);
    });
    later(1.f, [this] {
        // The confetti falls only if every row is full by this moment. It goes by the hearts that
        // have been lit, not by those in the reading.
        if (std::ranges::any_of(rows_, [](const HeartRow& row) { return row.lit < fortune::kRowHearts; }))
            return;
        Common::sound.play("P007:017");
        for (ParticleSystem* shower : confetti_) {
            shower->setVisible(true);
            shower->resetSystem();
        }
    });
}

void P009::onInformationTouchEnd()
{
    sceneJson_->stopAllActions();
    okButton_->setEnabled(false);
    // The idle pulse and the pop both change the button's scale, so the pulse ends first.
    Interaction::stopIdle(okButton_);
    pop(okButton_);
    later(0.1f, [this] { signOrnament_->setVisible(false); });

    textPanel_->setVisible(true);
    shrinkAway(reading_);
    shrinkAway(readingGlow_);
    // Waits for the panel to shrink, so that the hearts don't vanish while it is still in view.
    later(kPopSeconds, [this] {
        showCover(false);
        okButton_->setVisible(false);
        showVisiFalse();
        initGetThegift();
    });
}

} // namespace mirel
