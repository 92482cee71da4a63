/*
 * Plays the other journeys one after another, then spends hearts on a hat and checks what the
 * whole run left behind. The purchase comes after the journeys because their stars pay for it.
 */
#include "drive/Journey.h"
#include "engine/core/Missing.h"
#include "journeys/Steps.h"
#include "journeys/Wardrobe.h"
#include "services/GameSaveData.h"

namespace mirel {
namespace {

// Returns at once when the hat is already owned, since the price and the heart count checked below
// hold only for a first purchase.
void buyHat(Player& player)
{
    constexpr int kHat = 3;
    constexpr int kPrice = 3;
    const std::string key = ScrollItemsConfig::keyOf("mirel_hat", kHat);
    const GameSaveData* save = GameSaveData::getInstance();
    if (save->isItemGetted(key))
        return;

    steps::enterFromMap(player, GameNumber::DressUp);
    const int hearts = save->getGameHeartCnt();
    wardrobe::tapItem(player, "mirel_hat", kHat);
    player.shot("price-of-a-hat");
    player.tap("sure");
    player.wait(2.f);
    Player::expect(save->isItemGetted(key), "the hat to be hers");
    Player::expect(save->getGameHeartCnt() == hearts - kPrice, "the hat to cost its price");

    // Taps again only if the purchase did not put the hat on by itself; either way it must end up
    // selected.
    if (wardrobe::model().getCategorySelectedIndex("mirel_hat") != kHat)
        wardrobe::tapItem(player, "mirel_hat", kHat);
    Player::expect(wardrobe::model().getCategorySelectedIndex("mirel_hat") == kHat, "Mirel to wear the hat");
    player.shot("bought-hat");
    steps::pressHome(player);
}

/// Every other journey in one run. The wishes granted on the way earn a new level, and the hearts for a hat.
void play(Player& player)
{
    // Counted before the first journey, so that only shots added during this run can satisfy the
    // check at the end.
    const int levelUps = player.countShots("level-up");
    for (const char* journey : {"intro", "dressup", "album", "cake", "spa", "wings", "care", "petdress", "horoscope"})
        Journey::play(journey, player);
    buyHat(player);

    player.shot("the-end");
    Player::expect(player.countShots("level-up") > levelUps, "to have seen the dialog of a new level");
    if (!missing::list().empty())
        throw Stuck("the game missed " + *missing::list().begin());
}

const Journey kTour("tour", &play);

} // namespace
} // namespace mirel
