#pragma once

#include "engine/core/Geometry.h"

#include <string_view>
#include <vector>

namespace mirel {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };

/// The room that a text has. A side of 0 follows the text.
struct TextBox {
    Size dimensions;
    HAlign horizontal = HAlign::Left;
    VAlign vertical = VAlign::Top;
};

/// What laying out needs to know of a font, in points.
class FontMetrics {
public:
    virtual ~FontMetrics() = default;

    virtual float getLineHeight() const = 0;
    virtual float getAdvance(char32_t character) const = 0;
    virtual float getKerning(char32_t left, char32_t right) const = 0;
};

struct PlacedGlyph {
    char32_t character = 0;
    /// The pen's x, and the top of the line; from the lower left corner of the box.
    Vec2 position;
};

struct TextLayout {
    std::vector<PlacedGlyph> glyphs;
    Size size;
    int lineCount = 0;
};

/// Breaks UTF-8 text into lines and places its characters.
TextLayout layOutText(std::string_view text, const FontMetrics& font, const TextBox& box);

} // namespace mirel
