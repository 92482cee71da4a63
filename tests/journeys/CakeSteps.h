#pragma once

#include "components/menus/ScrollBaseLayer.h"
#include "drive/Player.h"
#include "flow/PBase.h"
#include "journeys/Lists.h"

#include <fmt/core.h>

/// What a child does in the kitchen, for the journey and for the tests of single steps.
namespace mirel::steps::cake {

/// A node of the running scene's layout, shown or not.
inline Node& part(std::string_view name)
{
    Node* node = PBase::getRunning()->getSceneJson()->findSubNode(name);
    Player::expect(node, fmt::format("the layout to have {}", name));
    return *node;
}

inline Vec2 middleOf(std::string_view name)
{
    return Player::areaOf(part(name)).center();
}

/// Waits until the thing is on the screen and takes touches.
inline Node* awaitReady(Player& player, std::string_view name)
{
    player.waitUntil(fmt::format("{} to be ready", name), [name] {
        const QXBase* thing = QXBase::convertToQXBase(Player::find(name));
        return thing && thing->isEnabled();
    });
    return Player::find(name);
}

/// Returns as it starts to pour.
inline void pour(Player& player, std::string_view ingredient)
{
    player.drag(awaitReady(player, ingredient), middleOf("bowl"));
    if (ingredient == "butter") {
        Node* butter = awaitReady(player, ingredient);
        player.shot("butter-raised");
        player.tap(butter);
    }
}

/// Scrolls the open list until the item is in full view, and gives its icon.
inline Node* scrollToItem(Player& player, const std::string& key)
{
    const auto* menu = Player::find<ScrollBaseLayer>();
    const QXScrollLayer* list = menu->getItemList();
    const auto findIcon = [&]() -> ItemIcon* {
        const auto icons = menu->getIcons();
        const auto icon = std::ranges::find(icons, key, &ItemIcon::getKey);
        return icon == icons.end() ? nullptr : icon->get();
    };
    const auto isStill = [&] {
        const Vec2 before = findIcon() ? findIcon()->getWorldPosition() : Vec2{};
        player.wait(0.4f);
        return findIcon() && findIcon()->isEnabled() && !list->isScrollPaused() &&
               findIcon()->getWorldPosition() == before;
    };
    player.repeatUntil(
        key + " to come to rest", [] {}, isStill);

    scrollIntoView(player, *list, *findIcon());
    return findIcon();
}

/// Straight out of the menu first, or the list would take the finger for a scroll.
inline void dragOut(Player& player, const std::string& key, Vec2 to)
{
    const Vec2 from = player.pointOf(scrollToItem(player, key));
    player.down(from);
    player.slide(from - Vec2{80.f, 0.f}, 0.15f);
    player.slide(to, 0.3f);
    player.up();
    player.wait(0.5f);
}

inline void tapItem(Player& player, const std::string& key)
{
    player.tap(scrollToItem(player, key));
    player.wait(0.5f);
}

/// Where the guide shows that layer's colour.
inline Vec2 placeOfLayer(int item)
{
    constexpr std::array kRise{60.f, -60.f, 120.f, -120.f, 0.f};
    return middleOf("colorhint") + Vec2{0.f, kRise.at(item - 1) - 40.f};
}

inline void stackLayer(Player& player, int item)
{
    player.waitUntil("the menu of layers", [] { return Player::find<ScrollBaseLayer>() != nullptr; });
    dragOut(player, fmt::format("p004_bing_{}", item), placeOfLayer(item));
}

/// With one stroke of the tool, until the cake is covered; `halfway` is called with the finger down.
inline void cream(Player& player, int tool, const std::function<void()>& halfway = {})
{
    constexpr Vec2 kFingerFromNozzle{57.f, 56.f};
    const Rect cake = Player::areaOf(part("finish"));
    const Size half{cake.width, cake.height / 2.f};
    player.down(player.pointOf(awaitReady(player, fmt::format("cream_{}", tool))));
    player.rub({cake.origin() + kFingerFromNozzle + Vec2{0.f, half.height}, half}, 60.f);
    if (halfway)
        halfway();
    player.rub({cake.origin() + kFingerFromNozzle, half}, 60.f);
    player.up();
    player.waitFor("creamed_cake");
}

inline void openCategory(Player& player, std::string_view category)
{
    player.wait(0.6f);
    player.tap(awaitReady(player, category));
    player.wait(0.6f);
}

/// Lifts the pet's helping as the finger shows.
inline void feed(Player& player, const std::string& pet)
{
    const Vec2 helping = player.pointOf(pet + "_helping");
    player.drag(helping, helping + Vec2{0.f, 90.f});
}

} // namespace mirel::steps::cake
