#include "services/PLoader.h"

#include "engine/core/Object.h"

#include <map>

namespace mirel {
namespace {

using Registry = std::map<GameNumber, const PLoader*>;

/// Made on first use: loaders register during static initialisation, in no particular order.
Registry& registry()
{
    return immortal<Registry>();
}

} // namespace

PLoader::PLoader(GameNumber game, CreateScene create, Preload preload) : game_(game), create_(create), preload_(preload)
{
    registry().try_emplace(game, this);
}

PLoader::~PLoader()
{
    if (getLoader(game_) == this)
        registry().erase(game_);
}

const PLoader* PLoader::getLoader(GameNumber game)
{
    const auto entry = registry().find(game);
    return entry != registry().end() ? entry->second : nullptr;
}

} // namespace mirel
