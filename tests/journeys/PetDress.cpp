/*
 * Plays the pet's dressing twice, once from the map and once by the visitor's own wish. Both ways
 * end in dressAndFinish, where dress works out the stars to expect and the finale must pay just as
 * many. From the map the visitor has to stay, since its wish was for another game; by the wish it
 * has to leave, and experience has to grow.
 */
#include "drive/Game.h"
#include "drive/Journey.h"
#include "journeys/Sight.h"
#include "journeys/Steps.h"
#include "journeys/Wardrobe.h"
#include "services/GameSaveData.h"

namespace mirel {
namespace {

using steps::saved;

/// Every category, and the wished item too unless it has still to be bought. Gives the stars that this earns.
int dress(Player& player)
{
    // The dialog has to go before the stage can be worked.
    steps::passWishDialog(player);
    player.wait(2.f);
    player.shot("on-the-stage");

    // The key holds both the category and the item's number, and the two are used apart below.
    const auto [wishedCategory, wishedItem] = wardrobe::splitKey(saved().getSaveGuestNeedKey());
    bool isWishMet = false;
    // byDrag flips after each category: the first and third items are tapped, the second and
    // fourth dragged.
    for (bool byDrag = false; const std::string category : {"pets_dujiao", "pets_hat", "pets_dress", "pets_shoes"}) {
        int item = wardrobe::somethingNew(category);
        if (category == wishedCategory) {
            const ItemIcon* wished = wardrobe::reach(player, category, wishedItem);
            isWishMet = wardrobe::menu(player).getItemState(wished) == _eItemState::Available;
            // When the wished item still has to be bought, the other new item is worn and the wish
            // stays unmet, which makes two stars instead of three.
            item = isWishMet ? wishedItem : item;
        }
        (byDrag ? wardrobe::dragItem : wardrobe::tapItem)(player, category, item);
        byDrag = !byDrag;
        Player::expect(wardrobe::model().getCategorySelectedIndex(category) == item, "the pet to wear its " + category);
        player.shot(category);
    }
    return isWishMet ? 3 : 2;
}

void dressAndFinish(Player& player)
{
    const int stars = dress(player);
    player.tap("button_next");
    player.wait(1.5f);
    player.shot("showing-off");
    Player::expect(steps::finishWithStars(player) == stars, "two stars for variety and one for the wish");
}

void playFromMap(Player& player)
{
    // The map's entry also skips the ropes, for a pet that wishes for it.
    steps::reachHub(player);
    // With a wish for this very game, the visitor could not be expected to stay at the end.
    player.repeatUntil(
        "a pet with another wish", [&] { steps::sendPetAway(player); },
        [] { return saved().getSavePetsGameNo() != toInt(GameNumber::PetDress); });
    // Read after the loop, because each pet sent away changes the visitor.
    const int visitor = saved().getSavePetsIndex();

    steps::enterFromMap(player, GameNumber::PetDress);
    player.waitFor("button_next");
    player.wait(1.5f);
    player.shot("ropes");

    // Picks the one that is not on the stage: with the elephant there it takes the kitty, and with
    // the kitty the elephant. The check below then cannot pass without a change.
    const bool wantsKitty = wardrobe::model().getModelName() != "kitty";
    player.tap(wantsKitty ? "tag006" : "tag004");
    player.wait(1.f);
    player.shot("picked");
    Player::expect(wardrobe::model().getModelName() == (wantsKitty ? "kitty" : "elephant"), "the picked pet to come");

    player.tap("button_next");
    dressAndFinish(player);
    Player::expect(saved().getSavePetsIndex() == visitor, "the visitor to wait for its own wish");
}

void playFromWish(Player& player)
{
    steps::enterByWish(player, GameNumber::PetDress);
    const std::string visitor = saved().getSavePetsName();
    // Has to be taken before the finish, which pays the experience.
    const game::Progress before = game::progress();
    Player::expect(wardrobe::model().getModelName() == visitor, "the visitor on the stage");

    dressAndFinish(player);
    const game::Progress after = game::progress();
    // Either one counts, so a new level is enough even where the experience figure itself has not
    // risen.
    Player::expect(after.exp > before.exp || after.level > before.level, "experience for a met wish");
    // A new round of visitors may begin with the same pet, but never with the same wish.
    Player::expect(saved().getSavePetsName() != visitor || saved().getSavePetsGameNo() != toInt(GameNumber::PetDress),
                   "the happy pet to leave");
}

void play(Player& player)
{
    // Leaves the game in the hub with a visitor, from where the second round looks for a pet with
    // the right wish.
    playFromMap(player);
    playFromWish(player);
}

const Journey kPetDress("petdress", &play);

} // namespace
} // namespace mirel
