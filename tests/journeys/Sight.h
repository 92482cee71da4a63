#pragma once

#include "drive/Player.h"
#include "flow/PBase.h"
#include "services/GameSaveData.h"

#include <fmt/core.h>

/// What a journey looks at, to aim and to check.
namespace mirel::steps {

inline const GameSaveData& saved()
{
    return *GameSaveData::getInstance();
}

/// A node of the running scene's layout, shown or not.
inline Node& part(std::string_view name)
{
    Node* node = PBase::getRunning()->getSceneJson()->findSubNode(name);
    Player::expect(node, fmt::format("the layout to have {}", name));
    return *node;
}

/// Whether the thing is on the screen and takes touches.
inline bool takesTouches(std::string_view name)
{
    const QXBase* thing = QXBase::convertToQXBase(Player::find(name));
    return thing && thing->isEnabled();
}

inline Node* awaitReady(Player& player, std::string_view name)
{
    player.waitUntil(fmt::format("\"{}\" to take touches", name), [name] { return takesTouches(name); });
    return Player::find(name);
}

inline void pressNext(Player& player)
{
    player.tap(awaitReady(player, "button_next"));
}

} // namespace mirel::steps
