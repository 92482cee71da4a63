#pragma once

#include "drive/Player.h"
#include "flow/dress/DressLayer.h"
#include "journeys/Lists.h"

/// Working the menu of a dress-up scene by touch.
namespace mirel::wardrobe {

/// Longer than the game makes a child wait between two categories, or between two changes that count.
constexpr float kPace = 1.1f;

inline Model& model()
{
    const auto* scene = Player::find<DressLayer>();
    Player::expect(scene && scene->getCurrentModel(), "someone to dress");
    return *scene->getCurrentModel();
}

/// Waits for the menu to slide in.
inline ScrollDoubleLayer& menu(Player& player)
{
    player.waitUntil("the dress menu", [] {
        const auto* menu = Player::find<ScrollDoubleLayer>();
        return menu && menu->isMenuShown() && menu->getUiLayer()->isEnabled();
    });
    return *Player::find<ScrollDoubleLayer>();
}

inline void openCategory(Player& player, std::string_view category)
{
    ScrollDoubleLayer& bar = menu(player);
    for (QXSprite* icon : bar.getCategoryIcons()) {
        if (icon->getName() != category)
            continue;
        const auto tap = [&] {
            steps::scrollIntoView(player, *bar.getCategoryList(), *icon);
            player.tap(icon);
            player.wait(kPace);
        };
        player.repeatUntil("the category to open", tap, [&] { return bar.getCurrentCategory() == category; });
    }
}

/// Opens the category and scrolls to the item; 0 is the one that takes off.
inline ItemIcon* reach(Player& player, std::string_view category, int index)
{
    openCategory(player, category);
    ScrollDoubleLayer& bar = menu(player);
    for (ItemIcon* icon : bar.getIcons()) {
        if (icon->getCategory() == category && icon->getIndex() == index) {
            steps::scrollIntoView(player, *bar.getItemList(), *icon);
            return icon;
        }
    }
    throw Stuck("found no item " + ScrollItemsConfig::keyOf(category, index));
}

inline void tapItem(Player& player, std::string_view category, int index)
{
    player.tap(reach(player, category, index));
    player.wait(kPace);
}

/// Pulls the item out of the menu and takes it to the point, without letting go.
inline void carry(Player& player, std::string_view category, int index, Vec2 to)
{
    steps::pullOut(player, reach(player, category, index), to);
}

inline void dragItem(Player& player, std::string_view category, int index)
{
    carry(player, category, index, player.pointOf(&model()));
    player.up();
    player.wait(kPace);
}

/// Item 1 or 2, whichever is not worn: both are free in every category.
inline int somethingNew(std::string_view category)
{
    return model().getCategorySelectedIndex(category) == 2 ? 1 : 2;
}

/// The category and the number in an item's key.
inline std::pair<std::string, int> splitKey(const std::string& key)
{
    const std::size_t cut = key.rfind('_');
    return {key.substr(0, cut), std::stoi(key.substr(cut + 1))};
}

} // namespace mirel::wardrobe
