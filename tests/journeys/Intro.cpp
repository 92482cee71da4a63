/*
 * Follows a first launch through the title story, the gift boxes and Quilla's visit to the hub.
 * Each step ends with the screen that the next one waits for, so their order is fixed. On any
 * other start play leaves the whole way to steps::reachHub. Both paths end with the same check of
 * the visiting pet.
 */
#include "drive/Game.h"
#include "drive/Journey.h"
#include "journeys/Steps.h"
#include "services/GameSaveData.h"

namespace mirel {
namespace {

void watchTitle(Player& player)
{
    steps::waitForScene(player, GameNumber::Title);
    player.wait(6.f);
    player.shot("story-1");
    player.wait(14.f);
    player.shot("story-2");
    // The story's own end is awaited, since the play button is tapped only after it.
    player.waitUntil("the story to end", [] { return !Player::find("intro"); });
    player.wait(4.f);
    player.shot("title");
    player.tap("play");
    steps::waitForScene(player, GameNumber::Hub);
}

void openGift(Player& player)
{
    player.wait(3.f);
    player.shot("gift-boxes");
    // Taps go on until the save no longer counts the day as new; that, and not the picture, tells
    // that a box was opened.
    player.repeatUntil(
        "a gift box to open",
        [&] {
            player.tap("gift004");
            player.wait(1.f);
        },
        [] { return !GameSaveData::isNewDay(); });
    player.shot("gift");
    player.waitUntil("the gift boxes to go", [] { return !Player::find("gift001"); });
}

// Touches nothing: it only waits, 13 seconds in all after Quilla appears, and takes pictures on
// the way.
void meetQuilla(Player& player)
{
    player.waitFor("quilla");
    player.wait(1.5f);
    player.shot("quilla-flies-in");
    player.wait(6.5f);
    player.shot("mirel-speaks");
    player.wait(5.f);
    player.shot("quilla-speaks");
}

/// From a fresh install it takes in every screen on the way to the hub; from anywhere else it just goes there.
void play(Player& player)
{
    const GameSaveData* save = GameSaveData::getInstance();
    // Must be read before anything is played, as scene 0 is left behind on the way to the title.
    const bool isLaunching = game::sceneNumber() == 0 && save->getIsFirstRunGame();
    if (isLaunching && settings().getBool("isFirstInstalledGamed", true) && GameSaveData::isNewDay()) {
        watchTitle(player);
        openGift(player);
        meetQuilla(player);
        steps::reachHub(player);
        // The gift may be hearts or an item still waiting to be collected, so either one will do.
        Player::expect(save->getGameHeartCnt() > 0 || !save->getWaitGetItems().empty(), "the gift to be handed over");
    }

    steps::reachHub(player);
    // reachHub returns only when the pet's wish bubble is showing, so the save must hold both a
    // pet and its game.
    Player::expect(save->isHadPets() && save->getSavePetsGameNo() != GameSaveData::kNone, "a pet with a wish");
    player.shot("hub");
}

const Journey kIntro("intro", &play);

} // namespace
} // namespace mirel
