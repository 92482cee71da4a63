/*
 * Bakes a cake from the map to the stars, one function for each stage. The stages must run in this
 * order, since most begin by waiting for the scene that the one before leads to. The wish is read
 * once, after its dialog, and decides which cream or decoration is used and how many stars are
 * expected at the end. Fixed waits before the pictures let an animation reach the moment to be
 * shown.
 */
#include "drive/Journey.h"
#include "journeys/CakeSteps.h"
#include "journeys/Sight.h"
#include "journeys/Steps.h"
#include "services/GameSaveData.h"

namespace mirel {
namespace {

using namespace steps;
using namespace steps::cake;

/// The wished item's key; empty when it would have to be bought.
std::string affordableWish()
{
    // An item unknown to the configuration counts as one that cannot be had, like one that is
    // neither free nor already owned.
    const std::string wish = saved().getSaveGuestNeedKey();
    const auto* item = ConfigDataTemplate<ScrollItemsConfig>::Tem(wish);
    return item && (item->unlockType == UnlockRule::Free || saved().isItemGetted(wish)) ? wish : "";
}

void fillBowl(Player& player)
{
    // The time runs from the return of pour, which for butter is after the extra tap that it
    // needs; hence its short 0.4 seconds.
    struct Pour {
        std::string_view ingredient;
        float secondsToShot;
    };
    awaitReady(player, "milk");
    player.shot("ingredients");
    for (const Pour each : {Pour{"salt", 1.8f}, Pour{"milk", 2.2f}, Pour{"bakingpowder", 1.7f}, Pour{"eggspine", 2.5f},
                            Pour{"butter", 0.4f}, Pour{"sugar", 2.2f}}) {
        if (each.ingredient == "eggspine") {
            // pour waits for the ingredient as well, but the picture comes before that and should
            // show it in place.
            awaitReady(player, each.ingredient);
            player.shot("more-ingredients");
        }
        pour(player, each.ingredient);
        player.wait(each.secondsToShot);
        player.shot(each.ingredient);
    }
}

void mixBatter(Player& player)
{
    steps::waitForScene(player, GameNumber::CakeMixing);
    player.drag(awaitReady(player, "flourbox"), middleOf("flourpanel"));
    player.wait(2.f);
    player.shot("flour");
    player.tap(awaitReady(player, "shaizi"));
    player.wait(2.f);
    player.shot("sifting");
    player.tap(awaitReady(player, "tool"));
    player.wait(1.4f);
    player.shot("mixing");
    player.drag(awaitReady(player, "sesu"), middleOf("bowl"));
    player.wait(1.5f);
    player.shot("colouring");
    // The tool is used twice, for the flour and again once the colour is in the bowl.
    player.tap(awaitReady(player, "tool"));
    player.wait(2.2f);
    player.shot("mixing-again");
}

void bake(Player& player)
{
    steps::waitForScene(player, GameNumber::CakeOven);
    player.waitFor("arrowup");
    player.shot("oven");
    player.drag("muzi_f", middleOf("muzi_f") + Vec2{0.f, 100.f});
    player.tap(awaitReady(player, "oven_off"));
    player.wait(4.5f);
    player.shot("baking");
    // Waits for the door's node rather than a fixed time, so a longer bake does no harm.
    player.waitFor("oven_door002");
    player.wait(1.f);
    player.shot("baked");
}

void decorate(Player& player, const std::string& wish)
{
    steps::waitForScene(player, GameNumber::CakeDecorating);
    // The five layers go on out of order, 4, 2, 5, 1, 3, each at its own place on the guide. The
    // picture comes after three, while the stack still has gaps.
    for (const int item : {4, 2, 5})
        stackLayer(player, item);
    player.shot("layers");
    for (const int item : {1, 3})
        stackLayer(player, item);

    awaitReady(player, "cream_1");
    player.wait(1.5f);
    player.shot("creams");
    // The last character of the wish is the tool's number: "p004_cream_2" gives 2. This holds for
    // single digits only. With another wish, or none, tool 3 is used.
    cream(player, wish.starts_with("p004_cream") ? wish.back() - '0' : 3, [&] { player.shot("creaming"); });

    for (const std::string category : {"p004_eye", "p004_ear", "p004_horn"}) {
        openCategory(player, category);
        tapItem(player, category + (category == "p004_eye" ? "_2" : "_1"));
    }
    openCategory(player, "p004_deco");
    dragOut(player, "p004_deco_1", middleOf("finish") + Vec2{-70.f, -130.f});
    // A wished decoration takes the second place, to the right of the cake's middle; otherwise
    // "p004_deco_2" goes there.
    dragOut(player, wish.starts_with("p004_deco") ? wish : "p004_deco_2", middleOf("finish") + Vec2{130.f, -130.f});
    player.wait(1.f);
    player.shot("decorated");
    player.tap(awaitReady(player, "button_next"));
}

void serve(Player& player)
{
    steps::waitForScene(player, GameNumber::CakeServing);
    const std::string visitor = saved().getSavePetsName();
    player.waitFor(visitor + "_helping");
    // The choice follows the visitor's name, which also names the helping and the model used
    // below.
    tapItem(player, visitor == "sheep" ? "p004_pet_2" : "p004_pet_1");
    player.wait(2.f);
    player.shot("served");
    feed(player, visitor);
    player.wait(1.2f);
    player.shot("eating");
    // The pet has left when its model is gone from the scene; only then is the button waited for.
    player.waitUntil("the pet to leave", [&] { return !Player::find(visitor + "_model"); });
    player.tap(awaitReady(player, "button_next"));
    player.wait(1.f);
    player.shot("finale");
}

void play(Player& player)
{
    steps::enterFromMap(player, GameNumber::Cake);
    steps::passWishDialog(player);
    const std::string wish = affordableWish();

    fillBowl(player);
    mixBatter(player);
    bake(player);
    decorate(player, wish);
    serve(player);
    // An empty wish means that the cake was made without it, which costs one star.
    Player::expect(steps::finishWithStars(player) == (wish.empty() ? 2 : 3), "three stars for the wish, else two");
}

const Journey kCake("cake", &play);

} // namespace
} // namespace mirel
