/*
 * Switches scenes by way of a waiting screen, behind which memory is freed and the next scene is
 * made. `gotoScene` fades to that screen; once the fade has ended, it empties the caches, starts
 * the preloads and waits for their events or for a timeout. Whichever comes first builds the
 * scene, and after a shortest stay a second fade shows it. One weak reference marks the switch
 * under way and is cleared when the waiting screen exits, so further requests are ignored until
 * then.
 */
#include "flow/Loading.h"

#include "components/model/Model.h"
#include "components/tips/Overlay.h"
#include "engine/core/Log.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "flow/Stage.h"
#include "framework/bridge/Screenshot.h"
#include "framework/bridge/Sound.h"
#include "framework/layout/QXLayerJsonPreload.h"
#include "framework/nodes/QXSkeletonDataCache.h"
#include "framework/ui/NVToolbar.h"
#include "services/Common.h"
#include "services/GameSaveData.h"
#include "services/PLoader.h"

namespace mirel {
namespace {

constexpr float kFadeSeconds = 0.8f;
constexpr std::int64_t kShortestStayMs = 500;
constexpr int kTimeoutTag = 1287;
constexpr int kTimeoutTicks = 10;
/// More entries than this earn a full-screen ad on the way back to the hub.
constexpr int kEntriesBetweenAds = 2;

/// Entries into games since the last such ad.
int gameEntries = 0;

Weak<Loading>& currentSwitch()
{
    return immortal<Weak<Loading>>();
}

void fadeToLayer(Node* layer)
{
    director().replaceScene({.scene = stage::sceneOf(layer), .seconds = kFadeSeconds});
}

} // namespace

void Loading::gotoScene(GameNumber game, void* userData)
{
    if (isSwitching() || !PLoader::getLoader(game))
        return;

    // For the hub this call also clears the title's flag, so it is made once for each switch and
    // only after the guard above; a refused request must not use the flag up.
    if (!isMiniGameChanged(game))
        QXUtils::stopBackgroundMusic();
    Common::sound.finishAll();
    QXUtils::stopAllEffect();
    NVToolbar::setBackKeyEnabled(false);

    // Set before the fade begins, so that a second request during it is refused.
    currentSwitch() = make<Loading>(game, userData);
    fadeToLayer(currentSwitch());
}

bool Loading::isSwitching()
{
    return currentSwitch() != nullptr;
}

bool Loading::isMiniGameChanged(GameNumber game)
{
    if (game == GameNumber::Hub)
        return std::exchange(g_isHomepageToMain, false);
    // A range over the enumerators, both ends included, so their order decides which games keep
    // the music.
    return game >= GameNumber::WingFlight && game <= GameNumber::Spa3;
}

Node* Loading::createNextSceneNode(GameNumber game, void* userData)
{
    const PLoader* loader = PLoader::getLoader(game);
    return loader ? loader->getCreateSceneSelector()(userData) : nullptr;
}

bool Loading::init(GameNumber game, void* userData)
{
    game_ = game;
    userData_ = userData;
    takeEveryTouch(*this);
    initScreen();
    return QXLayer::init();
}

void Loading::initScreen()
{
    layout_ = QXLayerJson::create("game/json/loading.json");
    if (!layout_)
        return;
    layout_->setAnchorIgnored(false);
    layout_->setAnchorPoint({0.5f, 0.f});
    layout_->setPosition({getContentSize().width / 2.f, 0.f});
    layout_->playAnimation("breath", true, true);
    addChild(layout_, 0, "loading");

    Node* placeholder = layout_->getSubSkeleton("pet002");
    if (Model* unicorn = placeholder ? Model::create(placeholder, "unicorn") : nullptr) {
        unicorn->setAutoAnimationFromConfig();
        unicorn->setAutoAnimationEnable(true, 5.f, 12);
        placeholder->removeFromParent();
        unicorn->playAnimation("aniWalk", true);
    }
}

void Loading::onEnterTransitionDidFinish()
{
    QXLayer::onEnterTransitionDidFinish();
    if (layout_)
        layout_->playAllAnimation(true, true);
    doLoading();
    countEntry();
}

void Loading::onExit()
{
    preloadListeners_.clear();
    currentSwitch() = nullptr;
    QXLayer::onExit();
}

void Loading::doLoading()
{
    startMs_ = clock::steadyMs();
    // By then the last scene has died, and holds nothing in the caches.
    runActionDelay(0.1f, [this] {
        // Emptying comes first: later, it could throw out preloaded data that no node uses yet.
        releaseResources();
        loadNextSceneResources();
        loadNextSceneSound();
    });
}

void Loading::countEntry() const
{
    if (game_ >= GameNumber::DressUp && game_ <= GameNumber::Horoscope) {
        ++gameEntries;
        QXUtils::showVarnokCrossInterstitial();
        return;
    }

    const GameSaveData* save = GameSaveData::getInstance();
    if (game_ != GameNumber::Hub || save->getLastGameNumber() == GameNumber::Title || save->getShowDialogTimes() <= 1)
        return;
    // With the count at 3 this ad is shown and counting starts again from 0; at 2 or less the
    // other kind is shown.
    if (gameEntries > kEntriesBetweenAds) {
        gameEntries = 0;
        Common::showChartBoost(QXChartboostLocation::BackInHub);
    } else {
        QXUtils::showVarnokCrossInterstitial();
    }
}

void Loading::releaseResources()
{
    QXSkeletonDataCache::getInstance()->removeUnusedSkeletonData();
    QXUtils::releaseLastScreenShot();
    purgeCachedData();
    Common::sound.clearAllExcept();
}

void Loading::loadNextSceneResources()
{
    if (const PLoader::Preload preload = PLoader::getLoader(game_)->getAsyncLoadSceneSelector()) {
        // Both listeners are in place before `preload` runs, so no event is missed. With two files
        // started, the count goes 1, 2, 1, 0, and the last step builds the scene.
        const auto onStart = [this](const std::any&) { ++pendingPreloads_; };
        const auto onComplete = [this](const std::any&) {
            timeoutTicks_ = 0;
            if (--pendingPreloads_ == 0)
                createAndShowNextScene();
        };
        preloadListeners_.push_back(events().on(QXLayerJsonPreload::kStartEvent, onStart));
        preloadListeners_.push_back(events().on(QXLayerJsonPreload::kCompleteEvent, onComplete));
        preload();
    }
    if (pendingPreloads_ <= 0)
        return createAndShowNextScene();

    // Each completion sets the ticks back to 0, so the limit is ten seconds without progress, not
    // ten in all: a file done just after the ninth tick moves the end to the nineteenth.
    const auto tick = [this] {
        if (++timeoutTicks_ < kTimeoutTicks)
            return;
        logDebug("QXUtils", "loadNextSceneResources: loading error, wait async callback timeout.");
        createAndShowNextScene();
    };
    runActionRepeatForever(1.f, tick)->setTag(kTimeoutTag);
}

void Loading::loadNextSceneSound()
{
    Common::loadCommonEffect();
}

void Loading::createAndShowNextScene()
{
    // A preload that was given up on may yet complete.
    if (std::exchange(built_, true))
        return;
    stopActionByTag(kTimeoutTag);
    // Held by a `Ref`, as the autoreleased node must outlast the wait below.
    nextScene_ = createNextSceneNode(game_, userData_);

    // Ready 300 ms after the start, the scene waits another 0.2 s; after 500 ms or more it is
    // shown at once.
    const float wait = stage::secondsUntil(startMs_ + kShortestStayMs);
    if (wait > 0.f)
        runActionDelay(wait, [this] { showNextScene(); });
    else
        showNextScene();
}

void Loading::showNextScene()
{
    NVToolbar::setBackKeyEnabled(true);
    fadeToLayer(std::exchange(nextScene_, nullptr));
}

} // namespace mirel
