#pragma once

#include <array>
#include <optional>
#include <string_view>

/// The stored round of seven visit days and its three gifts, which count from 0. The days need not be in a row.
namespace mirel::visits {

inline constexpr std::array kGiftDays{1, 4, 7};
inline constexpr int kGifts = kGiftDays.size();
inline constexpr int kRoundDays = kGiftDays.back();

struct Prize {
    /// Names the picture; without hearts it is also the key of the item that is won.
    std::string_view name;
    int hearts = 0;
};

/// Of this round, from 0 to kRoundDays.
int getDays();
/// False until the first reading ever.
bool hasBegun();
void beginNewDay();
bool isCountedToday();
void countToday();

bool isOpened(int gift);
/// Whether the gift has been earned and not yet opened.
bool isDue(int gift);
std::optional<int> findDueGift();
/// What `open` would give now.
Prize prizeOf(int gift);
/// Marks the gift as opened. An item is handed over here; hearts are the caller's to pay, in the same transaction.
Prize open(int gift);

/// Starts the next round once every gift of this one has opened.
void restartIfComplete();

} // namespace mirel::visits
