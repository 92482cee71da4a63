/*
 * Settles whether a once-a-day thing is due by turning both dates into day counts, so the gap
 * comes out right across month and year ends.
 */
#include "services/Calendar.h"

#include "framework/bridge/Folders.h"
#include "framework/util/Text.h"

#include <chrono>
#include <optional>

namespace mirel {
namespace {

constexpr std::chrono::days kLongestWait{31};

/// Of "20260314"; nothing for a text that is no date.
std::optional<std::chrono::sys_days> parseDate(std::string_view text)
{
    using namespace std::chrono;
    const int digits = QXUtils::leadingInt(text);
    if (digits <= 0 || digits > 9999'12'31)
        return std::nullopt;
    // 20260314 splits into 2026, 3 and 14; ok() turns away days such as 20260230.
    const year_month_day date = year(digits / 10000) / (digits / 100 % 100) / (digits % 100);
    return date.ok() ? std::optional(sys_days(date)) : std::nullopt;
}

} // namespace

bool isNewDaySince(std::string_view lastDate)
{
    const std::string today = QXUtils::getSystemYMD();
    if (lastDate == today)
        return false;

    const auto lastDay = parseDate(lastDate);
    const auto thisDay = parseDate(today);
    // With 20260314 noted, 20260310 is no new day, as the clock is only 4 days back.
    return !lastDay || !thisDay || *thisDay > *lastDay || *lastDay - *thisDay > kLongestWait;
}

} // namespace mirel
