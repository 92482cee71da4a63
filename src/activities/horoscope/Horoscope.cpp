// The horoscope's set-up and life, and its hint voice. Its three steps are in the files beside this one.

#include "activities/horoscope/Horoscope.h"

#include "activities/horoscope/Notes.h"
#include "components/util/Labels.h"
#include "engine/actions/Actions.h"
#include "services/Common.h"
#include "services/animation/Interaction.h"
#include "services/animation/JTActionHelper.h"

#include <fmt/format.h>

namespace mirel {
namespace {

constexpr char kLayout[] = "game/json/p009_Constellation001.json";
const PLoader kLoader = sceneLoader<P009, kLayout>(GameNumber::Horoscope);

constexpr std::uint8_t kCoverOpacity = 125;
constexpr int kResetZ = 999;
constexpr Vec2 kResetFromCorner{160.f, 60.f};

constexpr int kHintTag = 50;
constexpr float kHintSeconds = 25.f;
constexpr std::string_view kWelcomeVoice = "P009:001";
constexpr std::string_view kHintVoice = "P009:002";
constexpr std::string_view kGiftBarVoice = "P009:015";

bool isMirelSpeaking()
{
    return Common::sound.isPlaying(kWelcomeVoice) || Common::sound.isPlaying(kHintVoice) ||
           Common::sound.isPlaying(kGiftBarVoice);
}

/// Once in each run of the game.
void welcome()
{
    GameSaveData* save = GameSaveData::getInstance();
    if (save->getBool009())
        return;
    // Set even when a voice still running keeps the welcome from playing; it is then not made up
    // for.
    save->setBool009(true);
    if (!Common::sound.isPlaying(kWelcomeVoice) && !Common::sound.isPlaying(kHintVoice))
        Common::sound.play(kWelcomeVoice);
}

} // namespace

bool P009::init()
{
    if (!PBase::init())
        return false;
    initSceneJson(kLayout);
    // The entrance and snapshot callbacks test this flag before they use the layout's nodes, since
    // a failed setup may leave some of them null.
    isReady_ = sceneJson_ && initStart();
    return isReady_;
}

bool P009::initStart()
{
    cover_ = need<QXLayer>("popPanel");
    textPanel_ = need<QXLayer>("textPanel");
    invitation_ = need<Label>("taptext");
    reset_ = need("reset");
    findBirthdayNodes();
    findReadingNodes();
    findGiftNodes();
    if (!isLayoutWhole())
        return false;

    cover_->setOpacity(kCoverOpacity);
    cover_->saveCurrentOpacity();
    showCover(false);
    onRelease(cover_, [this] { onBoxTouchEnd(); });
    onRelease(textPanel_, [this] { onTxtBoxTouchEnd(); });

    reset_->setLocalZOrder(kResetZ);
    reset_->setPositionWorld(visibleRect_.topRight() - kResetFromCorner);
    reset_->saveCurrentPosition();
    // Until it has been introduced, the button is in place but shrunk to nothing.
    if (!notes::has(kResetKnownKey))
        reset_->setScale(0.f);
    onRelease(reset_, [this] { onResetTouchEnd(); });
    // Off until the opening steps that showStart() begins give the scene to the player.
    setChoicesEnabled(false);

    initBirthday();
    initReading();
    // The day has to turn before the gift bar and DivinationHad() look at the stored state, or
    // yesterday's reading would count as today's.
    setisNewDayData();
    initGetGift();
    setProgress();
    showInvitation(DivinationHad());
    return true;
}

void P009::setisNewDayData()
{
    // The date kept for the readings decides for the visits too, so both move to a new day
    // together.
    if (fortune::turnToToday())
        visits::beginNewDay();
}

void P009::onEnterTransitionDidFinish()
{
    PBase::onEnterTransitionDidFinish();
    if (isReady_)
        showStart();
}

void P009::showStart()
{
    welcome();
    JTActionHelper::playSuspenAction(textPanel_);
    if (zodiac::loadBirthday())
        initGetThegift();
    else
        openBirthdayCard();
}

void P009::onExit()
{
    // A gift still on show when the player leaves is paid here. The flag starts out true, so a
    // scene that never opened a gift pays nothing.
    if (!isGiftCollected_)
        payGift();
    PBase::onExit();
}

void P009::onSnapshotBefore()
{
    Activity::onSnapshotBefore();
    if (!isReady_)
        return;
    closeKeyboard();
    reset_->setVisible(false);
    bar_->setVisible(false);
}

void P009::onSnapshotClosed()
{
    Activity::onSnapshotClosed();
    if (!isReady_)
        return;
    reset_->setVisible(true);
    bar_->setVisible(true);
}

// What the steps share

void P009::onRelease(QXBase* button, std::string_view sound, Callback action)
{
    button->noClickMoveEffect();
    // `sound` is captured as a view, not a copy, so its text must outlive the button; string
    // literals do. The button is a bare pointer, which holds because the layout keeps its nodes.
    button->setOnTouchAble([sound](Node*, QXTouchEvent*) {
        if (!sound.empty())
            Common::sound.play(sound);
        return true;
    });
    button->setOnWillMoveTo([](Node*, QXTouchEvent*) { return false; });
    button->setOnTouchEnded([button, action = std::move(action)](Node*, QXTouchEvent*) {
        // Another finger may have moved the game on while this one was down.
        if (button->isEnabled() && button->nodeInstance()->isShown())
            action();
    });
}

void P009::setText(Label* label, std::string_view message)
{
    GameUtils::setLableString(label, fmt::format("p009_Constellation001:{}", message));
}

void P009::pop(Node* node)
{
    Interaction::show(node, NVAniTypeShow::ElasticPop);
}

void P009::growIn(QXBase* node)
{
    node->nodeInstance()->setScale(0.f);
    node->nodeInstance()->setVisible(true);
    // The goal is the saved scale, not 1: a node saved at 0.8 grows to 0.8.
    node->restoreSavedScale(kPopSeconds);
}

void P009::shrinkAway(Node* node)
{
    // A growth still running would otherwise pull against the shrinking.
    node->stopAllActions();
    node->runAction(sequence(scaleTo(kPopSeconds, 0.f), hideSelf()));
}

void P009::showCover(bool shown)
{
    // Switched together, so that a hidden cover takes no taps.
    cover_->setVisible(shown);
    cover_->setEnabled(shown);
}

void P009::setChoicesEnabled(bool enabled)
{
    textPanel_->setEnabled(enabled);
    reset_->setEnabled(enabled);
}

// The hint voice

void P009::LoopSound()
{
    const auto hint = [this] {
        // A hint that would talk over another voice is skipped, yet the next one is still set for
        // 25 seconds later.
        if (!isMirelSpeaking())
            Common::sound.play(kHintVoice);
        LoopSound();
    };
    // Each call starts a chain of its own, so restartHint() stops the tagged one first, or two
    // would run side by side.
    reading_->runActionDelay(kHintSeconds, hint)->setTag(kHintTag);
}

void P009::restartHint()
{
    stopHint();
    LoopSound();
}

void P009::stopHint()
{
    reading_->stopAllActionsByTag(kHintTag);
}

void P009::onBoxTwoTouchEnd()
{
    // A tap during speech changes nothing, not even the hint's timer.
    if (isMirelSpeaking())
        return;
    // The hint is about the crystal ball, so it stays away while that cannot be tapped.
    if (textPanel_->isEnabled())
        restartHint();
    Common::sound.play(kGiftBarVoice);
}

} // namespace mirel
