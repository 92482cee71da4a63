#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mirel::QXUtils {

/// The pieces between any of the separator characters. A run of them counts as one, and those at the end for nothing;
/// one at the start gives an empty first piece, as does an empty text.
std::vector<std::string> split(std::string_view text, std::string_view separators);

/// With the first occurrence replaced.
[[nodiscard]] std::string replace(std::string_view text, std::string_view from, std::string_view to);
/// Replaces until `from` is gone, even where a replacement has formed it anew. If that would never end, makes one pass
/// from left to right instead.
[[nodiscard]] std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);

inline bool startWith(std::string_view text, std::string_view prefix)
{
    return text.starts_with(prefix);
}

inline bool endWith(std::string_view text, std::string_view suffix)
{
    return text.ends_with(suffix);
}

inline bool equals(std::string_view a, std::string_view b)
{
    return a == b;
}

/// The text followed by the number, with zeros in front of it up to `width` digits.
[[nodiscard]] std::string stringAddInt(std::string_view text, int number, int width = 1);

/// The whole number that the text starts with, or 0.
int leadingInt(std::string_view text);
/// "{3, 4.5}". Nothing for a text without a comma.
std::optional<Vec2> parsePositionString(std::string_view text);
inline std::optional<Vec2> parsePositionCString(std::string_view text)
{
    return parsePositionString(text);
}
/// "255|128|0". Black for a text with fewer than three parts.
Rgb parseColorString(std::string_view text);
/// "1,2,3".
std::vector<int> parseIntString(std::string_view text);

} // namespace mirel::QXUtils
