#include "drive/Game.h"

#include <fmt/core.h>

namespace mirel::game {

Progress progress()
{
    return {};
}

int sceneNumber()
{
    return 0;
}

void jumpToScene(Player&, int number)
{
    throw Stuck(fmt::format("there is no scene {}", number));
}

} // namespace mirel::game
