/*
 * Splits, replaces and formats text, and reads numbers, points and colours out of it. The parsers
 * cut a text at its separators and hand the pieces to leadingInt or leadingFloat, which stop at
 * the first character that does not belong to the number. Input that is not a number therefore
 * reads as 0 instead of failing.
 */
#include "framework/util/Text.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace mirel::QXUtils {

namespace {

constexpr auto kNowhere = std::string_view::npos;
/// Replacements, beyond one for each character, after which a text is taken to grow for ever.
constexpr std::size_t kSpareReplacements = 1000;

// `from` must not be empty, or the loop would find it at 0 for ever; replaceAll rules that out.
// Inserted text is not searched again.
std::string replaceInOnePass(std::string_view text, std::string_view from, std::string_view to)
{
    std::string result;
    for (auto at = text.find(from); at != kNowhere; at = text.find(from)) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

/// A number beyond what a float holds reads as the largest one, since a plain cast of it would be undefined.
float leadingFloat(std::string_view text)
{
    constexpr double kLargest = std::numeric_limits<float>::max();
    const double number = std::strtod(std::string(text).c_str(), nullptr);
    // Infinity and NaN skip the clamp, since a float can hold both.
    return static_cast<float>(std::isfinite(number) ? std::clamp(number, -kLargest, kLargest) : number);
}

} // namespace

std::vector<std::string> split(std::string_view text, std::string_view separators)
{
    std::vector<std::string> pieces;
    for (std::size_t start = 0; start != kNowhere;) {
        // ",a,,b," gives "", "a" and "b". Without a further separator `end` is npos: substr then
        // takes the rest and the next search ends the loop.
        const auto end = text.find_first_of(separators, start);
        pieces.emplace_back(text.substr(start, end - start));
        start = text.find_first_not_of(separators, end);
    }
    return pieces;
}

std::string replace(std::string_view text, std::string_view from, std::string_view to)
{
    std::string result(text);
    if (const auto at = result.find(from); at != kNowhere)
        result.replace(at, from.size(), to);
    return result;
}

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to)
{
    if (from.empty())
        return std::string(text);
    // A `to` that contains `from` would bring it back with every replacement, so that case goes
    // straight to the single pass.
    if (to.find(from) == kNowhere) {
        std::string result(text);
        // Each round searches from the start, so "aabb" less "ab" becomes "ab" and then "". If the
        // count runs out, the half-done result is dropped and the single pass starts from the
        // original text.
        for (auto left = text.size() + kSpareReplacements; left > 0; --left) {
            const auto at = result.find(from);
            if (at == kNowhere)
                return result;
            result.replace(at, from.size(), to);
        }
    }
    return replaceInOnePass(text, from, to);
}

std::string stringAddInt(std::string_view text, int number, int width)
{
    // fmt rejects a negative width, hence the lower bound. The width includes a minus sign: -5 at
    // width 3 is "-05".
    return fmt::format("{}{:0{}}", text, number, std::max(width, 1));
}

int leadingInt(std::string_view text)
{
    using Limits = std::numeric_limits<int>;
    // "3000000000" gives 2147483647 instead of wrapping round.
    const long number = std::strtol(std::string(text).c_str(), nullptr, 10);
    return static_cast<int>(std::clamp<long>(number, Limits::min(), Limits::max()));
}

std::optional<Vec2> parsePositionString(std::string_view text)
{
    const auto comma = text.find(',');
    if (comma == kNowhere)
        return std::nullopt;
    // The first and last characters are cut off unread, so the braces are required: "3,4.5" would
    // read as 0 and 4.
    const std::string_view y = text.substr(comma + 1);
    return Vec2{leadingFloat(text.substr(1, comma - 1)), leadingFloat(y.substr(0, y.size() - 1))};
}

Rgb parseColorString(std::string_view text)
{
    const auto first = text.find('|');
    const auto second = first == kNowhere ? kNowhere : text.find('|', first + 1);
    if (second == kNowhere)
        return kBlack;
    // The tail needs no cutting, as reading stops at the next bar. Parts must lie within 0 to 255,
    // because the cast keeps just the low eight bits.
    const auto channel = [text](std::size_t at) { return static_cast<std::uint8_t>(leadingInt(text.substr(at))); };
    return {channel(0), channel(first + 1), channel(second + 1)};
}

std::vector<int> parseIntString(std::string_view text)
{
    std::vector<int> numbers;
    for (std::size_t start = 0; start < text.size();) {
        // A piece has at least one character, even if that is a comma.
        const auto end = std::min(text.find(',', start + 1), text.size());
        // "1,2," gives 1 and 2, since the comma at the end leaves `start` at the text's size. An
        // empty text gives no numbers.
        numbers.push_back(leadingInt(text.substr(start, end - start)));
        start = end + 1;
    }
    return numbers;
}

} // namespace mirel::QXUtils
