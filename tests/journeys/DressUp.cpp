/*
 * Plays one dressing-up round from the hub's map to the hub again. For each of five categories
 * tryOnTwo changes the item twice and hands back the last one, and play gathers these by category.
 * The same collection is compared with the model in the hub after the scene has changed, so it
 * shows that the outfit outlives the activity.
 */
#include "drive/Journey.h"
#include "journeys/Steps.h"
#include "journeys/Wardrobe.h"

#include <map>

namespace mirel {
namespace {

using Outfit = std::map<std::string, int>;

/// One item by a drag, and then another by a tap. Gives the one that she keeps on.
int tryOnTwo(Player& player, const std::string& category)
{
    constexpr int kFavourite = 4; // free in every category
    // Asks the model afresh at each call, so one check serves for the drag and for the tap.
    const auto expectWorn = [&](int item) {
        Player::expect(wardrobe::model().getCategorySelectedIndex(category) == item, "Mirel to wear a new " + category);
    };

    const int first = wardrobe::somethingNew(category);
    wardrobe::dragItem(player, category, first);
    expectWorn(first);
    wardrobe::tapItem(player, category, kFavourite);
    expectWorn(kFavourite);
    player.shot(category);
    return kFavourite;
}

void play(Player& player)
{
    steps::enterFromMap(player, GameNumber::DressUp);
    player.wait(5.f);
    player.shot("dressing-room");

    Outfit outfit;
    for (const char* category : {"mirel_hair", "mirel_hat", "mirel_mask", "mirel_dress", "mirel_shoes"})
        outfit[category] = tryOnTwo(player, category);

    player.tap("button_next");
    player.wait(1.5f);
    player.shot("showing-off");
    // Returns only once the hub has been reached, so the search below finds the hub's model.
    Player::expect(steps::finishWithStars(player) == 3, "three stars for five categories");

    const auto found = Player::findAll([](Node& node) { return node.getName() == "mirel_model"; });
    // A missing or different node becomes null, which fails the expectation in the loop instead of
    // being dereferenced.
    auto* inHub = found.empty() ? nullptr : dynamic_cast<Model*>(found.front());
    for (const auto& [category, item] : outfit)
        Player::expect(inHub && inHub->getCategorySelectedIndex(category) == item,
                       "her new " + category + " in the hub");
}

const Journey kDressUp("dressup", &play);

} // namespace
} // namespace mirel
