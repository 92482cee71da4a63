#pragma once

#include "engine/text/InkMask.h"
#include "engine/text/TextLayout.h"

#include <string_view>

namespace mirel {

/// The font of a label that names none, and of every character that a label's own font lacks.
inline constexpr std::string_view kSystemFont = "fonts/system.ttf";

/// A font file at a size, with the system font behind it. Cheap to make: each file is opened once, and stays open.
class TrueTypeFont final : public FontMetrics {
public:
    /// An empty file is the system font; so is one that cannot be read, which is noted as missing.
    TrueTypeFont(std::string_view file, float size);

    float getLineHeight() const override;
    float getAdvance(char32_t character) const override;
    float getKerning(char32_t left, char32_t right) const override;

    /// The lettering at `density` pixels to a point, on a page whose origin is the box's lower left corner.
    InkMask print(const TextLayout& layout, float density) const;

private:
    class Face;

    static Face* open(std::string_view file);
    /// A character that neither font has is noted as missing, and shows as a box.
    Face* faceFor(char32_t character) const;

    Face* face_;
    float size_;
};

} // namespace mirel
