/*
 * Turns the JSON items of a layout into engine values, one small function for each kind. Pairs go
 * through the same rounding reader, and a missing key takes a default fitting its meaning, such as
 * 1 for a scale but 0 for a position.
 */
#include "framework/layout/LayoutValues.h"

#include <algorithm>
#include <cmath>

namespace mirel::layoutValues {

float Json_getFloatRound2(const Json& item, std::string_view key, float fallback)
{
    if (!item.has(key))
        return fallback;
    // 0.29 is a hair less than that in binary, and must not become 0.28.
    constexpr double kHair = 1e-6;
    constexpr double kLimit = 1e11;
    const double hundredths = std::clamp(item[key].asDouble() * 100., -kLimit, kLimit);
    // 0.29 times 100 is about 28.9999999999999964. The hair lifts it past 29, and cutting gives
    // 0.29, while 0.297 still becomes 0.29. The hair takes the sign of the number, so -0.29 stays
    // -0.29 too.
    return static_cast<float>(std::trunc(hundredths + std::copysign(kHair, hundredths)) / 100.);
}

std::uint8_t parseJsonChannel(const Json& item)
{
    // The cast wraps: 300 becomes 44 and -1 becomes 255.
    return static_cast<std::uint8_t>(item.asInt(kOpaque));
}

Rgb parseJsonColor(const Json& item)
{
    return {parseJsonChannel(item["R"]), parseJsonChannel(item["G"]), parseJsonChannel(item["B"])};
}

std::string parseJsonFilePath(const Json& item)
{
    return item["Path"].asString();
}

Vec2 parseJsonPosition(const Json& item)
{
    return {Json_getFloatRound2(item, "X"), Json_getFloatRound2(item, "Y")};
}

std::optional<Size> parseJsonSize(const Json& item)
{
    const Vec2 size = parseJsonPosition(item);
    // The item itself decides, so a present item without X and Y is a size of 0 by 0, not an
    // absent one.
    return item ? std::optional(Size{size.x, size.y}) : std::nullopt;
}

Vec2 parseJsonScale(const Json& item)
{
    return {Json_getFloatRound2(item, "ScaleX", 1.f), Json_getFloatRound2(item, "ScaleY", 1.f)};
}

Vec2 parseJsonAnchorPoint(const Json& item)
{
    // Anchors use the same keys as scales, but a missing one counts as 0 here.
    return {Json_getFloatRound2(item, "ScaleX"), Json_getFloatRound2(item, "ScaleY")};
}

Blend parseJsonBlendFunc(const Json& item)
{
    return Blend::fromNumbers(item["Src"].asInt(static_cast<int>(kPremultipliedBlend.source)),
                              item["Dst"].asInt(static_cast<int>(kPremultipliedBlend.destination)));
}

HAlign parseJsonTextHAlignment(const Json& item)
{
    if (!item.isString())
        return HAlign::Left;
    // Any string but "HT_Center" means right.
    return item.asString() == "HT_Center" ? HAlign::Center : HAlign::Right;
}

VAlign parseJsonTextVAlignment(const Json& item)
{
    if (!item.isString())
        return VAlign::Top;
    return item.asString() == "VT_Center" ? VAlign::Center : VAlign::Bottom;
}

} // namespace mirel::layoutValues
