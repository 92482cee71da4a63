#pragma once

#include "services/GameNumber.h"

namespace mirel {

class Node;

/// How a scene is made. Each scene's source file holds one, which registers itself before the game starts:
///
///     const PLoader kLoader{GameNumber::Wings, &P006::createSceneNode, &P006::asyncLoadSceneResource};
class PLoader final {
public:
    /// Gives the scene's layer, autoreleased.
    using CreateScene = Node* (*)(void* userData);
    using Preload = void (*)();

    /// The first loader of a number wins; a later one is never found.
    PLoader(GameNumber game, CreateScene create, Preload preload = nullptr);
    PLoader(const PLoader&) = delete;
    PLoader& operator=(const PLoader&) = delete;
    ~PLoader();

    /// Null for a number without a scene.
    static const PLoader* getLoader(GameNumber game);

    GameNumber getGameNumber() const { return game_; }
    CreateScene getCreateSceneSelector() const { return create_; }
    /// Null for a scene that preloads nothing.
    Preload getAsyncLoadSceneSelector() const { return preload_; }

private:
    GameNumber game_;
    CreateScene create_;
    Preload preload_;
};

} // namespace mirel
