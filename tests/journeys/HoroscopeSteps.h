#pragma once

#include "drive/Player.h"
#include "engine/text/Label.h"
#include "journeys/Sight.h"

#include <string>

/// What a child does in the horoscope, for its journey and its tests.
namespace mirel::steps::horoscope {

inline constexpr std::string_view kMonthBox = "enterlayer01";
inline constexpr std::string_view kDayBox = "enterlayer02";

inline std::string textOf(std::string_view label)
{
    const auto* node = dynamic_cast<Label*>(Player::find(label));
    Player::expect(node, std::string(label) + " to be shown");
    return node->getString();
}

inline bool isBallReady()
{
    return takesTouches("textPanel");
}

/// Opens the box's frame and replaces what it holds. The keyboard stays open.
inline void typeInto(Player& player, std::string_view box, const std::string& digits)
{
    player.tap(std::string(box));
    player.type("\b");
    player.type("\b");
    for (const char digit : digits)
        player.type({digit});
}

/// Fills in the open card and confirms it.
inline void giveBirthday(Player& player, const std::string& month, const std::string& day)
{
    player.waitFor("pop");
    player.wait(0.6f);
    typeInto(player, kMonthBox, month);
    player.tap("checkbotton");
    typeInto(player, kDayBox, day);
    player.type("\n");
    player.tap("buttonyes");
}

inline void tapBall(Player& player)
{
    player.waitUntil("the crystal ball to take taps", isBallReady);
    player.tap("ball");
}

/// Waits until every heart is lit, and gives all that the reading shows.
inline std::string readReading(Player& player)
{
    player.waitFor("buttonyes002");
    player.wait(1.6f);
    std::string shown = textOf("name") + ' ' + textOf("Text");
    for (const Node* heart : Player::findAll([](Node& node) { return node.getName().starts_with("heart00"); }))
        shown += ' ' + heart->getParent()->getName();
    return shown;
}

inline void closeReading(Player& player)
{
    player.waitFor("buttonyes002");
    player.wait(0.4f);
    player.tap("buttonyes002");
    player.wait(0.6f);
}

} // namespace mirel::steps::horoscope
