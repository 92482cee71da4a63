/*
 * Starts the real game on the test engine, restarts it on the same saves, and moves its player
 * from scene to scene.
 */
#include "support/GameTest.h"

#include "drive/Game.h"
#include "flow/App.h"

#include <fmt/core.h>

namespace mirel {

GameTest::GameTest(Size frameSize) : EngineTest(frameSize)
{
    const std::filesystem::path temporary = folder() / "temporary/";
    std::filesystem::create_directories(temporary);
    // Answered before launch(), so that the game finds the folder from its first question on.
    host().answers[HostAction::TemporaryFolder] = temporary;
    launch();
}

void GameTest::launch()
{
    Player::expect(EngineTest::engine().launch(createApplication()), "the game to launch");
    player_.emplace(EngineTest::engine());
    step();
}

void GameTest::relaunch()
{
    // launch() builds a new Player afterwards, as the old one was made for the engine that closes
    // here.
    restartEngine();
    GameSaveData::destroy();
    launch();
}

void GameTest::jumpTo(GameNumber game)
{
    game::jumpToScene(player(), toInt(game));
}

void GameTest::waitUntilIn(GameNumber game, float seconds)
{
    const auto isThere = [game] { return game::sceneNumber() == toInt(game) && !director().isSwitching(); };
    player().waitUntil(fmt::format("scene {}", toInt(game)), isThere, seconds);
}

} // namespace mirel
