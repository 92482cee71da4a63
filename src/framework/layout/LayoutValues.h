#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/render/Blend.h"
#include "engine/storage/Json.h"
#include "engine/text/TextLayout.h"

#include <optional>
#include <string>
#include <string_view>

/// The small values that 2.x layouts and their timelines are made of. An absent item gives the default.
namespace mirel::layoutValues {

/// To two decimals, towards zero.
float Json_getFloatRound2(const Json& item, std::string_view key, float fallback = 0.f);
/// Modulo 256; 255 when absent.
std::uint8_t parseJsonChannel(const Json& item);
Rgb parseJsonColor(const Json& item);
/// Empty for no file.
std::string parseJsonFilePath(const Json& item);
Vec2 parseJsonPosition(const Json& item);
std::optional<Size> parseJsonSize(const Json& item);
Vec2 parseJsonScale(const Json& item);
Vec2 parseJsonAnchorPoint(const Json& item);
Blend parseJsonBlendFunc(const Json& item);
HAlign parseJsonTextHAlignment(const Json& item);
VAlign parseJsonTextVAlignment(const Json& item);

} // namespace mirel::layoutValues
