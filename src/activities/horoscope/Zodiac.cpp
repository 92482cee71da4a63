/*
 * Maps a calendar day to one of twelve star signs and keeps the player's birthday in the saved
 * game. One table of first days serves both the lookup and the range text, and the same check
 * filters the lookup and the stored value that is read back.
 */
#include "activities/horoscope/Zodiac.h"

#include "services/GameSaveData.h"

#include <fmt/format.h>

#include <array>

namespace mirel::zodiac {
namespace {

constexpr std::array kDaysInMonth{31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

/// Each sign ends in the following month, on the day before the next one begins.
constexpr std::array<Birthday, kSigns> kFirstDays{
    {{3, 21}, {4, 20}, {5, 21}, {6, 22}, {7, 23}, {8, 23}, {9, 23}, {10, 24}, {11, 23}, {12, 22}, {1, 20}, {2, 19}}};

int signBeginningIn(int month)
{
    // Adding kSigns keeps January and February from going negative: month 1 gives (1 - 3 + 12) %
    // 12 + 1 = 11.
    return (month - kFirstDays.front().month + kSigns) % kSigns + 1;
}

} // namespace

bool exists(Birthday birthday)
{
    const auto [month, day] = birthday;
    return month >= 1 && month <= std::ssize(kDaysInMonth) && day >= 1 && day <= kDaysInMonth[month - 1];
}

std::optional<int> signOf(Birthday birthday)
{
    if (!exists(birthday))
        return std::nullopt;
    const int sign = signBeginningIn(birthday.month);
    // Before the month's new sign begins, the previous one still holds: 1/5 asks for month 0,
    // which gives sign 10, begun on 12/22.
    return birthday.day >= kFirstDays[sign - 1].day ? sign : signBeginningIn(birthday.month - 1);
}

std::string rangeText(int sign)
{
    const Birthday first = kFirstDays[sign - 1];
    const Birthday next = kFirstDays[sign % kSigns];
    return fmt::format("{}/{}-{}/{}", first.month, first.day, next.month, next.day - 1);
}

std::optional<Birthday> loadBirthday()
{
    const GameSaveData* save = GameSaveData::getInstance();
    const Birthday birthday{save->getBirthDay(), save->getBirthDayT()};
    return exists(birthday) ? std::optional(birthday) : std::nullopt;
}

void storeBirthday(Birthday birthday)
{
    GameSaveData* save = GameSaveData::getInstance();
    // Lives to the end of the scope, so it spans both setters.
    const auto both = GameSaveData::transaction();
    save->setBirthDay(birthday.month);
    save->setBirthDayT(birthday.day);
}

} // namespace mirel::zodiac
