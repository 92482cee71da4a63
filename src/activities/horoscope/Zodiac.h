#pragma once

#include <optional>
#include <string>

/// The twelve star signs, counted from 1 with the ram.
namespace mirel::zodiac {

inline constexpr int kSigns = 12;

/// A day of no year in particular. Both count from 1.
struct Birthday {
    int month = 0;
    int day = 0;
};

/// Whether some year has that day, so 29 February is one.
bool exists(Birthday birthday);
/// Empty for a day that does not exist.
std::optional<int> signOf(Birthday birthday);
/// The sign's first and last day: "3/21-4/19".
std::string rangeText(int sign);

/// The stored birthday; empty until one is given.
std::optional<Birthday> loadBirthday();
void storeBirthday(Birthday birthday);

} // namespace mirel::zodiac
