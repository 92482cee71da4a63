/*
 * Translates between scene numbers and names through one table, searched by either column, with a
 * numeric rule for what the table lacks.
 */
#include "services/GameNumber.h"

#include "framework/util/Text.h"

#include <algorithm>
#include <array>

namespace mirel::Common {
namespace {

struct NamedGame {
    GameNumber game;
    std::string_view name;
};

using enum GameNumber;

constexpr std::array<NamedGame, 20> kGameNames{{
    {DressUp, "P001Dress"},
    {Placeholder, "P002SelectPet"},
    {Album, "P003Album"},
    {Cake, "P004cake"},
    {Spa, "P005Box2d"},
    {Wings, "P006wings"},
    {Care, "P007care"},
    {PetDress, "P008Petdress"},
    {Horoscope, "P009Box2d"},
    {Hub, "P010Map"},
    {Title, "P011Welcome"},
    {WingFlight, "P006wings2"},
    {CareBath, "P007care2"},
    {CareTowel, "P007care3"},
    {CakeMixing, "P004cake2"},
    {CakeOven, "P004cake3"},
    {CakeDecorating, "P004cake4"},
    {CakeServing, "P004cake5"},
    {Spa2, "P005Box2d2"},
    {Spa3, "P005Box2d3"},
}};

} // namespace

std::string getGameName(GameNumber game)
{
    const auto row = std::ranges::find(kGameNames, game, &NamedGame::game);
    // A number without a row, such as 21, becomes P021.
    return row != kGameNames.end() ? std::string(row->name) : QXUtils::stringAddInt("P", toInt(game), 3);
}

GameNumber getGameNumber(std::string_view name)
{
    // The table goes first because P006wings2 is scene 12, while its digits alone would give 6.
    const auto row = std::ranges::find(kGameNames, name, &NamedGame::name);
    if (row != kGameNames.end())
        return row->game;
    // P021 gives 21. An empty name gives 0, as substr(1) would throw on it.
    return GameNumber{name.empty() ? 0 : QXUtils::leadingInt(name.substr(1))};
}

} // namespace mirel::Common
