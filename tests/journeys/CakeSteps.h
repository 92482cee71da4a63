#pragma once

#include "journeys/Lists.h"
#include "journeys/Sight.h"

#include <fmt/core.h>

/// What a child does in the kitchen, for the journey and for the tests of single steps.
namespace mirel::steps::cake {

inline Vec2 middleOf(std::string_view name)
{
    return Player::areaOf(part(name)).center();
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

/// Where the guide shows that layer's colour.
inline Vec2 placeOfLayer(int item)
{
    constexpr std::array kRise{60.f, -60.f, 120.f, -120.f, 0.f};
    return middleOf("colorhint") + Vec2{0.f, kRise.at(item - 1) - 40.f};
}

inline void stackLayer(Player& player, int item)
{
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
