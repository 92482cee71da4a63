/*
 * Measures characters and prints laid-out text into ink masks through SDL_ttf. A face opens its
 * file twice: the ruler stays at one large size and yields measures in ems, while the printer is
 * resized to the pixels wanted. TrueTypeFont multiplies the em measures by its own size and
 * chooses for each character between its own face and the system font. Faces sit in one shared map
 * keyed by full path, so fonts of different sizes share a face and its printer's current size.
 */
#include "engine/text/TrueTypeFont.h"

#include "engine/core/Missing.h"
#include "engine/core/Object.h"
#include "engine/storage/Files.h"

#include <SDL_ttf.h>
#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

namespace mirel {

/// One font file. It measures in ems, at a size so large that rounding does not show, so that a text is laid out
/// alike on every screen.
class TrueTypeFont::Face {
public:
    explicit Face(const std::string& path) : ruler_(openAt(path)), printer_(openAt(path))
    {
        if (!isOpen())
            return;
        // Hinting fits glyphs to the pixel grid, which would distort measures meant to scale; only
        // the printer, which draws at the real size, uses it.
        TTF_SetFontHinting(ruler_.get(), TTF_HINTING_NONE);
        TTF_SetFontHinting(printer_.get(), TTF_HINTING_LIGHT);
    }

    bool isOpen() const { return ruler_ && printer_; }
    bool has(char32_t character) const { return TTF_GlyphIsProvided32(ruler_.get(), character) != 0; }

    // A damaged file may claim anything, so no measure is believed beyond a few ems.
    float getAscent() const { return toEms(TTF_FontAscent(ruler_.get())); }
    float getLineHeight() const
    {
        return toEms(std::max(TTF_FontHeight(ruler_.get()), TTF_FontLineSkip(ruler_.get())));
    }
    float getKerning(char32_t left, char32_t right) const
    {
        return toEms(TTF_GetFontKerningSizeGlyphs32(ruler_.get(), left, right));
    }
    float getAdvance(char32_t character)
    {
        // Asks SDL_ttf once per character. A new entry starts at 0, so a call that writes nothing
        // leaves an advance of 0.
        const auto [known, isNew] = advances_.try_emplace(character);
        if (isNew)
            TTF_GlyphMetrics32(ruler_.get(), character, nullptr, nullptr, nullptr, nullptr, &known->second);
        return toEms(known->second);
    }

    /// With the pen at the page's origin, on the baseline.
    InkMask print(char32_t character, float pixelsToEm)
    {
        setPrintSize(pixelsToEm);
        glm::ivec2 low;
        glm::ivec2 high;
        // At 20 pixels to the em, a glyph that reaches more than 60 pixels from the pen is refused
        // before a surface is made for it. One without width, such as a space, also gives an empty
        // mask.
        const float limit = kMostEms * std::max(pixelsToEm, 1.f);
        if (TTF_GlyphMetrics32(printer_.get(), character, &low.x, &high.x, &low.y, &high.y, nullptr) != 0 ||
            high.x <= low.x || static_cast<float>(std::max({-low.x, -low.y, high.x, high.y})) > limit)
            return {};
        const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
            TTF_RenderGlyph32_Shaded(printer_.get(), character, {255, 255, 255, 255}, {0, 0, 0, 255}), SDL_FreeSurface);
        if (!surface)
            return {};

        // The surface is one line of text, widened for whatever overhangs it. Its palette runs from paper to ink.
        const glm::ivec2 corner(std::min(low.x, 0), -std::max(high.y, TTF_FontAscent(printer_.get())));
        // The page's y grows downwards from the baseline: with an ascent of 30 and a glyph top of
        // 25, the surface's first row lands at -30.
        InkMask mask(corner, corner + glm::ivec2(surface->w, surface->h));
        // Rows are stepped by pitch, since SDL may pad them beyond the width.
        const auto* row = static_cast<const std::uint8_t*>(surface->pixels);
        for (int y = 0; y < surface->h; ++y, row += surface->pitch)
            for (int x = 0; x < surface->w; ++x)
                mask.darken(corner.x + x, corner.y + y, row[x]);
        return mask;
    }

private:
    using Handle = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;
    static constexpr int kRulerSize = 1000;
    static constexpr float kMostEms = 3.f;

