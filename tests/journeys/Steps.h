#pragma once

#include "drive/Player.h"
#include "services/GameNumber.h"

#include <string_view>

/// The stretches that journeys share: getting to the hub, from there into a game, and back.
namespace mirel::steps {

/// From anywhere (the splash of a fresh install, any dialog, any scene) to a hub that takes taps, with a pet and its
/// wish on the screen and nothing in the way.
void reachHub(Player& player);

/// Scrolls the hub's map by dragging until `node`, which lies on it, is near the middle of the screen.
void scrollTo(Player& player, Node* node);
/// Reaches the hub, scrolls to the game's entry, taps it and waits until the game is entered.
void enterFromMap(Player& player, GameNumber game);

/// Reaches the hub and sends the visiting pet away; returns when the next one has shown its wish.
void sendPetAway(Player& player);
/// Reaches the hub and sends pets away until one wishes for `game`, which is one of 4 to 8.
void awaitWish(Player& player, GameNumber game);
/// Reaches the hub and sends pets away until the one of that name, such as "kitty", visits.
void awaitPet(Player& player, std::string_view name);
/// `awaitWish`, then taps the pet, agrees to its wish and waits until the game is entered.
void enterByWish(Player& player, GameNumber game);

/// Waits for the dialog in which the pet shows the item that it wishes for, and starts the activity from it.
void passWishDialog(Player& player);
/// Waits until the scene's entry transition has ended.
void waitForScene(Player& player, GameNumber game, float seconds = Player::kPatience);

/// Waits for the star result, takes the shot "stars", and follows it back to a live hub.
/// Returns the hearts that the hub paid, which is the number of stars.
int finishWithStars(Player& player);
/// Taps the home button and goes on to a live hub.
void pressHome(Player& player);

} // namespace mirel::steps
