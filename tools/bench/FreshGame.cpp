/*
 * Sets up one launched game for a measurement and takes its state down again, so that several can
 * follow one another in a process.
 */
#include "bench/FreshGame.h"

#include "drive/Game.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/scene/Director.h"
#include "flow/App.h"
#include "flow/Loading.h"
#include "framework/nodes/QXSkeletonDataCache.h"
#include "services/GameSaveData.h"

namespace mirel {

FreshGame::FreshGame()
{
    // Clock and seed come before the engine opens, so that the launch is repeatable too.
    clock::useStepped(clock::localMs(2026, 3, 14, 9));
    rng::fixSeed(1);
    const std::string assets = Engine::defaultAssetFolder();
    Player::expect(Engine::hasAssets(assets), "the game's pictures and sounds in " + assets);

    std::string problem;
    engine_ = Engine::open({.frameSize = kScreen, .offScreen = true, .assetFolder = assets, .dataFolder = data_.path()},
                           problem);
    if (!engine_)
        throw Stuck(problem);
    Player::expect(engine_->launch(createApplication()), "the game to launch");
}

FreshGame::~FreshGame()
{
    // What a real run would lose with its process.
    QXSkeletonDataCache::getInstance()->removeAllSkeletonData();
    // Done by hand, because a member outlives this body and the engine would close after the saves
    // are gone.
    engine_.reset();
    GameSaveData::destroy();
}

bool isInPlay()
{
    return game::sceneNumber() != 0 && !Loading::isSwitching() && !director().isSwitching();
}

} // namespace mirel
