/*
 * Counts visit days in stored numbers and derives from them which gifts are due. A caller asks
 * isCountedToday before countToday, since countToday itself doesn't check, and beginNewDay clears
 * the mark for the next day. prizeOf only looks at a prize, while open marks the gift as opened
 * and moves the grand prizes on. restartIfComplete begins a new round, but keeps the turn of the
 * grand prizes.
 */
#include "activities/horoscope/Visits.h"

#include "activities/horoscope/Notes.h"

#include <algorithm>

namespace mirel::visits {
namespace {

constexpr std::string_view kDaysKey = "m_daysGift";
constexpr std::string_view kCountedKey = "dataBool";
/// How many of the grand prizes have been won, short of the last.
constexpr std::string_view kGrandPrizeKey = "GifOpen";
constexpr std::array<std::string_view, kGifts> kOpenedKeys{"Gif1", "Gif2", "Gif3"};

constexpr std::array<Prize, kGifts - 1> kSmallPrizes{{{"star04", 3}, {"star01", 5}}};
/// What the last gift holds, round after round. The last of them stays for good.
constexpr std::array<Prize, 4> kGrandPrizes{{{"p002_bg_3"}, {"pets_dress_12"}, {"mirel_dress_11"}, {"star02", 10}}};

constexpr int kLastGrandPrize = kGrandPrizes.size() - 1;

int grandPrizeTurn()
{
    return std::clamp(notes::read(kGrandPrizeKey), 0, kLastGrandPrize);
}

Prize takeGrandPrize()
{
    const int turn = grandPrizeTurn();
    // Turn 0 stores 1 and hands out the first prize; turn 3 stores 3 again, so the last prize
    // repeats.
    notes::write(kGrandPrizeKey, std::min(turn + 1, kLastGrandPrize));

    const Prize prize = kGrandPrizes[turn];
    // An item is handed over here, whereas hearts are left to the caller.
    if (prize.hearts == 0) {
        GameSaveData* save = GameSaveData::getInstance();
        save->setItemWaitGet(prize.name, true);
        save->addDailyBonusData(_DailybonusST::Type::Item, prize.name);
    }
    return prize;
}

} // namespace

int getDays()
{
    return std::clamp(notes::read(kDaysKey), 0, kRoundDays);
}

bool hasBegun()
{
    return notes::has(kDaysKey);
}

void beginNewDay()
{
    notes::erase(kCountedKey);
}

bool isCountedToday()
{
    return notes::has(kCountedKey);
}

void countToday()
{
    notes::write(kCountedKey, 1);
    notes::write(kDaysKey, std::min(getDays() + 1, kRoundDays));
}

bool isOpened(int gift)
{
    return notes::has(kOpenedKeys[gift]);
}

bool isDue(int gift)
{
    return getDays() >= kGiftDays[gift] && !isOpened(gift);
}

std::optional<int> findDueGift()
{
    for (int gift = 0; gift < kGifts; ++gift) {
        if (isDue(gift))
            return gift;
    }
    return std::nullopt;
}

Prize prizeOf(int gift)
{
    return gift < std::ssize(kSmallPrizes) ? kSmallPrizes[gift] : kGrandPrizes[grandPrizeTurn()];
}

Prize open(int gift)
{
    const auto opening = GameSaveData::transaction();
    // Zero still means opened, because isOpened asks only whether the key is present.
    notes::write(kOpenedKeys[gift], 0);
    return gift < std::ssize(kSmallPrizes) ? kSmallPrizes[gift] : takeGrandPrize();
}

void restartIfComplete()
{
    // A full count isn't enough: a gift still due would be lost with the days.
    if (getDays() < kRoundDays || findDueGift())
        return;
    // Zero rather than erased, so hasBegun stays true in later rounds.
    notes::write(kDaysKey, 0);
    for (const std::string_view key : kOpenedKeys)
        notes::erase(key);
}

} // namespace mirel::visits
