#pragma once

#include "engine/render/Texture.h"
#include "engine/text/TextLayout.h"

#include <map>
#include <string_view>

namespace mirel {

/// A font of ready-drawn characters on one picture, described by a BMFont text file.
class BitmapFont final : public Object, public FontMetrics {
public:
    struct Glyph {
        Rect texels;
        /// Of its top left corner from the pen at the top of the line, with y down.
        Vec2 offset;
        float advance = 0.f;
    };

    /// Null, and noted as missing, when the description or its picture cannot be read.
    static Ref<BitmapFont> load(std::string_view file);

    Texture* getTexture() const { return texture_; }
    /// Null for a character that the font lacks, which takes no room.
    const Glyph* find(char32_t character) const;

    float getLineHeight() const override { return lineHeight_; }
    float getAdvance(char32_t character) const override;
    float getKerning(char32_t left, char32_t right) const override;

private:
    void readLine(std::string_view line, std::string_view file);

    Ref<Texture> texture_;
    float lineHeight_ = 0.f;
    std::map<char32_t, Glyph> glyphs_;
    std::map<std::pair<char32_t, char32_t>, float> kernings_;
};

} // namespace mirel