    static Handle openAt(const std::string& path)
    {
        // A function-local static, so the library is started once, by the first face to be opened.
        static const bool started = TTF_Init() == 0;
        return {started && files::exists(path) ? TTF_OpenFont(path.c_str(), kRulerSize) : nullptr, TTF_CloseFont};
    }

    // A length of 1200 becomes 1.2 ems, and one of 5000 is held at 3.
    static float toEms(int length) { return std::clamp(static_cast<float>(length) / kRulerSize, -kMostEms, kMostEms); }

    void setPrintSize(float pixelsToEm)
    {
        // Sizes are whole numbers of points, so a low resolution is the way to ask for a fraction of a pixel.
        constexpr int kSteps = 8;
        constexpr unsigned kDotsPerInch = 72 / kSteps;
        // For 20.3 pixels this gives 162 points, which at 9 dots per inch are 20.25 pixels. The
        // lower bound of 8 stands for one whole pixel.
        const int size = std::max(kSteps, static_cast<int>(std::lround(pixelsToEm * kSteps)));
        if (std::exchange(printSize_, size) != size)
            TTF_SetFontSizeDPI(printer_.get(), size, kDotsPerInch, kDotsPerInch);
    }

    Handle ruler_;
    Handle printer_;
    int printSize_ = 0;
    std::map<char32_t, int> advances_;
};

// face_ stays null if the system font cannot be opened either, so each method that uses it has to
// check first.
TrueTypeFont::TrueTypeFont(std::string_view file, float size) : face_(file.empty() ? nullptr : open(file)), size_(size)
{
    if (!face_)
        face_ = open(kSystemFont);
}

float TrueTypeFont::getLineHeight() const
{
    return size_ * (face_ ? face_->getLineHeight() : 1.f);
}

float TrueTypeFont::getAdvance(char32_t character) const
{
    return face_ ? size_ * faceFor(character)->getAdvance(character) : 0.f;
}

float TrueTypeFont::getKerning(char32_t left, char32_t right) const
{
    // Kerning comes from a single face, so a pair with a character from the fallback font gets
    // none.
    return face_ && face_->has(left) && face_->has(right) ? size_ * face_->getKerning(left, right) : 0.f;
}

InkMask TrueTypeFont::print(const TextLayout& layout, float density) const
{
    if (!face_)
        return {};
    std::vector<InkMask> letters;
    for (const PlacedGlyph& glyph : layout.glyphs) {
        // Turns the top of a line, measured upwards, into a baseline on a page measured downwards.
        // With size 20, an ascent of 0.8 and a top at 50, the pen's y is 16 - 50 = -34. The font's
        // own ascent serves fallback characters too, so that a line keeps one baseline.
        const Vec2 pen(glyph.position.x, size_ * face_->getAscent() - glyph.position.y);
        letters.push_back(
            faceFor(glyph.character)->print(glyph.character, size_ * density).movedBy(glm::round(pen * density)));
    }
    return InkMask::unite(letters);
}

TrueTypeFont::Face* TrueTypeFont::open(std::string_view file)
{
    const std::string path = files::fullPath(file);
    // References into a std::map survive later insertions, which is what lets fonts keep a plain
    // pointer. A face that failed to open stays in the map as well, so its file is not tried
    // again.
    Face& face = immortal<std::map<std::string, Face>>().try_emplace(path, path).first->second;
    if (face.isOpen())
        return &face;
    missing::note("file", file);
    return nullptr;
}

// Needs a face_ that is not null; the callers check that.
TrueTypeFont::Face* TrueTypeFont::faceFor(char32_t character) const
{
    if (face_->has(character))
        return face_;
    Face* fallback = open(kSystemFont);
    if (fallback && fallback->has(character))
        return fallback;
    missing::note("character", fmt::format("U+{:04X}", std::uint32_t{character}));
    return face_;
}

} // namespace mirel
