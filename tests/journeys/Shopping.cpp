// All that a child would hate to lose, in one short trip: purchases, a photo and a new outfit. The names of the steps
// say what has just been done, for those who kill the game in between and look at what is left.

#include "components/menus/ItemState.h"
#include "drive/Game.h"
#include "drive/Journey.h"
#include "journeys/Steps.h"
#include "journeys/Wardrobe.h"
#include "services/GameSaveData.h"

#include <fmt/core.h>

namespace mirel {
namespace {

constexpr float kPanelPace = 2.2f;

/// Buys the first thing for Mirel that is for sale and within her means, if there is one.
void buySomething(Player& player)
{
    for (const auto& [key, item] : ConfigDataTemplate<ScrollItemsConfig>::rows()) {
        if (!key.starts_with("mirel_") || stateOf(item) != _eItemState::Hearts)
            continue;
        const int price = std::stoi(item.unlockParam);
        if (price > game::progress().hearts)
            continue;

        const auto [category, number] = wardrobe::splitKey(key);
        wardrobe::tapItem(player, category, number);
        player.shot(fmt::format("buying-{}-{}", unlockKeyOf(item), price));
        player.tap("sure");
        player.waitUntil("the item to be hers", [&item] { return stateOf(item) == _eItemState::Available; });
        player.shot("bought-" + unlockKeyOf(item));
        player.wait(2.f);
        return;
    }
}

void takePhoto(Player& player)
{
    player.tap("button_camera");
    player.wait(kPanelPace + 0.5f);
    player.shot("posing");
    player.tap("snapshot_album");
    player.waitFor("host_message");
    // The slot that is handed out next lies just after this photo's.
    const int next = GameSaveData::getInstance()->getDdata("P004AlbumIndex");
    player.shot(fmt::format("photo-{}", (next + GameSaveData::kAlbumSlots - 1) % GameSaveData::kAlbumSlots));
    player.wait(1.f);
    player.tap("host_yes");
    player.wait(kPanelPace);
    player.tap("snapshot_close");
    player.wait(1.f);
}

void changeHat(Player& player)
{
    const int hat = wardrobe::somethingNew("mirel_hat");
    wardrobe::tapItem(player, "mirel_hat", hat);
    player.shot(fmt::format("trying-{}", hat));
    player.tap("button_next");
    player.wait(0.5f);
    player.shot(fmt::format("wearing-{}", hat));
}

void play(Player& player)
{
    steps::enterFromMap(player, GameNumber::DressUp);
    player.wait(3.f);
    buySomething(player);
    buySomething(player);
    takePhoto(player);
    changeHat(player);
    steps::waitForScene(player, GameNumber::Hub);
    steps::reachHub(player);
    player.shot("home");
}

const Journey kShopping("shopping", &play);

} // namespace
} // namespace mirel
