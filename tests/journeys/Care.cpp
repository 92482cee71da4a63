/*
 * Plays pet care from the map to the stars: rubbish, bath, salt, washing and drying, using the
 * steps in CareSteps.h. The salt decides the result, three stars when the wish was met and two
 * when it was not.
 */
#include "drive/Journey.h"
#include "journeys/CareSteps.h"

namespace mirel {
namespace {

using namespace steps;
using namespace steps::care;

constexpr int kSaltPrice = 5;

/// The wished salt, bought if need be; the first when the hearts do not reach. True when the pet got its wish.
bool chooseSalt(Player& player)
{
    const GameSaveData& save = *GameSaveData::getInstance();
    const int wished = save.getSaveGuestNeedKey().back() - '0';
    awaitSalts(player);
    player.shot("salts");
    player.wait(3.f);
    player.shot("reminder");

    // A visible "charge" child marks a salt that must be bought; no such child, or a hidden one,
    // means it can be dropped at once. A wished salt is named by one final digit.
    const Node* charge = Player::find(saltName(wished))->getChildByName("charge");
    if (!charge || !charge->isVisible()) {
        dropSalt(player, wished);
    } else if (save.getGameHeartCnt() >= kSaltPrice) {
        player.tap(saltName(wished));
        player.wait(1.1f);
        player.shot("price");
        player.tap("sure");
    } else {
        dropSalt(player, 1);
        return false;
    }
    return true;
}

void play(Player& player)
{
    steps::enterFromMap(player, GameNumber::Care);
    steps::passWishDialog(player);
    player.wait(1.5f);
    player.shot("dirty");
    binRubbish(player);

    steps::waitForScene(player, GameNumber::CareBath);
    fillBath(player);
    const int earned = chooseSalt(player) ? 3 : 2;
    washPet(player);

    dryPet(player);
    Player::expect(steps::finishWithStars(player) == earned, fmt::format("{} stars", earned));
}

const Journey kCare("care", &play);

} // namespace
} // namespace mirel
