#pragma once

#include <string>
#include <string_view>

namespace mirel {

/// Names a scene. The numbers are part of stored keys and asset names, so they never change.
enum class GameNumber {
    DressUp = 1,
    Placeholder = 2,
    Album = 3,
    Cake = 4,
    Spa = 5,
    Wings = 6,
    Care = 7,
    PetDress = 8,
    Horoscope = 9,
    Hub = 10,
    Title = 11,
    WingFlight = 12,
    CareBath = 13,
    CareTowel = 14,
    CakeMixing = 15,
    CakeOven = 16,
    CakeDecorating = 17,
    CakeServing = 18,
    // These two have a name but no scene.
    Spa2 = 19,
    Spa3 = 20,
};

/// The way back is `GameNumber{number}`.
constexpr int toInt(GameNumber game)
{
    return static_cast<int>(game);
}

/// The activity that a scene counts for in music, rewards and prices: a later step counts for its first.
constexpr GameNumber starGameOf(GameNumber game)
{
    switch (game) {
    case GameNumber::CakeMixing:
    case GameNumber::CakeOven:
    case GameNumber::CakeDecorating:
    case GameNumber::CakeServing: return GameNumber::Cake;
    case GameNumber::WingFlight: return GameNumber::Wings;
    case GameNumber::CareBath:
    case GameNumber::CareTowel: return GameNumber::Care;
    default: return game;
    }
}

namespace Common {

/// "P004cake3"; for a number that has no name, "P" and its three digits.
std::string getGameName(GameNumber game);
/// The game of exactly this name, or else the number that follows the first character.
GameNumber getGameNumber(std::string_view name);

} // namespace Common
} // namespace mirel
