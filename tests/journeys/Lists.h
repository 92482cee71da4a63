#pragma once

#include "components/menus/ScrollBaseLayer.h"
#include "drive/Player.h"
#include "framework/ui/QXScrollLayer.h"

#include <algorithm>
#include <cmath>

/// Working the item menus by touch. An item is named by its key, such as "p004_pet_2".
namespace mirel::steps {

/// Waits until the list has shown off its scrolling, and pulls it until the node is well inside.
inline void scrollIntoView(Player& player, const QXScrollLayer& list, Node& node)
{
    constexpr float kMargin = 40.f;
    constexpr float kPull = 150.f;
    player.waitUntil("the list to lie still", [&] { return !list.isScrollPaused(); });
    const Rect window = list.getParent()->getNodeToWorld().apply(list.getScrollRect());
    const auto offset = [&] { return window.midY() - Player::areaOf(node).midY(); };
    const auto pull = [&] {
        player.down(window.center());
        player.slide(window.center() + Vec2{0.f, std::copysign(kPull, offset())}, 0.4f);
        player.wait(0.2f);
        player.up();
        player.wait(0.6f);
    };
    player.repeatUntil("the list to scroll", pull, [&] { return std::abs(offset()) < window.height / 2.f - kMargin; });
}

/// Waits for the item's menu to come in and to rest, and scrolls until the item is in full view.
inline ItemIcon* scrollToItem(Player& player, const std::string& key)
{
    const auto findIcon = [&]() -> ItemIcon* {
        const auto* menu = Player::find<ScrollBaseLayer>();
        if (!menu || !menu->getUiLayer()->isEnabled())
            return nullptr;
        const auto icons = menu->getIcons();
        const auto icon = std::ranges::find(icons, key, &ItemIcon::getKey);
        return icon == icons.end() ? nullptr : icon->get();
    };
    const auto isStill = [&] {
        player.waitUntil(key + " to be in a menu", findIcon);
        const Vec2 before = findIcon()->getWorldPosition();
        player.wait(0.4f);
        const ItemIcon* icon = findIcon();
        return icon && icon->isEnabled() && icon->getWorldPosition() == before;
    };
    player.repeatUntil(
        key + " to come to rest", [] {}, isStill);

    ItemIcon* icon = findIcon();
    scrollIntoView(player, *Player::find<ScrollBaseLayer>()->getItemList(), *icon);
    return icon;
}

inline void tapItem(Player& player, const std::string& key)
{
    player.tap(scrollToItem(player, key));
    player.wait(0.5f);
}

/// Takes an item that is in view to the point, and leaves the finger down.
inline void pullOut(Player& player, ItemIcon* icon, Vec2 to)
{
    const Vec2 from = player.pointOf(icon);
    player.down(from);
    // Straight out of the menu first, or the list would take the finger for a scroll.
    player.slide(from - Vec2{90.f, 0.f}, 0.15f);
    player.slide(to, 0.3f);
}

inline void pullOut(Player& player, const std::string& key, Vec2 to)
{
    pullOut(player, scrollToItem(player, key), to);
}

inline void dragOut(Player& player, const std::string& key, Vec2 to)
{
    pullOut(player, key, to);
    player.up();
    player.wait(0.5f);
}

} // namespace mirel::steps
