#pragma once

#include "framework/layout/QXLayerJson.h"
#include "services/GameNumber.h"

namespace mirel {

/// Set by the title, so that its music goes on into the hub. The next switch to the hub clears it.
inline bool g_isHomepageToMain = false;

/// The way from one scene to the next: a fade to a walking unicorn, behind whom the caches are emptied and the next
/// scene is loaded and built, and a fade to that scene.
class Loading final : public QXLayer {
public:
    /// Ignored while another switch is under way, and for a number without a scene.
    static void gotoScene(GameNumber game, void* userData = nullptr);
    /// From the request until the fade to the next scene has ended.
    static bool isSwitching();
    /// Whether the music goes on into that scene.
    static bool isMiniGameChanged(GameNumber game);
    /// Autoreleased; null for a number without a scene.
    static Node* createNextSceneNode(GameNumber game, void* userData = nullptr);

    bool init(GameNumber game, void* userData);
    void onEnterTransitionDidFinish() override;
    void onExit() override;

private:
    using QXLayer::init;

    void initScreen();
    void doLoading();
    void countEntry() const;
    static void releaseResources();
    void loadNextSceneResources();
    static void loadNextSceneSound();
    void createAndShowNextScene();
    void showNextScene();

    GameNumber game_ = GameNumber::Hub;
    void* userData_ = nullptr;
    std::int64_t startMs_ = 0;
    Ref<QXLayerJson> layout_;
    Ref<Node> nextScene_;
    int pendingPreloads_ = 0;
    int timeoutTicks_ = 0;
    bool built_ = false;
    std::vector<Listener> preloadListeners_;
};

} // namespace mirel
