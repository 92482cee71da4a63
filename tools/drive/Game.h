#pragma once

#include "drive/Player.h"

/// What the driver knows of Mirel itself.
namespace mirel::game {

struct Progress {
    int hearts = 0;
    int level = 0;
    int exp = 0;
};

Progress progress();
void setHearts(int hearts);
/// The number of the running scene; 0 for the splash and the loading screen.
int sceneNumber();
/// Switches as the developer menu does, and waits until the scene is entered.
void jumpToScene(Player& player, int number);

} // namespace mirel::game
