/*
 * Keeps an empty scene up while the title is built, for at least three seconds in all, then swaps
 * the title in and tells the host. The clock starts in init, building starts after the entering
 * transition, and the finished scene waits in a member until it is shown.
 */
#include "flow/launch/Splash.h"

#include "engine/core/Clock.h"
#include "engine/scene/Director.h"
#include "flow/Stage.h"
#include "flow/launch/Title.h"
#include "framework/bridge/Channel.h"

namespace mirel {
namespace {

constexpr std::int64_t kShortestStayMs = 3000;

} // namespace

Scene* Splash::createScene()
{
    return stage::sceneOf(make<Splash>());
}

bool Splash::init()
{
    startMs_ = clock::steadyMs();
    return Layer::init();
}

void Splash::onEnterTransitionDidFinish()
{
    Layer::onEnterTransitionDidFinish();
    scheduleOnce("create", 0.f, [this] { createNextScene(); });
}

void Splash::onExitTransitionDidStart()
{
    // When another scene takes over first, the title must not push it aside.
    unscheduleAll();
    Layer::onExitTransitionDidStart();
}

void Splash::createNextScene()
{
    // Built before the wait is worked out, so building time counts towards the three seconds:
    // ready after 1200 ms, the title waits 1.8 s more; ready after 4000 ms, it shows at once.
    nextScene_ = stage::sceneOf(createSceneNode<P011>());
    const float wait = stage::secondsUntil(startMs_ + kShortestStayMs);
    if (wait > 0.f)
        scheduleOnce("show", wait, [this] { showNextScene(); });
    else
        showNextScene();
}

void Splash::showNextScene()
{
    // The exchange empties the member, so this layer no longer holds the scene it has handed over.
    director().replaceScene(std::exchange(nextScene_, nullptr));
    QXUtils::callaction_void(HostAction::SplashEnded);
}

} // namespace mirel
