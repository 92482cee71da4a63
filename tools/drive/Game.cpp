/*
 * Reads and sets the game's saved progress and switches its scenes for the tools that drive it.
 * Progress goes straight to the save data, while a scene jump needs the player to run frames until
 * the switch ends.
 */
#include "drive/Game.h"

#include "flow/Loading.h"
#include "flow/PBase.h"
#include "services/GameSaveData.h"

#include <fmt/core.h>

namespace mirel::game {

Progress progress()
{
    const GameSaveData* save = GameSaveData::getInstance();
    return {.hearts = save->getGameHeartCnt(), .level = save->getRoleLevel(), .exp = save->getExpCnt()};
}

void setHearts(int hearts)
{
    GameSaveData::getInstance()->setGameHeartCnt(hearts, true);
}

int sceneNumber()
{
    const PBase* scene = PBase::getRunning();
    return scene ? toInt(scene->getGameNumber()) : 0;
}

void jumpToScene(Player& player, int number)
{
    // Throws before a frame is run, so a wrong number leaves the running scene alone.
    if (!PLoader::getLoader(GameNumber{number}))
        throw Stuck(fmt::format("there is no scene {}", number));

    const auto finishSwitch = [&player] {
        player.waitUntil("the switch to end", [] { return !Loading::isSwitching(); });
    };
    const auto jump = [&] {
        finishSwitch();
        Loading::gotoScene(GameNumber{number});
        finishSwitch();
    };
    jump();
    // The splash may have given way to the title in the very frame of the request.
    if (sceneNumber() != number)
        jump();
}

} // namespace mirel::game
