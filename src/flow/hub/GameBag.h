#pragma once

#include "framework/util/Chance.h"

#include <vector>

namespace mirel {

/// Takes a game out of a bag that is not empty, at random, so that each comes up once before any comes again.
inline int drawGame(std::vector<int>& bag)
{
    const int game = bag[QXUtils::randomInt(static_cast<int>(bag.size()))];
    std::erase(bag, game);
    return game;
}

} // namespace mirel
