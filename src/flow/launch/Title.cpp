/*
 * Plays a two-part story under a black cover, then brings in the logo, the toolbar and the play
 * button, and leaves for the hub when play is pressed. Everything is built hidden or at rest in
 * init, and starts once the entering transition is over. The story's timing runs as actions on the
 * cover, so stopping those actions is what ends it early. Both the natural end and the skip button
 * go through skipIntroAnimation, which lets only the first of them reach doWelcome. Pressing play
 * also stores the setting that makes the skip button available on later visits.
 */
#include "flow/launch/Title.h"

#include "config/AppSettings.h"
#include "config/CommonTemplate.h"
#include "config/ConfigLanguageSetting.h"
#include "engine/actions/Actions.h"
#include "engine/render/ColorLayer.h"
#include "flow/Loading.h"
#include "flow/Stores.h"
#include "framework/bridge/Promotion.h"
#include "framework/bridge/Sound.h"
#include "services/Common.h"
#include "services/GameSaveData.h"
#include "services/animation/JTActionHelper.h"
#include "services/util/Particles.h"

namespace mirel {
namespace {

constexpr char kIntroLayout[] = "game/json/p010_anime.json";
constexpr char kLayout[] = "game/json/p012_welcome.json";
const PLoader kLoader = sceneLoader<P011, kIntroLayout, kLayout>(GameNumber::Title);

/// True until play has been pressed once: a child hears the whole story before it may be skipped.
constexpr std::string_view kFirstSkipKey = "FIRST_SKIP";
/// The hub clears it.
constexpr std::string_view kFirstInstallKey = "isFirstInstalledGamed";

constexpr int kToolbarZ = 10;
constexpr int kIntroZ = 20;
constexpr int kCoverZ = 30;
// This counts only among the children of the intro layer, so the cover at 30 still hides the skip
// button when it fades to black.
constexpr int kSkipZ = 1000;
constexpr int kInfoButtonTag = 126;

constexpr float kMargin = 20.f;
constexpr float kToolbarDrop = 80.f;
constexpr int kMoreGamesSize = 74;
constexpr float kCoverFadeSeconds = 0.3f;

/// The Chinese narration takes longer.
float lengthOfPart(int part)
{
    if (ConfigLanguageSetting::instance()->isChinese())
        return 14.f;
    return part == 1 ? 7.f : 11.f;
}

/// A negative place leaves it to the host.
void showMoreGamesAt(int x, int y)
{
    QXUtils::showMoreGameButton(x, y, kMoreGamesSize, kMoreGamesSize, CommonTemplate::valueOf("THIS_APP_ID"),
                                app::kMoreGamesLink);
}

} // namespace

bool P011::init()
{
    if (!PBase::init())
        return false;
    initSceneJson(kLayout);
    initIntroAnimation();
    initToolbar();
    initWelcome();
    return true;
}

void P011::initIntroAnimation()
{
    // Made before the intro layout is loaded, because skipIntroAnimation runs its fade on the
    // cover even when there is no intro.
    blackCover_ = ColorLayer::create(withAlpha(kBlack, 0));
    addChild(blackCover_, kCoverZ);

    introLayer_ = initJson(kIntroLayout);
    if (!introLayer_)
        return;
    introLayer_->setName("intro");
    introLayer_->setClickAble(true);
    introLayer_->noClickMoveEffect();
    addChild(introLayer_, kIntroZ);
    showIntroPart(1);
    initSkipButton();
}

void P011::initSkipButton()
{
    skipButton_ = QXSprite::create("game/01_common/ui/skip.png");
    if (!skipButton_)
        return;
    const Vec2 corner{visibleRect_.maxX() - kMargin, visibleRect_.maxY() - kMargin};
    // Half the button's size comes off the corner as well as the margin: a 100 by 60 button and a
    // visible corner at (1000, 700) give (930, 650). The point is then converted, since the button
    // is a child of the intro layer.
    skipButton_->setPosition(introLayer_->toLocal(corner - skipButton_->getContentSize().center()));
    skipButton_->setOnClick(std::bind_front(&P011::skipIntroAnimation, this));
    // Invisible and disabled until onEnterTransitionDidFinish reveals it, which it does only if
    // play was pressed before.
    skipButton_->setOpacity(0);
    skipButton_->setEnabled(false);
    introLayer_->addChild(skipButton_, kSkipZ, "button_skip");
    JTActionHelper::playBreathAction(skipButton_);
}

void P011::initToolbar()
{
    toolbar_ = NVToolbar::create(std::bind_front(&P011::onToolbarClick, this));
    // Where rating is not allowed there is no info button, and onToolbarClick then never meets its
    // tag.
    if (stores::allowsRating()) {
        QXButton* info = toolbar_->addButton("button/uiButton014.png", visibleRect_.origin() + Vec2{kMargin, kMargin},
                                             kInfoButtonTag);
        info->setAnchorPoint({0.f, 0.f});
        info->setName("button_info");
    }

    // Measured from the bottom right corner of the visible area. With that corner at (1000, 0) the
    // music button's own corner lands on (840, 20) on a small screen and on (885, 25) otherwise.
    const Vec2 inset = QXUtils::isSmallScreen() ? Vec2{-160.f, 20.f} : Vec2{-115.f, 25.f};
    toolbar_->setMusicButtonFile("button/uiButton015.png", "button/uiButton016.png");
    QXButton* music = toolbar_->addButton(QXSprite::kPlaceholderFile,
                                          Vec2{visibleRect_.maxX(), visibleRect_.minY()} + inset, kMusicButtonTag);
    music->setAnchorPoint({1.f, 0.f});
    music->setName("button_music");

    addChild(toolbar_, kToolbarZ);
    // Must come before the drop: doWelcome moves the toolbar back to the saved position, and
    // saving afterwards would leave it 80 points too low.
    toolbar_->saveCurrentPosition();
    toolbar_->setPositionY(toolbar_->getPositionY() - kToolbarDrop);
    // The drop alone leaves the buttons' tops in view, and on a long screen most of them.
    toolbar_->setOpacity(0);
}

void P011::initWelcome()
{
    if (!sceneJson_)
        return;
    playButton_ = sceneJson_->getSubSprite("play");
    if (playButton_) {
        playButton_->noClickMoveEffect();
        // Scaled to nothing until bringInPlayButton makes it grow.
        playButton_->setScale(0.f);
        playButton_->setOnClick(std::bind_front(&P011::playClicked, this));
    }

    logo_ = sceneJson_->findSubNode<QXSkeletonAnimation>("logo");
    // Started and paused at once, so that the logo waits in its entrance animation until doWelcome
    // plays it again.
    if (logo_)
        QXSkeletonAnimation::pauseAnimation(logo_->playAnimation("aniEnter"));
}

void P011::onEnterTransitionDidFinish()
{
    PBase::onEnterTransitionDidFinish();
    g_isHomepageToMain = true;
    playIntroAnimation();

    // The button fades in from 2.6 s to 2.8 s and can be pressed only after that.
    if (skipButton_ && !settings().getBool(kFirstSkipKey, true))
        skipButton_->runAction(sequence(delay(2.6f), fadeIn(0.2f), call([this] { skipButton_->setEnabled(true); })));
}

void P011::onExit()
{
    PBase::onExit();
    // The host draws this button, so it would stay on screen after the scene has gone.
    QXUtils::hideMoreGameButton();
}

// The story

void P011::playIntroAnimation()
{
    // Without a layout the story counts as ended by itself: no node is passed, so isSkipped_ stays
    // false.
    if (!introLayer_)
        return skipIntroAnimation();
    if (introPart_ > 2)
        return;

    // The first call plays part 1 and leaves 2; the call made after the black fade plays part 2
    // and leaves 3, which the check above turns away.
    const int part = introPart_++;
    Action* ending = nullptr;
    if (part == 1) {
        Common::sound.play("Title:001");
        introLayer_->playAnimationOnly("001");
        runAction(sequence(delay(1.f), Common::soundAction("Common:050")));
        // Part 2 is made visible while the cover is opaque, but its sound and timelines start only
        // when the cover is clear again. With a 7 s first part that is at 7 + 0.3 + 0.3 = 7.6 s.
        ending = throughBlack([this] { showIntroPart(2); }, [this] { playIntroAnimation(); });
    } else {
        Common::sound.play("Title:002");
        for (const std::string_view timeline : {"002_01", "002_02", "002_03"})
            introLayer_->playAnimationOnly(timeline, false);
        ending = call([this] { skipIntroAnimation(); });
    }
    // Has to run on the cover, not on this layer, because skipIntroAnimation cancels the rest of
    // the story by stopping the cover's actions.
    blackCover_->runAction(sequence(delay(lengthOfPart(part)), ending));
}

void P011::showIntroPart(int part)
{
    if (Node* first = introLayer_->getSubLayer("001"))
        first->setVisible(part == 1);
    if (Node* second = introLayer_->getSubLayer("002"))
        second->setVisible(part == 2);
}

void P011::skipIntroAnimation(Node* node, QXTouchEvent* /*event*/)
{
    // A finger that lay on the skip button while the story ended still clicks it.
    if (std::exchange(introEnded_, true))
        return;
    // Only a click passes a node. Either part may be speaking at that moment, so both narrations
    // are stopped.
    if (node) {
        isSkipped_ = true;
        Common::sound.stop("Title:001");
        Common::sound.stop("Title:002");
        Common::sound.play("Common:button");
        GameSaveData::getInstance()->skipStartAnimation();
    }
    QXUtils::umengEvent0("animation");

    if (skipButton_)
        skipButton_->setEnabled(false);
    const auto hideIntro = [this] {
        if (introLayer_)
            introLayer_->setVisible(false);
    };
    // Drops the pending end of the current part. Left running, it would still turn to part 2 or
    // start its sound after the skip.
    blackCover_->stopAllActions();
    blackCover_->runAction(throughBlack(hideIntro, [this] { doWelcome(); }));
}

Action* P011::throughBlack(Callback change, Callback done)
{
    // The change runs between the two fades, and done only after the second, 0.6 s from the start.
    return sequence(fadeIn(kCoverFadeSeconds), call(std::move(change)), fadeOut(kCoverFadeSeconds),
                    call(std::move(done)));
}

// The welcome

void P011::doWelcome()
{
    // The spoken welcome is left out only when the story was skipped and the first-install setting
    // has been cleared.
    if (!isSkipped_ || settings().getBool(kFirstInstallKey, true))
        Common::sound.play("Title:003");
    // The hub's music begins here, and carries on through the switch.
    QXUtils::stopBackgroundMusic();
    Common::sound.playBackgroundMusic("BGM:001");

    showForParents();
    toolbar_->runActionMoveTo(0.5f, toolbar_->getSavedPosition(), 0.5f);
    toolbar_->runAction(sequence(delay(0.5f), fadeIn(0.2f)));
    showMoreGamesAt(-1, -1);
    Common::showHuaweiSignInButton();

    if (logo_) {
        logo_->playAnimation("aniEnter");
        // Queued behind the entrance, so the idle loop takes over when that ends.
        logo_->addAnimation("aniIdle", true);
    }
    runAction(sequence(delay(0.45f), Common::soundAction("Common:003")));
    bringInPlayButton();
}

void P011::bringInPlayButton()
{
    if (!playButton_)
        return;
    const auto announce = [this] {
        Common::sound.play("Common:051");
        if (Node* sparkle = JTUtils::playParticle("deco004.plist", this))
            sparkle->setPosition(playButton_->getWorldPosition());
    };
    const auto settle = [this] {
        // Clears whatever still runs on the button and sets it upright, so the breathing starts
        // from a known pose.
        playButton_->stopAllActions();
        playButton_->setRotation(0.f);
        JTActionHelper::playBreathAction(playButton_, true);
        playButton_->setEnabled(true);
    };
    // Disabled until settle runs, so a press cannot start the leaving animation while the button
    // is still growing.
    playButton_->setEnabled(false);
    playButton_->runAction(
        sequence(after(1.5f, announce), together(rotateBy(1.5f, -1080.f), scaleTo(1.5f, 1.f)), call(settle)));
}

void P011::showMoreGameButton() const
{
    if (QXUtils::getDeviceType() != "iPhoneX")
        return showMoreGamesAt(-1, -1);
    // The y is turned round to count down from the top of the window, and the button's size comes
    // off both values. With maxX 1136, height 640 and minY 0, x is 1136 - 20 - 74 = 1042 and y is
    // 640 - 20 - 74 = 546.
    showMoreGamesAt(static_cast<int>(visibleRect_.maxX() - kMargin) - kMoreGamesSize,
                    static_cast<int>(winSize_.height - visibleRect_.minY() - kMargin) - kMoreGamesSize);
}

void P011::playClicked(Node* /*node*/, QXTouchEvent* /*event*/)
{
    // Stored at the press, not at the end of the story: a player who leaves before pressing play
    // still gets no skip button next time.
    settings().setBool(kFirstSkipKey, false);
    Common::sound.play("Common:button1");
    Common::sound.stop("Common:076");
    Common::sound.stop("Common:080");
    setEnabled(false, true);
    GameSaveData::getInstance()->playStartAnimation();

    // One below the play button, so the burst appears behind it.
    if (Node* burst = JTUtils::playParticle("play.plist", this, playButton_->getLocalZOrder() - 1))
        burst->setPosition(playButton_->getWorldPosition());
    Common::hideHuaweiSignInButton();
    if (QXUtils::getPlatformStoreName() != "GOOGLE_PLAY")
        Common::showChartBoostOnPlayButton(true);

    // Ends the breathing, which would otherwise go on changing the scale while the button shrinks.
    playButton_->stopAllActions();
    playButton_->setEnabled(false);
    // The switch to the hub is the last step of this sequence, so stopping the button's actions
    // here would leave the player on the title.
    playButton_->runAction(
        sequence(together(scaleTo(1.f, 0.f), rotateBy(1.f, 720.f)), call([] { Loading::gotoScene(GameNumber::Hub); })));
}

void P011::onToolbarClick(Node* node, QXTouchEvent* /*event*/)
{
    if (node->getTag() == kInfoButtonTag)
        showInfoDialog();
}

} // namespace mirel
